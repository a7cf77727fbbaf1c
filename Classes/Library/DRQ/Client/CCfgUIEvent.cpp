/*
 * Turns an event from the host, which is an id with a block of bytes, into a call on one control
 * of the layout. Invoke picks the handler by id. The handlers defined here, except the two for
 * card lists, give Handle a record type, a control class and an action; Handle checks the length
 * and the key, finds the control and runs the action. Set events change the control, and get
 * events write their answer into the received record. No handler here creates a control, so one
 * that exists on demand must have been fetched with FindGui before an event can reach it.
 */
#include "Library/DRQ/Client/CCfgUIEvent.h"

#include "Library/GUI/Controls/Buttons/uiButton.h"
#include "Library/GUI/Controls/Displays/uiMovingText.h"
#include "Library/GUI/Controls/Displays/uiNumber.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"

using namespace event;
using layout::IsTerminated;

namespace {

// It returns nothing, so Handle answers kEventDone whenever the record is whole and its key names
// a control.
constexpr auto kIgnore = [](const auto&, GUI&) {};

}  // namespace

// The handlers are virtual, so a derived class can replace one and keep this table. The answer of
// a handler is final: an event that fails in it is not offered to the base class.
int CCfgUIEvent::Invoke(UINT id, const char* data, UINT len) {
    switch (id) {
        case EVENT_SETRENDER: return OnEventSetRender(data, len);
        case EVENT_RESTARTANI: return OnEventReStartAni(data, len);
        case EVENT_SETSIZE: return OnEventSetSize(data, len);
        case EVENT_GETSIZE: return OnEventGetSize(data, len);
        case EVENT_SETSTARTPOS: return OnEventSetStartPos(data, len);
        case EVENT_GETSTARTPOS: return OnEventGetStartPos(data, len);
        case EVENT_SETENABLED: return OnEventSetEnabled(data, len);
        case EVENT_SETTEXT: return OnEventSetText(data, len);
        case EVENT_SETCLOCK: return OnEventSetClock(data, len);
        case EVENT_KILLCLOCK: return OnEventKillClock(data, len);
        case EVENT_SETCARDS: return OnEventSetCards(data, len);
        case EVENT_GETCARDS: return OnEventGetCards(data, len);
        case EVENT_SETCHECKEDCARDS: return OnEventSetCheckedCards(data, len);
        case EVENT_GETCHECKEDCARDS: return OnEventGetCheckedCards(data, len);
        case EVENT_GETCHECKEDCARDSEX: return OnEventGetCheckedCardsEx(data, len);
        case EVENT_FLYCARDS: return OnEventFlyCards(data, len);
        case EVENT_FLYCARDSEX: return OnEventFlyCardsEx(data, len);
        case EVENT_ARRANGECARDS: return OnEventArrangeCards(data, len);
        case EVENT_CARDSLISTCLEARITEM: return OnEventCardsListClearItem(data, len);
        case EVENT_CARDSLISTAPPENDITEM: return OnEventCardsListAppendItem(data, len);
        case EVENT_SETGUIFRAME: return OnEventSetGUIFrame(data, len);
        case EVENT_SETMOVINGTEXT: return OnEventSetMovingText(data, len);
        case EVENT_SETCHIPANI: return OnEventSetChipAni(data, len);
        case EVENT_SETNUMBERUI: return OnEventSetNumberUI(data, len);
        case EVENT_SETENDPLANEITEM: return OnEventSetEndPlaneItem(data, len);
        case EVENT_SETENDPLANEITEMREST: return OnEventSetEndPlaneItemRest(data, len);
        case EVENT_SETOUTMAHS: return OnEventSetOutMahs(data, len);
        case EVENT_SETHANDMAHS: return OnEventSetHandMahs(data, len);
        case EVENT_SETMAHWALLS: return OnEventSetMahWalls(data, len);
        case EVENT_SETSHOWINGMAH: return OnEventSetShowingMah(data, len);
        case EVENT_FLYSHOWINGMAH: return OnEventFlyShowingMah(data, len);
        case EVENT_SETCLEARCOMBLIST: return OnEventSetClearCombList(data, len);
        case EVENT_SETADDCOMBLISTITEM: return OnEventSetAddCombListItem(data, len);
        case EVENT_SETPLAYERMAHS: return OnEventSetPlayerMahs(data, len);
        case EVENT_REQUESTPLAYERMAHSDATA: return OnEventRequestPlayerMahsData(data, len);
        case EVENT_SETENABLEOUT: return OnEventSetEnableOut(data, len);
        case EVENT_OUTCHOSENMAH: return OnEventOutChosenMah(data, len);
        case EVENT_SETCOMBMAHS: return OnEventSetCombMahs(data, len);
        case EVENT_SETHINTMAHSEXIST: return OnEventSetHintMahsExist(data, len);
        case EVENT_SETHINTMAHSALREADY4: return OnEventSetHintMahsAlready4(data, len);
        case EVENT_SETSCROLLRANGE: return OnEventSetScrollRange(data, len);
        case EVENT_GETSCROLLRANGE: return OnEventGetScrollRange(data, len);
        case EVENT_SETSCROLLPOS: return OnEventSetScrollPos(data, len);
        case EVENT_GETSCROLLPOS: return OnEventGetScrollPos(data, len);
        // Ids without a row go to the root binder, or fail when no layout is built.
        default: return CCfgUI::Invoke(id, data, len);
    }
}

// Showing a control on demand works only while it exists, since the lookup creates nothing.
int CCfgUIEvent::OnEventSetRender(const char* data, UINT len) {
    return Handle<EventSetRender>(data, len, [this](const auto& record, GUI& control) {
        control.SetRender(record.render != 0, record.fade != 0, FALSE);
        // This comes last because it may recycle the control, which must not be touched
        // afterwards. For a key that is not on demand it does nothing.
        if (!record.render) AutoReleaseSelf(record.key);
    });
}

// The control class is left at its default, GUI, so the key may name a control of whatever kind.
int CCfgUIEvent::OnEventReStartAni(const char* data, UINT len) {
    return Handle<EventReStartAni>(data, len, [](const auto& record, GUI& control) {
        control.ReStartAni(record.repeat, record.frameStep, record.silent, FALSE);
    });
}

int CCfgUIEvent::OnEventSetSize(const char* data, UINT len) {
    return Handle<EventSetSize>(data, len,
                                [](const auto& record, GUI& control) { control.SetSize(record.width, record.height); });
}

// The action takes its record without const because the answer is written into it; the set events
// take theirs as const.
int CCfgUIEvent::OnEventGetSize(const char* data, UINT len) {
    return Handle<EventGetSize>(data, len, [](auto& record, GUI& control) {
        record.width = control.GetGuiW();
        record.height = control.GetGuiH();
    });
}

int CCfgUIEvent::OnEventSetStartPos(const char* data, UINT len) {
    return Handle<EventSetStartPos>(data, len,
                                    [](const auto& record, GUI& control) { control.SetStartPos(record.x, record.y); });
}

// The position is read from the control itself, so it includes changes that did not come through
// OnEventSetStartPos.
int CCfgUIEvent::OnEventGetStartPos(const char* data, UINT len) {
    return Handle<EventGetStartPos>(data, len, [](auto& record, GUI& control) {
        record.x = control.GetStartPosX();
        record.y = control.GetStartPosY();
    });
}

// A key that names something other than a uiButton fails like a missing one, and that control is
// left as it was.
int CCfgUIEvent::OnEventSetEnabled(const char* data, UINT len) {
    return Handle<EventSetEnabled, uiButton>(
        data, len, [](const auto& record, uiButton& button) { button.SetEnabled(record.enabled); });
}

int CCfgUIEvent::OnEventSetText(const char* data, UINT len) {
    return Handle<EventSetText, uiTextBase>(data, len, [](const auto& record, uiTextBase& label) {
        // Handle has tested only the key, so a second string in a record needs its own test. A
        // refusal leaves the old text standing and answers kEventFailed.
        if (!IsTerminated(record.text)) return false;
        label.SetText(record.text, record.length);
        return true;
    });
}

// The table sends these two, but no kind of control lists cards.
int CCfgUIEvent::OnEventCardsListClearItem(const char*, UINT) {
    // The host gets the same answer as for a missing control, whatever the record holds.
    return layout::kEventFailed;
}

int CCfgUIEvent::OnEventCardsListAppendItem(const char*, UINT) {
    return layout::kEventFailed;
}

// Only the frame comes from the record; both flags are fixed to FALSE.
int CCfgUIEvent::OnEventSetGUIFrame(const char* data, UINT len) {
    return Handle<EventSetGUIFrame>(
        data, len, [](const auto& record, GUI& control) { control.GoAniFrame(record.frame, FALSE, FALSE); });
}

int CCfgUIEvent::OnEventSetMovingText(const char* data, UINT len) {
    return Handle<EventSetMovingText, uiMovingText>(data, len, [](const auto& record, uiMovingText& notices) {
        // The text is handed over without a length, so its end can be found only by its
        // terminator.
        if (!IsTerminated(record.text)) return false;
        notices.PushOneText(record.text);
        return true;
    });
}

int CCfgUIEvent::OnEventSetChipAni(const char* data, UINT len) {
    return Handle<EventSetChipAni>(data, len, [](const auto& record, GUI& control) {
        // Tested before the first change, so a refused record leaves the control with its
        // animation and visibility untouched.
        if (!IsTerminated(record.res)) return false;
        control.AttachAnimate(record.res, TRUE);
        // The new animation is attached by now, so the control does not appear with its former
        // one. It is shown without a fade.
        control.SetRender(TRUE, FALSE, FALSE);
        // The restart follows the attachment so that it acts on the new animation, with a frame
        // step of 1 and not silent.
        control.ReStartAni(record.repeat, 1, FALSE, FALSE);
        return true;
    });
}

int CCfgUIEvent::OnEventSetNumberUI(const char* data, UINT len) {
    return Handle<EventSetNumberUI, uiNumber>(data, len, [](const auto& record, uiNumber& number) {
        // The group type goes first, so that the number is set under the type sent with it.
        number.SetGroupType(record.groupType);
        number.SetNumber(record.number, record.showSign);
    });
}

// Nothing is changed, but the answer still depends on the record: a wrong length or an unknown key
// gives kEventFailed.
int CCfgUIEvent::OnEventSetEndPlaneItem(const char* data, UINT len) {
    return Handle<EventSetEndPlaneItem>(data, len, kIgnore);
}

// Handled like the event above, but the length is measured against this event's own record type.
int CCfgUIEvent::OnEventSetEndPlaneItemRest(const char* data, UINT len) {
    return Handle<EventSetEndPlaneItemRest>(data, len, kIgnore);
}

// Range, page and line are set in one call; the position has an event of its own.
int CCfgUIEvent::OnEventSetScrollRange(const char* data, UINT len) {
    return Handle<EventSetScrollRange, uiScrollBar>(data, len, [](const auto& record, uiScrollBar& bar) {
        bar.SetScrollRange(record.range, record.page, record.line);
    });
}

// Answers with the three values that the bar holds now, which need not be those the host last
// sent.
int CCfgUIEvent::OnEventGetScrollRange(const char* data, UINT len) {
    return Handle<EventGetScrollRange, uiScrollBar>(data, len, [](auto& record, uiScrollBar& bar) {
        record.range = bar.GetScrollRange();
        record.page = bar.GetScrollPage();
        record.line = bar.GetScrollLine();
    });
}

int CCfgUIEvent::OnEventSetScrollPos(const char* data, UINT len) {
    return Handle<EventSetScrollPos, uiScrollBar>(
        data, len, [](const auto& record, uiScrollBar& bar) { bar.SetScrollPos(record.position); });
}

// Reads the bar at the moment of the event, so the host has to ask again after a later move.
int CCfgUIEvent::OnEventGetScrollPos(const char* data, UINT len) {
    return Handle<EventGetScrollPos, uiScrollBar>(
        data, len, [](auto& record, uiScrollBar& bar) { record.position = bar.GetScrollPos(); });
}
