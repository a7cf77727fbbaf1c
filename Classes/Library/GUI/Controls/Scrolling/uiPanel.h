// Content that the finger drags inside its parent, the viewport. A quick release throws it further; it then settles
// inside the viewport or on a whole page.
#pragma once

#include <optional>

#include "Library/GUI/GUI.h"

class uiPanel : public GUI {
public:
    GUI_DECLARE_CLASS(uiPanel);

    // The scroll size styles: where a released panel may rest.
    static constexpr UINT kScrollFree = 0;
    static constexpr UINT kScrollClamped = 1;
    static constexpr UINT kScrollPaged = 2;

    BOOL SetScrollSizeStyle(UINT style);
    // Off, nothing is thrown and the panel settles at once.
    BOOL SetAutoScroll(BOOL on);
    BOOL EnableScrollHor(BOOL on);
    BOOL EnableScrollVer(BOOL on);
    // 0 at the start of the content and 1 at its end.
    float GetScrollPosX() const { return m_horizontal.fraction; }
    float GetScrollPosY() const { return m_vertical.fraction; }

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float dt) override;
    void OnMove(LONG x, LONG y) override;
    void OnAutoMoveFinish() override;
    void OnMouseLeave() override;
    void OnToucheMove(const POINT& previous, const POINT& current) override;
    void OnMouseLButton(LONG x, LONG y, UINT state) override;
    void OnDragTest(POINT* position) override;

protected:
    void ForgetParts() override;

    bool IsPaged() const { return m_sizeStyle == kScrollPaged; }
    bool IsSettling() const { return m_settleAction.has_value(); }
    void StopSettling();
    // The parent's size, or 1024 by 600 without one.
    SIZE ViewportSize();

    // A panel may hold a stretch of content that is longer than a control can be, and move the stretch along with the
    // view. Where it comes to rest and how far it is scrolled are judged along the whole content: these give how much
    // of it lies before the panel's own start, and its whole length. A plain panel holds all of its content.
    virtual POINT ContentBefore() const { return {}; }
    virtual SIZE ContentLength() const { return GetSize(); }

    void DoScrollORNot();
    // Brings a resting place into line with the size style. FALSE when the style has nothing to say about it.
    BOOL AdjustSize(POINT& target);
    void CalScrollPosX();
    void CalScrollPosY();

private:
    struct Axis {
        bool enabled = true;
        float fraction = 0;
        // The signed touch movement of greatest size since the finger last rested.
        LONG largestMove = 0;

        void NoteMove(LONG move);
        void MeasureFraction(LONG start, LONG content, LONG viewport);
        bool Clamp(LONG& target, LONG content, LONG viewport) const;
        bool SnapToPage(LONG& target, LONG start, LONG content, LONG page) const;
    };

    void UpdateScrollFractions();
    void ForgetMoves();

    UINT m_sizeStyle = kScrollClamped;
    bool m_autoScroll = true;
    Axis m_horizontal;
    Axis m_vertical;
    std::optional<UINT> m_settleAction;
    POINT m_lastCursor;
};
