// A scroll bar made of three buttons that the layout hands over: previous, thumb and next. It keeps a position between
// 0 and a range, and reports every change that the user makes.
#pragma once

#include "Library/GUI/Controls/Buttons/uiButton.h"

class uiScrollBar : public GUI {
public:
    GUI_DECLARE_CLASS(uiScrollBar);

    enum SCROLL_COMMAND { kPositionChanged = 0, kLineBack = 1, kThumbReleased = 2, kLineForward = 3 };

    // Null is ignored.
    void SetLPLast(uiButton* button);
    void SetLPMove(uiButton* button);
    void SetLPNext(uiButton* button);

    // A page or line below 1 takes its default. Without a range the bar is disabled and hidden.
    void SetScrollRange(LONG range, LONG page, LONG line);
    // Sends no command.
    BOOL SetScrollPos(LONG position);
    void SetVertical(BOOL vertical) { m_vertical = vertical; }
    LONG GetScrollPos() const { return m_position; }
    LONG GetScrollLine() const { return m_line; }
    LONG GetScrollPage() const { return m_page; }
    LONG GetScrollRange() const { return m_range; }

    // Places the thumb, and shows the bar only when the thumb has room to move.
    void UpdateScrollBar();
    void PostScrollCommand(SCROLL_COMMAND command);

    void OnSize(LONG w, LONG h) override;
    void OnMouseLButton(LONG x, LONG y, UINT state) override;
    void OnChildDragTest(GUI* child, POINT* position) override;
    void OnChildDragDrop(GUI* child) override;
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override;

protected:
    uiButton* GetThumb() const { return m_thumb; }

private:
    static constexpr LONG kDefaultLine = 1;
    static constexpr LONG kDefaultPage = 10;

    LONG Along(const POINT& point) const { return m_vertical ? point.y : point.x; }
    LONG Along(const SIZE& size) const { return m_vertical ? size.cy : size.cx; }
    POINT MovedAlong(POINT point, LONG to) const;
    float ScaleAlong() const;
    void ScrollBy(LONG step, SCROLL_COMMAND command);

    GuiPtr<uiButton> m_previous;
    GuiPtr<uiButton> m_thumb;
    GuiPtr<uiButton> m_next;
    LONG m_position = 0;
    LONG m_line = kDefaultLine;
    LONG m_page = kDefaultPage;
    LONG m_range = 100;
    bool m_vertical = false;
    // How far the thumb can travel, as last measured along each axis.
    SIZE m_trackLength;
};
