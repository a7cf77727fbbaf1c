// The binder's exchange with the host: its reports, and the events that the root binder answers.
#include <algorithm>

#include "Library/DRQ/Client/EventRecord.h"
#include "Library/DRQ/Editor/uiDragTool.h"
#include "Library/DRQ/Layout/CBinder.h"
#include "Library/DRQ/Layout/uiTVTool.h"

using layout::EventFor;
using layout::kEventDone;
using layout::kEventFailed;
using layout::ReceiveEvent;

template <class Record>
int CBinder::Invoke(Record& record) {
    // Without a shell the report is dropped and the answer is 0. The record goes by reference,
    // which lets OnWindowProcess read a changed field afterwards.
    return m_shell ? layout::SendEvent(*m_shell, m_gameView, record) : 0;
}

LRESULT CBinder::OnChildCommand(GUI* sender, UINT cmd, WPARAM wparam, LPARAM lparam) {
    // Searches the direct children only. Dead links are skipped, and a child without a node has no
    // key to report.
    const auto child = std::ranges::find_if(m_children, [&](CBinder* one) { return one && one->GetGui() == sender; });
    if (child == m_children.end() || !(*child)->GetCfg()) return 0;
    // A click on this button opens the tool and is not reported to the host; its other commands
    // are reported as usual.
    if (cmd == UICMD_BUTTON_CLICK && (*child)->GetCfg()->GetKey() == uiDragTool::kOpenButton) {
        uiDragTool::Open(GetRoot());
        return 0;
    }
    auto record = EventFor<event::EventChildCmd>((*child)->GetCfg()->GetKey());
    record.cmd = cmd;
    // Only the low 32 bits of both parameters reach the host.
    record.wparam = static_cast<UINT>(wparam);
    record.lparam = static_cast<UINT>(lparam);
    Invoke(record);
    return 0;
}

LRESULT CBinder::OnWindowProcess(UINT msg, WPARAM wparam, LPARAM lparam, BOOL& handled) {
    if (!m_node) return 0;
    auto record = EventFor<event::EventWindowProcess>(m_node->GetKey());
    record.msg = msg;
    record.wparam = static_cast<UINT>(wparam);
    record.lparam = static_cast<UINT>(lparam);
    // Travels both ways: the host sees the current value and may change it. Without a shell it
    // comes back unchanged.
    record.handled = handled;
    Invoke(record);
    handled = record.handled;
    return 0;
}

LRESULT CBinder::OnSize(LONG, LONG) {
    if (!m_node) return 0;
    auto record = EventFor<event::EventOnSize>(m_node->GetKey());
    // Passes the host's answer on, whereas the two reports above return 0 whatever it was.
    return Invoke(record);
}

int CBinder::Invoke(UINT id, const char* data, UINT len) {
    switch (id) {
        case event::EVENT_GETCFGGUI: return OnEventGetCfgGui();
        case event::EVENT_UPDATECFGGUI: return OnEventUpdateCfgGui();
        case event::EVENT_ARRANGE: return OnEventArrange(data, len);
        case event::EVENT_ARRANGEEX: return OnEventArrangeEx(data, len);
        case event::EVENT_SETTVKEYFOCUS: return OnEventSetTVKeyFocus(data, len);
        default: return kEventFailed;
    }
}

int CBinder::OnEventArrange(const char* data, UINT len) {
    const auto* record = ReceiveEvent<event::EventArrange>(data, len);
    return record ? ArrangeByKey(record->key, &CBinder::Arrange) : kEventFailed;
}

int CBinder::OnEventArrangeEx(const char* data, UINT len) {
    const auto* record = ReceiveEvent<event::EventArrangeEx>(data, len);
    return record ? ArrangeByKey(record->key, &CBinder::ArrangeEx) : kEventFailed;
}

int CBinder::ArrangeByKey(const std::string& key, BOOL (CBinder::*arrange)()) {
    // FindBinder finds nothing for an empty key, so that case is taken here to mean this binder
    // itself.
    CBinder* binder = key.empty() ? this : FindBinder(key);
    if (!binder) return kEventFailed;
    (binder->*arrange)();
    // Tells that the binder was found; the result of the arranging is not looked at.
    return kEventDone;
}

int CBinder::OnEventSetTVKeyFocus(const char* data, UINT len) {
    const auto* record = ReceiveEvent<event::EventSetTVKeyFocus>(data, len);
    if (!record) return kEventFailed;
    // Lets the navigator see what has just been shown, or it would move the focus again in the next frame.
    if (m_tvTool) m_tvTool->OnUpdate(0);
    // Null for a key that is not in the tree. Both focus calls still run, and the event counts as
    // done.
    GUI* control = FindGui(record->key);
    SetTVCircleFocus(control);
    SetTVKeyFocus(control);
    return kEventDone;
}
