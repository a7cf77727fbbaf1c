// The host's side of a client interface, for the controls that own layouts: the screens and the table.
#pragma once

#include <memory>
#include <string>

#include "Library/DRQ/Client/EventRecord.h"

namespace layout {

struct ReleaseView {
    void operator()(IGameView* view) const { view->Release(); }
};
using ViewPtr = std::unique_ptr<IGameView, ReleaseView>;

// A new client interface, not yet attached; null on a failure.
ViewPtr CreateView();

// For a screen whose layout cannot be built. It would be a black window, so the app ends with a line that names it.
void EndWithoutScreen(const std::string& file, const std::string& key);

}  // namespace layout

class LayoutHost : public IGameShell {
public:
    // A host lives as long as its control, so nothing is counted.
    int QueryInterface(void** result) override;
    int Release() override { return 1; }
    int AddRef() override { return 1; }
    // Answers only the controls' commands.
    int Invoke(IClientUnknown* view, UINT id, const char* data, UINT len) override;
    // `data` is an EventChildCmd whose key is terminated.
    virtual int OnEventChildCommand(IClientUnknown* view, const char* data, UINT len) = 0;

    // A null view fails each of these.
    int Invoke(IGameView* view, UINT id, const char* data, UINT len);
    BOOL CreateCfgGui(IGameView* view, const std::string& file, const std::string& key);
    BOOL UpdateCfgGui(IGameView* view, const std::string& file, const std::string& key, const std::string& id);
    GUI* GetCfgGui(IGameView* view, const std::string& key);
    BOOL ArrangeCfgGui(IGameView* view, const std::string& key);
    BOOL ArrangeCfgGuiEx(IGameView* view, const std::string& key);

    // Whether the view answered 0.
    template <class Record>
    BOOL SendTo(IGameView* view, Record&& record) {
        return view && layout::SendEvent(*view, this, record) == layout::kEventDone;
    }

protected:
    ~LayoutHost() = default;
};
