// The turn clock. It counts whole seconds down on two digits, warns during the last of them with a sound, a blink and
// a second digit style, and turns a pointer to the seat whose turn it is. Every part is optional.
//
// The table times a turn by the wall clock, which runs on while the table's screen is covered by another, so the clock
// counts by the millisecond clock rather than by its updates, and comes back showing what the table has left.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Library/GUI/Controls/Displays/uiNumber.h"

inline constexpr UINT UICMD_CLOCK_TIMEOUT = 1106;  // the countdown's id, 0

class uiClock : public GUI {
public:
    GUI_DECLARE_CLASS(uiClock);

    // The sound of each second of the warning, and the seconds that the warning lasts.
    void SetEffect(std::string sound) { m_effect = std::move(sound); }
    void SetEffectTime(UINT seconds) { m_effectTime = seconds; }

    void SetLeftNum(uiNumber* tens) { m_tens = tens; }
    uiNumber* GetLeftNum() const { return m_tens; }
    void SetRightNum(uiNumber* units) { m_units = units; }
    uiNumber* GetRightNum() const { return m_units; }
    // Hides it.
    void SetBlinkBack(GUI* back);
    GUI* GetBlinkBack() const { return m_blinkBack; }
    void SetAspect(GUI* pointer) { m_pointer = pointer; }
    GUI* GetAspect() const { return m_pointer; }

    BOOL OnUpdate(float dt) override;
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override;

    // Shows the clock and replaces any countdown. Ignored unless the seconds are 1 to 99.
    virtual void SetClock(UINT id, UINT seconds);
    // Stops and hides the clock, whatever the id.
    virtual BOOL KillClock(UINT id);
    // Holds the count. A second that runs out meanwhile is counted on the first update after the release.
    virtual void PauseClock(UINT id, BOOL pause);
    // Seats 0 to 3.
    virtual void SetLocal(short seat);

private:
    void PassOver(UINT seconds);
    void CountSecond();
    void ShowSeconds();
    void Warn();
    void StopBlink();
    void StopCountdown();
    void TurnPointer(UINT frames, float angle);

    GuiPtr<uiNumber> m_tens;
    GuiPtr<uiNumber> m_units;
    GuiPtr<GUI> m_blinkBack;
    GuiPtr<GUI> m_pointer;
    UINT m_secondsLeft = 0;
    UINT m_clockId = 0;
    bool m_paused = false;
    std::optional<UINT> m_blinkAction;
    std::optional<UINT> m_turnAction;
    // Where the second half of a long turn ends.
    std::optional<float> m_pendingAngle;
    std::string m_effect;
    UINT m_effectTime = 5;
    // The millisecond time at which the next second is counted.
    DWORD m_nextSecond = 0;
};
