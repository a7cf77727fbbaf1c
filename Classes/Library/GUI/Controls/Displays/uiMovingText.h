// Scrolling notices. Queued lines start from the centre one after another, travel a set distance and fade out; each
// waits until the line before it is out of the way.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Library/GUI/CTickTimer.h"
#include "Library/GUI/Text/uiBMText.h"

class uiMovingText : public GUI {
public:
    GUI_DECLARE_CLASS(uiMovingText);

    // The distance types: how the spacing between two lines is measured. With any other, lines never wait.
    static constexpr BYTE kSpacingBetweenOrigins = 0;
    static constexpr BYTE kSpacingBetweenEdges = 1;

    // The pause between two attempts to start a line.
    void SetDelay(DWORD milliseconds) { m_delay = milliseconds; }
    void SetMoveSize(LONG x, LONG y) { m_travel = SIZE{x, y}; }
    // At least 10.
    void SetMoveFrame(LONG frames);
    void SetMoveFadeInFrame(LONG frames) { m_fadeInFrames = frames; }
    LONG GetMoveFadeInFrame() const { return m_fadeInFrames; }
    void SetMoveFadeOutFrame(LONG frames) { m_fadeOutFrames = frames; }
    LONG GetMoveFadeOutFrame() const { return m_fadeOutFrames; }
    void SetLineLimit(UINT characters) { m_lineLimit = characters; }
    void SetTextColor(DWORD color) { m_textColor = color; }
    void SetFontName(const char* name);
    void SetFontSize(LONG size) { m_fontSize = size; }
    void SetDistanceX(LONG distance) { m_spacing.cx = distance; }
    void SetDistanceY(LONG distance) { m_spacing.cy = distance; }
    void SetDisType(BYTE type) { m_spacingType = type; }

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float dt) override;
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override;

    virtual uiBMText* GetOneTextUI();
    virtual void StartToMoveOneTextUI();
    // Whether the line may start now.
    virtual BOOL CheckMovePos(uiBMText* text);
    virtual BOOL PushOneText(const std::string& text);

protected:
    void ForgetParts() override;

private:
    uiBMText* PrepareNextLine();
    void Launch(uiBMText& line);

    std::deque<std::string> m_queue;
    std::vector<GuiPtr<GUI>> m_finishedLines;
    CTickTimer m_pace;
    GuiPtr<uiBMText> m_lastLine;
    GuiPtr<uiBMText> m_waitingLine;
    DWORD m_delay = 500;
    SIZE m_travel{0, -400};
    LONG m_moveFrames = 400;
    // Layouts may set the fade-in and the font name, but bitmap lines use neither.
    LONG m_fadeInFrames = 0;
    LONG m_fadeOutFrames = 100;
    UINT m_lineLimit = 512;
    DWORD m_textColor = 0xFFFFFFFF;
    std::string m_fontName = "Thonburi";
    LONG m_fontSize = 16;
    SIZE m_spacing;
    BYTE m_spacingType = kSpacingBetweenEdges;
};
