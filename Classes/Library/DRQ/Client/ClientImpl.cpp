/*
 * Implements the view behind CreateClientInterfaceEx: a counted object that deletes itself when
 * its last reference is released and forwards events to its window. Create must precede the event
 * that builds the layout, as it supplies the parent.
 */
#include "Library/DRQ/Client/CCfgWnd.h"

namespace {

class ClientImpl final : public IGameView {
public:
    int QueryInterface(void** result) override {
        if (!result) return kNoResultPointer;
        AddRef();
        *result = static_cast<IGameView*>(this);
        return 0;
    }

    int Release() override {
        const int left = --m_references;
        if (left == 0) delete this;
        return left;
    }

    int AddRef() override { return ++m_references; }

    BOOL Create(void* parent) override {
        if (!parent) return FALSE;
        m_window.SetParent(static_cast<GUI*>(parent));
        m_window.SetGameView(this);
        return TRUE;
    }

    int Invoke(IClientUnknown* shell, UINT id, const char* data, UINT len) override {
        return m_window.Invoke(shell, id, data, len);
    }

private:
    LONG m_references = 0;
    CCfgWnd m_window;
};

}  // namespace

int CreateClientInterfaceEx(void** result) {
    // The object starts at zero references and QueryInterface raises that to the caller's one.
    return result ? (new ClientImpl)->QueryInterface(result) : kNoResultPointer;
}
