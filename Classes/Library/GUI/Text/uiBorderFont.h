// Text with a shadow or an outline, made of offset copies of itself. The last copy is the face; the others, and the
// control's own text beneath them, are the border.
#pragma once

#include <vector>

#include "Library/GUI/Text/uiTextCtrl.h"

class uiBorderFont : public uiTextCtrl {
public:
    GUI_DECLARE_CLASS(uiBorderFont);

    // The number of copies. Any other value makes none.
    enum BorderStyle : int { kShadow = 1, kThickShadow = 3, kOutline = 8 };

    // The copies are made when the control is first attached, from the values set by then.
    void SetDistanceX(LONG distance) { m_step.cx = distance; }
    LONG GetDistanceX() const { return m_step.cx; }
    void SetDistanceY(LONG distance) { m_step.cy = distance; }
    LONG GetDistanceY() const { return m_step.cy; }
    void SetBorderStyle(BorderStyle style) { m_style = style; }
    BorderStyle GetBorderStyle() const { return m_style; }
    // Shows or hides the copies, face included, and answers their number.
    UINT SetBorderRender(BOOL show);

    BOOL OnCreate(LONG w, LONG h) override;

    void ClearText() override;
    UINT SetLineLimit(UINT characters) override;
    UINT InsertText(UINT position, const char* text, UINT length) override;
    UINT SetText(const char* text, UINT length = 0) override;
    BOOL SetEndEllipsis(BOOL on) override;
    // Colours the face. Without copies there is none, and the answer is 0.
    DWORD SetTextColor(DWORD color) override;
    void SetHorzLayout(TextLayout layout) override;
    void SetFontName(const char* name) override;
    void SetFontSize(LONG size) override;
    void SetDimensions(const SIZE& box) override;

    virtual DWORD SetBorderColor(DWORD color);
    // The short forms fade the copies along with the control.
    virtual UINT AutoFaceIn(UINT frames, UINT delay);
    virtual UINT AutoFaceOut(UINT frames, UINT delay);
    // Declared again without their defaults, which would make the short forms ambiguous.
    UINT AutoFaceIn(UINT frames, UINT delay, BOOL recursive) override;
    UINT AutoFaceOut(UINT frames, UINT delay, BOOL recursive) override;

protected:
    void ForgetParts() override { m_copies.clear(); }

private:
    template <class Operation, class... Arguments>
    void ForCopies(Operation operation, const Arguments&... arguments);

    SIZE m_step{1, 1};
    BorderStyle m_style = kShadow;
    std::vector<GuiPtr<uiTextCtrl>> m_copies;
};
