/*
 * Gives a screen its side of the exchange with a layout. Each request fills a fixed-size record,
 * sends it to the view and turns the outcome into a BOOL or a control. In the other direction, the
 * view's events arrive at the Invoke that takes an IClientUnknown, which accepts child commands
 * only.
 */
#include "Library/DRQ/Client/LayoutHost.h"

#include "Engine/Scene/Director.h"
#include "Library/GUI/Basics/WriteLog.h"

using layout::EventFor;

layout::ViewPtr layout::CreateView() {
    void* view = nullptr;
    // The new view already holds one reference, which the ViewPtr receives; none is added. A
    // failed creation gives an empty ViewPtr.
    return ViewPtr(CreateClientInterfaceEx(&view) == 0 ? static_cast<IGameView*>(view) : nullptr);
}

void layout::EndWithoutScreen(const std::string& file, const std::string& key) {
    WriteLog(0, "[CreateCfgGui] Fail! File = %s, Node = %s", file.c_str(), key.c_str());
    engine::Director::Get().Fail("cannot load the layout " + key + " from " + file);
}

int LayoutHost::QueryInterface(void** result) {
    if (!result) return kNoResultPointer;
    AddRef();
    *result = static_cast<IGameShell*>(this);
    return 0;
}

int LayoutHost::Invoke(IClientUnknown* view, UINT id, const char* data, UINT len) {
    // The record is checked before the handler sees it, so OnEventChildCommand can rely on its
    // length and a terminated key.
    const bool isCommand = id == event::EVENT_CHILDCMD && layout::ReceiveEvent<event::EventChildCmd>(data, len);
    return isCommand ? OnEventChildCommand(view, data, len) : layout::kEventFailed;
}

int LayoutHost::Invoke(IGameView* view, UINT id, const char* data, UINT len) {
    // Passing itself as the sender lets the view ask for its shell through QueryInterface.
    return view ? view->Invoke(this, id, data, len) : layout::kEventFailed;
}

BOOL LayoutHost::CreateCfgGui(IGameView* view, const std::string& file, const std::string& key) {
    auto record = EventFor<event::EventCreateCfgGui>(key);
    platform::CopyText(record.file, file);
    return SendTo(view, record);
}

BOOL LayoutHost::UpdateCfgGui(IGameView* view, const std::string& file, const std::string& key, const std::string& id) {
    auto record = EventFor<event::EventUpdateCfgGui>(key);
    platform::CopyText(record.file, file);
    platform::CopyText(record.screenClass, id);
    return SendTo(view, record);
}

GUI* LayoutHost::GetCfgGui(IGameView* view, const std::string& key) {
    auto record = EventFor<event::EventGetCfgGui>(key);
    // The view writes the control into this local record, so it is read only after success.
    return SendTo(view, record) ? record.gui : nullptr;
}

BOOL LayoutHost::ArrangeCfgGui(IGameView* view, const std::string& key) {
    return SendTo(view, EventFor<event::EventArrange>(key));
}

BOOL LayoutHost::ArrangeCfgGuiEx(IGameView* view, const std::string& key) {
    return SendTo(view, EventFor<event::EventArrangeEx>(key));
}
