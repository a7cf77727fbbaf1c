// "MovingText": notices that drift away one after another. In the element, "FadeInFrame" and "FadeOutFrame" set the
// fades of the control and of its lines; in an overlay only the control's.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/GUI/Controls/Displays/uiMovingText.h"

class CMovingTextCfg : public CCfg {
public:
    UINT GetLineLimit() const { return m_lineLimit; }
    void SetLineLimit(UINT value) { m_lineLimit = value; }
    DWORD GetTextColor() const { return m_textColor; }
    void SetTextColor(DWORD value) { m_textColor = value; }
    const std::string& GetFontName() const { return m_fontName; }
    void SetFontName(std::string value) { m_fontName = std::move(value); }
    LONG GetFontSize() const { return m_fontSize; }
    void SetFontSize(LONG value) { m_fontSize = value; }
    DWORD GetDelay() const { return m_delay; }
    void SetDelay(DWORD value) { m_delay = value; }
    LONG GetMoveWidth() const { return m_moveWidth; }
    void SetMoveWidth(LONG value) { m_moveWidth = value; }
    LONG GetMoveHeight() const { return m_moveHeight; }
    void SetMoveHeight(LONG value) { m_moveHeight = value; }
    LONG GetMoveFrame() const { return m_moveFrame; }
    void SetMoveFrame(LONG value) { m_moveFrame = value; }
    LONG GetMoveFadeInFrame() const { return m_moveFadeInFrame; }
    void SetMoveFadeInFrame(LONG value) { m_moveFadeInFrame = value; }
    LONG GetMoveFadeOutFrame() const { return m_moveFadeOutFrame; }
    void SetMoveFadeOutFrame(LONG value) { m_moveFadeOutFrame = value; }
    LONG GetDistanceX() const { return m_distanceX; }
    void SetDistanceX(LONG value) { m_distanceX = value; }
    LONG GetDistanceY() const { return m_distanceY; }
    void SetDistanceY(LONG value) { m_distanceY = value; }
    BYTE GetDisType() const { return m_disType; }
    void SetDisType(BYTE value) { m_disType = value; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("LineLimit", m_lineLimit, 512);
        list.Color("TextColor", m_textColor, 0xFF0000FF);
        list("FontName", m_fontName, "宋体");
        list("FontSize", m_fontSize, 16);
        list.Color("Delay", m_delay, 500);
        list("MoveWidth", m_moveWidth, 0);
        list("MoveHeight", m_moveHeight, -400);
        list("MoveFrame", m_moveFrame, 400);
        list("FadeInFrame", m_moveFadeInFrame, 0);
        list("FadeOutFrame", m_moveFadeOutFrame, 100);
        list("DisX", m_distanceX, 0);
        list("DisY", m_distanceY, 0);
        list("DisType", m_disType, uiMovingText::kSpacingBetweenEdges);
    }

private:
    UINT m_lineLimit{};
    DWORD m_textColor{};
    std::string m_fontName;
    LONG m_fontSize{};
    DWORD m_delay{};
    LONG m_moveWidth{};
    LONG m_moveHeight{};
    LONG m_moveFrame{};
    LONG m_moveFadeInFrame{};
    LONG m_moveFadeOutFrame{};
    LONG m_distanceX{};
    LONG m_distanceY{};
    BYTE m_disType{};
};

class CCfgMovingText : public KindBinder<uiMovingText, CMovingTextCfg> {
protected:
    BOOL MakeControl(GUI* parent) override { return MakeWithoutRes(parent); }

    void ApplyAttributes(const layout::Changed& changed) override {
        const CMovingTextCfg& node = Cfg();
        if (changed("FontName")) SetFontName(node.GetFontName().c_str());
        if (changed("FontSize")) SetFontSize(node.GetFontSize());
        if (changed("LineLimit")) SetLineLimit(node.GetLineLimit());
        if (changed("TextColor")) SetTextColor(node.GetTextColor());
        if (changed("Delay")) SetDelay(node.GetDelay());
        if (changed("MoveFrame")) SetMoveFrame(node.GetMoveFrame());
        if (changed.IsCreation()) SetMoveFadeInFrame(node.GetMoveFadeInFrame());
        if (changed.IsCreation()) SetMoveFadeOutFrame(node.GetMoveFadeOutFrame());
        if (changed("FadeInFrame")) SetFadeInFrame(node.GetFadeInFrame());
        if (changed("FadeOutFrame")) SetFadeOutFrame(node.GetFadeOutFrame());
        if (changed("DisX")) SetDistanceX(node.GetDistanceX());
        if (changed("DisY")) SetDistanceY(node.GetDistanceY());
        if (changed("DisType")) SetDisType(node.GetDisType());
        if (changed("MoveWidth", "MoveHeight")) SetMoveSize(node.GetMoveWidth(), node.GetMoveHeight());
    }
};
