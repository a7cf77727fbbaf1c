// The table host's way to the controls of its layouts.
#include <algorithm>

#include "Library/GUI/Basics/WriteLog.h"
#include "TableClient/Host/Window/MainWnd.h"

using layout::EventFor;

// Turns names and keys into calls on the views of the table. GetGameView resolves a name to the
// frame or to a window from CreateCfgWnd, and the lookup methods fall back to the frame when there
// is no such view. Changes such as text, visibility and enabling are packed into event records,
// which SendToAll passes to Invoke; the frame is tried first, then the windows, until one takes
// the record.
IGameView* MainWnd::GetGameView(const std::string& name) const {
    // The game area has no layout of its own.
    if (name == "FW" || name == "GV") return m_frameView.get();
    const auto window = m_windows.find(name);
    return name.empty() || window == m_windows.end() ? nullptr : window->second.get();
}

IGameView* MainWnd::CreateCfgWnd(const std::string& name, const std::string& file, const std::string& key) {
    layout::ViewPtr view = layout::CreateView();
    if (!view) WriteLog(0, "创建接口失败");
    // The tests run in order, so a view is used only once it exists. On failure the local pointer
    // lets the view go, and m_windows keeps whatever it had under this name.
    if (!view || !view->Create(getMainView()) || !CreateCfgGui(view.get(), file, key)) return nullptr;
    return (m_windows[name] = std::move(view)).get();
}

// Sends the three file names in a single record, and to the frame only; the further windows do not
// receive it.
BOOL MainWnd::LoadCfgRes(const std::string& first, const std::string& second, const std::string& third,
                         const std::string& key) {
    auto record = EventFor<event::EventLoadRes>(key);
    platform::CopyText(record.files[0], first);
    platform::CopyText(record.files[1], second);
    platform::CopyText(record.files[2], third);
    return SendTo(m_frameView.get(), record);
}

// An unknown name ends at the frame without an error, so a misspelt target acts on the frame's
// control of that key.
IGameView* MainWnd::ViewOrFrame(const std::string& target) const {
    IGameView* view = GetGameView(target);
    return view ? view : m_frameView.get();
}

GUI* MainWnd::GetCfgGui(const std::string& target, const std::string& key) {
    return LayoutHost::GetCfgGui(ViewOrFrame(target), key);
}

BOOL MainWnd::ArrangeCfgGui(const std::string& target, const std::string& key) {
    return LayoutHost::ArrangeCfgGui(ViewOrFrame(target), key);
}

BOOL MainWnd::ArrangeCfgGuiEx(const std::string& target, const std::string& key) {
    return LayoutHost::ArrangeCfgGuiEx(ViewOrFrame(target), key);
}

// The target is ignored and the frame is updated, whatever window is named.
BOOL MainWnd::UpdateCfgGui(const std::string&, const std::string& file, const std::string& key, const std::string& id) {
    return LayoutHost::UpdateCfgGui(m_frameView.get(), file, key, id);
}

int MainWnd::Invoke(const std::string& target, UINT id, const char* data, UINT length) {
    // A named target is final: an unknown name passes a null view on, and neither the frame nor
    // another window is tried in its place.
    if (!target.empty()) return Invoke(GetGameView(target), id, data, length);
    const auto takes = [&](const layout::ViewPtr& view) { return Invoke(view.get(), id, data, length) == 0; };
    // Both the || and any_of stop at the first view that answers 0, so a key present in two
    // layouts changes only in the first. The windows are tried in the order of their names.
    const bool taken =
        takes(m_frameView) || std::ranges::any_of(m_windows, [&](auto& one) { return takes(one.second); });
    return taken ? layout::kEventDone : layout::kEventFailed;
}

int MainWnd::SendNotifyMessage(UINT command, UINT wparam, UINT lparam, const std::string& target, LONG extra,
                               const std::string& key) {
    // The game sees each command first and can take over even the leave button. 0 tells the caller
    // that the game dealt with it, 1 that it did not.
    if (m_gameArea && m_gameArea->OnNotifyMessage(command, wparam, lparam, target, extra, key) != 0) return 0;
    if (command == UICMD_BUTTON_CLICK && key == "KW_BTN_LEAVE") FrameworkClose();
    return 1;
}

// Ignores the target and takes the path of the form without one, so the first view that accepts
// the key is changed.
BOOL MainWnd::SetRender(const std::string&, const std::string& key, BOOL render, BYTE mode) {
    return SetRender(key, render, mode);
}

BOOL MainWnd::SetText(const std::string&, const std::string& key, const char* text, UINT length) {
    return SetText(key, text, length);
}

BOOL MainWnd::ShowBtn(const std::string& key, BOOL render, BOOL enabled) {
    // If no view accepts the visibility change, the enabled state is not sent at all.
    return SetRender(key, render) && SetEnabled(key, enabled);
}

BOOL MainWnd::SetRender(const std::string& key, BOOL render, BYTE mode) {
    auto record = EventFor<event::EventSetRender>(key);
    record.render = render;
    record.fade = static_cast<BOOL>(mode);
    return SendToAll(record);
}

BOOL MainWnd::ReStartAni(const std::string& key, LONG repeat, LONG step, BOOL silent) {
    return SendToAll(layout::ReStartAniEvent(key, repeat, step, silent));
}

BOOL MainWnd::SetEnabled(const std::string& key, BOOL enabled) {
    return SendToAll(layout::SetEnabledEvent(key, enabled));
}

BOOL MainWnd::SetText(const std::string& key, const char* text, UINT length) {
    auto record = EventFor<event::EventSetText>(key);
    platform::CopyText(record.text, platform::TextOf(text));
    // The length does not shorten the copy above; it travels beside the text for the receiver, and
    // is 0 unless the caller gives one.
    record.length = length;
    return SendToAll(record);
}

BOOL MainWnd::PushMovingMsg(const std::string& text) {
    auto record = EventFor<event::EventSetMovingText>("KW_MATCH_MOVING_TEXT");
    platform::CopyText(record.text, text);
    // An empty text gives FALSE and sends nothing, so the text that is already moving is not
    // replaced by a blank one.
    return !text.empty() && SendToAll(record);
}
