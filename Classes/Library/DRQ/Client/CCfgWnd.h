// The window of a client interface: it answers the host's events about the layout itself, and passes the rest to the
// layout's holder.
#pragma once

#include <memory>

#include "Library/DRQ/Client/CCfgUI.h"
#include "Library/DRQ/Client/ClientInterface.h"

// Handlers are virtual and Invoke reaches them by id, so a derived window can replace one without
// touching the dispatch.
class CCfgWnd {
public:
    virtual ~CCfgWnd() = default;

    virtual int Invoke(IClientUnknown* shell, UINT id, const char* data, UINT len);
    virtual int OnEventLoadRes(IClientUnknown* shell, const char* data, UINT len);
    virtual int OnEventCreateCfgGui(IClientUnknown* shell, const char* data, UINT len);
    virtual int OnEventUpdateCfgGui(IClientUnknown* shell, const char* data, UINT len);
    virtual int OnEventGetCfgGui(IClientUnknown* shell, const char* data, UINT len);
    virtual CBinder* GetBinder() { return m_holder->GetBinder(); }
    virtual GUI* GetCfgGui(const std::string& key) { return m_holder->GetCfgGui(key); }

    // Has to be called before the create event, which is where the parent is passed on; a later
    // call does not move a layout already built.
    void SetParent(GUI* parent) { m_parent = parent; }
    void SetGameView(IGameView* view);
    IGameView* GetGameView() const { return m_gameView; }

private:
    bool TakeShell(IClientUnknown* shell);

    GuiPtr<GUI> m_parent;
    // Neither this nor the view is released here. It stays null until a create or update event
    // supplies a shell.
    IGameShell* m_shell = nullptr;
    IGameView* m_gameView = nullptr;
    // Made together with the window, so handlers may use it unchecked. It is declared last and
    // thus released first, before `m_parent` goes.
    std::unique_ptr<CCfgUI, decltype(&CCfgUI::ReleaseOneCfgUI)> m_holder{CCfgUI::CreateOneCfgUI(),
                                                                         CCfgUI::ReleaseOneCfgUI};
};
