#include "Library/DRQ/Table/uiClock.h"

#include <algorithm>
#include <cmath>

#include "Library/GUI/Basics/TickCount.h"

GUI_DEFINE_CLASS(uiClock, GUI);

namespace {

constexpr UINT kMostSeconds = 99;
constexpr DWORD kSecond = 1000;
constexpr BYTE kNormalDigits = 0;
constexpr BYTE kWarningDigits = 1;
constexpr UINT kBlinkFrames = 45;

constexpr int kSeats = 4;
constexpr int kFullCircle = 360;
constexpr int kSeatAngle = kFullCircle / kSeats;
constexpr UINT kTurnFrames = 20;

int Wrapped(int value, int range) {
    return (value % range + range) % range;
}

// Play goes round the way of decreasing angle.
float AngleAfter(int degreesTurned) {
    return static_cast<float>(Wrapped(-degreesTurned, kFullCircle));
}

// The extra degree keeps a pointer that rests just short of a seat's angle at that seat.
int SeatAt(float rotation) {
    const int angle = Wrapped(static_cast<int>(rotation + kFullCircle + 1), kFullCircle);
    return Wrapped(-(angle / kSeatAngle), kSeats);
}

void ShowDigit(uiNumber* place, UINT digit, BYTE style) {
    if (!place) return;
    place->SetGroupType(style);
    place->SetNumber(static_cast<int>(digit), FALSE);
}

}  // namespace

void uiClock::SetBlinkBack(GUI* back) {
    m_blinkBack = back;
    if (back) back->SetRender(FALSE);
}

void uiClock::SetClock(UINT id, UINT seconds) {
    if (seconds == 0 || seconds > kMostSeconds) return;
    StopCountdown();
    m_secondsLeft = seconds;
    m_clockId = id;
    m_nextSecond = GetTickCount() + kSecond;
    m_blinkAction.reset();
    ShowSeconds();
    SetRender(TRUE);
}

BOOL uiClock::KillClock(UINT) {
    StopCountdown();
    StopBlink();
    return SetRender(FALSE);
}

void uiClock::PauseClock(UINT, BOOL pause) {
    const DWORD now = GetTickCount();
    if (m_paused && !pause && static_cast<LONG>(now - m_nextSecond) >= 0) m_nextSecond = now;
    m_paused = pause;
}

void uiClock::StopCountdown() {
    m_secondsLeft = 0;
    m_clockId = 0;
    m_paused = false;
    StopAni();
}

BOOL uiClock::OnUpdate(float) {
    if (m_secondsLeft == 0 || m_paused) return TRUE;
    const auto late = static_cast<LONG>(GetTickCount() - m_nextSecond);
    if (late < 0) return TRUE;
    // Seconds that ran out while the clock had no updates, as under another screen, pass without their warnings.
    const UINT due = static_cast<UINT>(late) / kSecond + 1;
    PassOver(std::min(due, m_secondsLeft) - 1);
    m_nextSecond += due * kSecond;
    CountSecond();
    return TRUE;
}

void uiClock::PassOver(UINT seconds) {
    if (seconds == 0) return;
    const bool warningBegins = m_secondsLeft > m_effectTime && m_secondsLeft - seconds <= m_effectTime;
    m_secondsLeft -= seconds;
    if (warningBegins) PlayAni(-1);
}

void uiClock::CountSecond() {
    --m_secondsLeft;
    if (m_secondsLeft < m_effectTime) Warn();
    if (m_secondsLeft == m_effectTime) PlayAni(-1);
    ShowSeconds();
    if (m_secondsLeft != 0) return;
    // The owner hears last, so that it may start the next countdown.
    const UINT id = m_clockId;
    StopCountdown();
    StopBlink();
    SendChildCommand(UICMD_CLOCK_TIMEOUT, id);
}

void uiClock::ShowSeconds() {
    const BYTE style = m_secondsLeft > m_effectTime ? kNormalDigits : kWarningDigits;
    ShowDigit(m_tens, m_secondsLeft / 10, style);
    ShowDigit(m_units, m_secondsLeft % 10, style);
}

void uiClock::Warn() {
    if (!m_effect.empty()) PlayEffect(m_effect.c_str(), FALSE);
    if (!m_blinkBack || m_blinkAction) return;
    m_blinkBack->SetVisible(TRUE);
    m_blinkBack->SetAlpha(0, TRUE);
    m_blinkAction = m_blinkBack->AutoFaceOut(kBlinkFrames, 0, FALSE);
}

void uiClock::StopBlink() {
    const std::optional<UINT> blink = std::exchange(m_blinkAction, std::nullopt);
    if (!blink || !m_blinkBack) return;
    m_blinkBack->StopAction(*blink);
    m_blinkBack->SetRender(FALSE);
}

// A rotation takes the shorter way, so a turn of two seats or more goes in halves to keep the direction of play.
void uiClock::SetLocal(short seat) {
    if (!m_pointer || seat < 0 || seat >= kSeats) return;
    if (m_turnAction) m_pointer->StopAction(*m_turnAction);
    m_pendingAngle.reset();

    const int seatsToGo = Wrapped(seat - SeatAt(m_pointer->GetRotation()), kSeats);
    const float target = AngleAfter(seat * kSeatAngle);
    if (seatsToGo <= 1) {
        TurnPointer(kTurnFrames, target);
        return;
    }
    m_pendingAngle = target;
    TurnPointer(kTurnFrames / 2, AngleAfter(seat * kSeatAngle - seatsToGo * kSeatAngle / 2));
}

void uiClock::TurnPointer(UINT frames, float angle) {
    // From a negative angle, which turning leaves behind, the rotation may miss the shorter way.
    const float rotation = m_pointer->GetRotation();
    m_pointer->SetRotation(rotation - std::floor(rotation / kFullCircle) * kFullCircle);
    m_turnAction = m_pointer->AutoRotateTo(frames, angle);
}

LRESULT uiClock::OnChildCommand(GUI* sender, UINT code, WPARAM, LPARAM l) {
    if (!sender) return 0;
    if (code == UICMD_ROTATE_FINISHED && sender == m_pointer && m_pendingAngle) {
        TurnPointer(kTurnFrames / 2, *std::exchange(m_pendingAngle, std::nullopt));
    }
    if (code == UICMD_FADE_FINISHED && sender == m_blinkBack && m_blinkAction) {
        const bool fadedIn = l != 0;
        if (fadedIn) {
            m_blinkAction = m_blinkBack->AutoFaceIn(kBlinkFrames, 0, FALSE);
        } else {
            StopBlink();
        }
    }
    return 0;
}
