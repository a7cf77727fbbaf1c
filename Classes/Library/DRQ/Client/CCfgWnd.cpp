/*
 * Answers the four events that concern a layout as a whole and hands every other id to the holder.
 * The create and update handlers first check the record and obtain the shell from the sender, and
 * only then ask the holder to act, so a malformed record never reaches it. The get handler answers
 * by writing into the sender's record.
 */
#include "Library/DRQ/Client/CCfgWnd.h"

#include "Library/DRQ/Client/EventRecord.h"

using layout::IsTerminated;
using layout::kEventDone;
using layout::kEventFailed;
using layout::ReceiveEvent;

int CCfgWnd::Invoke(IClientUnknown* shell, UINT id, const char* data, UINT len) {
    switch (id) {
        case event::EVENT_LOADRES: return OnEventLoadRes(shell, data, len);
        case event::EVENT_CREATECFGGUI: return OnEventCreateCfgGui(shell, data, len);
        case event::EVENT_GETCFGGUI: return OnEventGetCfgGui(shell, data, len);
        case event::EVENT_UPDATECFGGUI: return OnEventUpdateCfgGui(shell, data, len);
        default: return m_holder->Invoke(id, data, len);
    }
}

// Scenes load their resources themselves.
int CCfgWnd::OnEventLoadRes(IClientUnknown*, const char* data, UINT len) {
    return ReceiveEvent<event::EventLoadRes>(data, len) ? kEventDone : kEventFailed;
}

int CCfgWnd::OnEventCreateCfgGui(IClientUnknown* shell, const char* data, UINT len) {
    const auto* record = ReceiveEvent<event::EventCreateCfgGui>(data, len);
    // ReceiveEvent vouches for the size and the key only, so the file name is checked here. The
    // shell is taken last, after the record has proved sound.
    if (!record || !IsTerminated(record->file) || !TakeShell(shell)) return kEventFailed;
    if (!m_holder->CreateCfgUI(record->file, record->key, m_parent)) return kEventFailed;
    m_holder->InitShell(m_shell);
    m_holder->InitGameView(m_gameView);
    return kEventDone;
}

int CCfgWnd::OnEventUpdateCfgGui(IClientUnknown* shell, const char* data, UINT len) {
    const auto* record = ReceiveEvent<event::EventUpdateCfgGui>(data, len);
    if (!record || !IsTerminated(record->file) || !IsTerminated(record->screenClass) || !TakeShell(shell)) {
        return kEventFailed;
    }
    return m_holder->UpdateCfgUI(record->file, record->key, record->screenClass) ? kEventDone : kEventFailed;
}

int CCfgWnd::OnEventGetCfgGui(IClientUnknown*, const char* data, UINT len) {
    auto* record = ReceiveEvent<event::EventGetCfgGui>(data, len);
    if (!record) return kEventFailed;
    // An empty key means the root only while there is a binder; without one it is looked up like
    // any other key.
    const bool wantsRoot = record->key[0] == '\0' && GetBinder();
    record->gui = wantsRoot ? GetBinder()->GetGui() : m_holder->FindGui(record->key);
    return record->gui ? kEventDone : kEventFailed;
}

void CCfgWnd::SetGameView(IGameView* view) {
    m_gameView = view;
    m_holder->InitGameView(view);
}

// Hosts own their layouts and count no references, so there is none to give back.
bool CCfgWnd::TakeShell(IClientUnknown* shell) {
    void* answer = nullptr;
    // A zero answer with a null object is refused as well, and `m_shell` keeps its former value on
    // each failure.
    if (!shell || shell->QueryInterface(&answer) != 0 || !answer) return false;
    m_shell = static_cast<IGameShell*>(answer);
    return true;
}
