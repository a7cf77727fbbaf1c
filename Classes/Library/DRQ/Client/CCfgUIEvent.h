// A layout holder that answers the host's events about single controls. An event has a record in Events.h, a handler
// here and a row in Invoke.
#pragma once

#include <type_traits>

#include "Library/DRQ/Client/CCfgUI.h"
#include "Library/DRQ/Client/EventRecord.h"

class CCfgUIEvent : public CCfgUI {
public:
    int Invoke(UINT id, const char* data, UINT len) override;

    virtual int OnEventSetRender(const char* data, UINT len);
    virtual int OnEventReStartAni(const char* data, UINT len);
    virtual int OnEventSetSize(const char* data, UINT len);
    virtual int OnEventGetSize(const char* data, UINT len);
    virtual int OnEventSetStartPos(const char* data, UINT len);
    virtual int OnEventGetStartPos(const char* data, UINT len);
    virtual int OnEventSetEnabled(const char* data, UINT len);
    virtual int OnEventSetText(const char* data, UINT len);

    virtual int OnEventSetClock(const char* data, UINT len);
    virtual int OnEventKillClock(const char* data, UINT len);
    virtual int OnEventSetCards(const char* data, UINT len);
    virtual int OnEventGetCards(const char* data, UINT len);
    virtual int OnEventSetCheckedCards(const char* data, UINT len);
    virtual int OnEventGetCheckedCards(const char* data, UINT len);
    virtual int OnEventGetCheckedCardsEx(const char* data, UINT len);
    virtual int OnEventFlyCards(const char* data, UINT len);
    virtual int OnEventFlyCardsEx(const char* data, UINT len);
    virtual int OnEventArrangeCards(const char* data, UINT len);

    virtual int OnEventCardsListClearItem(const char* data, UINT len);
    virtual int OnEventCardsListAppendItem(const char* data, UINT len);
    virtual int OnEventSetGUIFrame(const char* data, UINT len);
    virtual int OnEventSetMovingText(const char* data, UINT len);
    virtual int OnEventSetChipAni(const char* data, UINT len);
    virtual int OnEventSetNumberUI(const char* data, UINT len);
    virtual int OnEventSetEndPlaneItem(const char* data, UINT len);
    virtual int OnEventSetEndPlaneItemRest(const char* data, UINT len);

    virtual int OnEventSetOutMahs(const char* data, UINT len);
    virtual int OnEventSetHandMahs(const char* data, UINT len);
    virtual int OnEventSetMahWalls(const char* data, UINT len);
    virtual int OnEventSetShowingMah(const char* data, UINT len);
    virtual int OnEventFlyShowingMah(const char* data, UINT len);
    virtual int OnEventSetClearCombList(const char* data, UINT len);
    virtual int OnEventSetAddCombListItem(const char* data, UINT len);
    virtual int OnEventSetPlayerMahs(const char* data, UINT len);
    virtual int OnEventRequestPlayerMahsData(const char* data, UINT len);
    virtual int OnEventSetEnableOut(const char* data, UINT len);
    virtual int OnEventOutChosenMah(const char* data, UINT len);
    virtual int OnEventSetCombMahs(const char* data, UINT len);
    virtual int OnEventSetHintMahsExist(const char* data, UINT len);
    virtual int OnEventSetHintMahsAlready4(const char* data, UINT len);

    virtual int OnEventSetScrollRange(const char* data, UINT len);
    virtual int OnEventGetScrollRange(const char* data, UINT len);
    virtual int OnEventSetScrollPos(const char* data, UINT len);
    virtual int OnEventGetScrollPos(const char* data, UINT len);

protected:
    // Null unless the length is exactly the record's and the key is terminated.
    template <class Record>
    static Record* ReceiveWhole(const char* data, UINT len) {
        return len == sizeof(Record) ? layout::ReceiveEvent<Record>(data, len) : nullptr;
    }

    // A control of another class is as good as missing. One that exists on demand is not created.
    template <class Control>
    Control* FindTarget(const char* key) {
        return dynamic_cast<Control*>(GetCfgGui(key));
    }

    // The rule of a handler: calls act(record, control) for a whole record whose key names a control of that class.
    // An action that can refuse the record answers whether it took it.
    template <class Record, class Control = GUI>
    int Handle(const char* data, UINT len, auto act) {
        Record* record = ReceiveWhole<Record>(data, len);
        Control* control = record ? FindTarget<Control>(record->key) : nullptr;
        if (!control) return layout::kEventFailed;
        if constexpr (std::is_void_v<decltype(act(*record, *control))>) {
            act(*record, *control);
            return layout::kEventDone;
        } else {
            return act(*record, *control) ? layout::kEventDone : layout::kEventFailed;
        }
    }
};

class CCfgUIEx : public CCfgUIEvent {};
