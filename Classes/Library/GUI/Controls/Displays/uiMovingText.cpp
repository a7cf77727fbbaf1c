/*
 * Shows queued texts as lines that start at the centre, travel by a fixed offset and fade out. A
 * timer paces the attempts: when it is not running, OnUpdate takes the waiting line, or makes one
 * from the queue, and launches it if the line before has left enough room. Otherwise the line
 * stays hidden in m_waitingLine for the next attempt. Finished lines are collected first and
 * removed on an update.
 */
#include "Library/GUI/Controls/Displays/uiMovingText.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "Platform/Text.h"

GUI_DEFINE_CLASS(uiMovingText, GUI);

namespace {

constexpr LONG kFewestMoveFrames = 10;

// What a line covers along one axis.
struct Extent {
    LONG start = 0;
    LONG length = 0;
};

bool HasRoom(BYTE spacingType, LONG travel, LONG spacing, Extent last, Extent next) {
    if (travel == 0) return true;
    // This type measures from start to start, ignoring the lengths of the lines.
    if (spacingType == uiMovingText::kSpacingBetweenOrigins) return std::abs(last.start - next.start) >= spacing;
    if (spacingType != uiMovingText::kSpacingBetweenEdges) return true;
    // The gap runs from the leading edge of the next line to the trailing edge of the last. Moving
    // right, a last line at 100 and a next one at 40 that is 30 long leave 100 - 40 - 30 = 30.
    const LONG gap = travel > 0 ? last.start - next.start - next.length : next.start - last.start - last.length;
    return gap >= spacing;
}

}  // namespace

void uiMovingText::SetMoveFrame(LONG frames) {
    m_moveFrames = std::max(frames, kFewestMoveFrames);
}

void uiMovingText::SetFontName(const char* name) {
    m_fontName = platform::TextOf(name);
}

BOOL uiMovingText::PushOneText(const std::string& text) {
    m_queue.push_back(text);
    return TRUE;
}

void uiMovingText::ForgetParts() {
    m_pace.StopTickCount();
    m_queue.clear();
    m_finishedLines.clear();
}

BOOL uiMovingText::OnCreate(LONG, LONG) {
    m_pace.Init(this);
    return TRUE;
}

BOOL uiMovingText::OnUpdate(float dt) {
    if (!m_pace.IsRunning() && (m_waitingLine || !m_queue.empty())) {
        // Started whether or not the line finds room, so a refused line waits a full delay before
        // it is tried again.
        m_pace.StartTickCount(static_cast<LONG>(m_delay));
        StartToMoveOneTextUI();
    }
    for (const auto& line : m_finishedLines) RemoveChild(line.Get(), TRUE);
    m_finishedLines.clear();
    return GUI::OnUpdate(dt);
}

LRESULT uiMovingText::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) {
    if (code == UICMD_MOVE_FINISHED && sender && sender->TestKindOf(uiBMText::GetThisClassInfo())) {
        // The line is still sending this command, so removing it is left to OnUpdate.
        m_finishedLines.emplace_back(sender);
        // Once the last line has finished, the next one has nothing to keep its distance from.
        if (sender == m_lastLine) m_lastLine = nullptr;
    }
    return GUI::OnChildCommand(sender, code, w, l);
}

uiBMText* uiMovingText::GetOneTextUI() {
    auto line = std::make_unique<uiBMText>();
    if (!line->Create("MovingText", 0, 0, this, nullptr) || !AppendChild(line.get(), 0, 0)) return nullptr;
    return line.release();
}

void uiMovingText::StartToMoveOneTextUI() {
    uiBMText* line = m_waitingLine ? m_waitingLine.Get() : PrepareNextLine();
    if (!line) return;
    const BOOL mayStart = CheckMovePos(line);
    line->SetRender(mayStart, FALSE, FALSE);
    m_waitingLine = mayStart ? nullptr : line;
    if (mayStart) Launch(*line);
}

uiBMText* uiMovingText::PrepareNextLine() {
    uiBMText* line = m_queue.empty() ? nullptr : GetOneTextUI();
    if (!line) return nullptr;
    line->SetFontSize(m_fontSize);
    line->SetLineLimit(m_lineLimit);
    line->SetTextColor(m_textColor);
    line->SetHorzLayout(TextLayout::Center);
    line->SetText(m_queue.front().c_str(), 0);
    // The text leaves the queue only when a line exists for it, so a failed creation keeps it for
    // a later attempt.
    m_queue.pop_front();
    line->SetCenter(this, 0, 0);
    return line;
}

void uiMovingText::Launch(uiBMText& line) {
    const LONG fadeFrames = std::max(m_fadeOutFrames, 0);
    // The fade is timed to end with the move: 30 move frames and 10 fade frames leave 20 before it
    // begins. A fade longer than the move begins at once.
    line.AutoFaceOut(fadeFrames, std::max(m_moveFrames - fadeFrames, 0), FALSE);
    line.AutoMoveTo(line.GetStartPosX() + m_travel.cx, line.GetStartPosY() + m_travel.cy, m_moveFrames, 0);
    m_lastLine = &line;
}

BOOL uiMovingText::CheckMovePos(uiBMText* text) {
    if (!m_lastLine) return TRUE;
    if (!text) return FALSE;
    const auto across = [](GUI& line) { return Extent{line.GetStartPosX(), line.GetGuiW()}; };
    const auto down = [](GUI& line) { return Extent{line.GetStartPosY(), line.GetGuiH()}; };
    // Both axes must have room, but one without travel always passes, so a vertical move is judged
    // by its vertical spacing alone.
    return HasRoom(m_spacingType, m_travel.cx, m_spacing.cx, across(*m_lastLine), across(*text)) &&
           HasRoom(m_spacingType, m_travel.cy, m_spacing.cy, down(*m_lastLine), down(*text));
}
