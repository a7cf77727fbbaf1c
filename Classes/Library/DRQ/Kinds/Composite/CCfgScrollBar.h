// "ScrollBar": a thumb between two buttons. With a remote control, left and right drag the thumb.
#pragma once

#include <cstdint>

#include "Library/DRQ/Kinds/RemoteBinder.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"

// Passes a scroll bar's steps and direction from its layout node to uiScrollBar. CreateChildren
// calls LinkParts once the buttons exist, and that hands them over and sets the first range; a
// later change of either step sets the range again. A key press is played as a drag of the thumb,
// through the control's own drag handlers.
class CScrollBarCfg : public CCfg {
public:
    // Only the low byte of a step counts.
    std::int8_t GetScrollLine() const { return static_cast<std::int8_t>(m_scrollLine); }
    // Values from -128 to 127 come through unchanged, while 300 becomes 44.
    std::int8_t GetScrollPage() const { return static_cast<std::int8_t>(m_scrollPage); }
    BOOL GetVertical() const { return m_vertical; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("ScrollLine", m_scrollLine, 1);
        list("ScrollPage", m_scrollPage, 10);
        list("Vertical", m_vertical, FALSE);
    }

private:
    LONG m_scrollLine{};
    LONG m_scrollPage{};
    BOOL m_vertical{};
};

class CCfgScrollBar : public RemoteBinder<KindBinder<uiScrollBar, CScrollBarCfg>> {
protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("Vertical")) SetVertical(Cfg().GetVertical());
        // At creation the range is left to LinkParts, which sets it after the buttons are linked.
        if (changed("ScrollLine", "ScrollPage") && !changed.IsCreation()) ResetRange();
    }

    void LinkParts() override {
        SetLPLast(FindPart<uiButton>("KW_SCROLL_BTN_LAST"));
        SetLPMove(FindPart<uiButton>("KW_SCROLL_BTN_MOVE"));
        SetLPNext(FindPart<uiButton>("KW_SCROLL_BTN_NEXT"));
        ResetRange();
    }

    void OnKeyLeft() override { DragThumb(-kKeyStep); }
    void OnKeyRight() override { DragThumb(kKeyStep); }

    void RefreshTVFocus() override {
        if (GUI* thumb = GetFocusGui()) SetTVCircleFocus(thumb);
    }

private:
    static constexpr LONG kRange = 100;
    static constexpr LONG kKeyStep = 20;

    GUI* GetFocusGui() const { return GetThumb(); }
    void ResetRange() { SetScrollRange(kRange, Cfg().GetScrollPage(), Cfg().GetScrollLine()); }

    void DragThumb(LONG pixels) {
        GUI* thumb = GetFocusGui();
        if (!thumb) return;
        POINT to{thumb->GetWorldPosX() + pixels, thumb->GetWorldPosY()};
        // Runs before the move and gets the address of `to`, so a target that it changes is the
        // one the thumb is put at.
        OnChildDragTest(thumb, &to);
        thumb->SetWorldPos(to);
        OnChildDragDrop(thumb);
        // The thumb has moved, so the ring has to be set on it again.
        RefreshTVFocus();
    }
};
