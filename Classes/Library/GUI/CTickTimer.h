// A one-shot timer that a control holds by value and polls. It counts only while that control is in the running scene.
#pragma once

#include <vector>

#include "Engine/Actions/Action.h"
#include "Library/GUI/GuiPtr.h"
#include "Platform/Types.h"

class CTickTimer {
public:
    explicit CTickTimer(GUI* gui = nullptr) : m_lpTimerGui(gui) {}
    virtual ~CTickTimer() { StopTickCount(); }
    CTickTimer(const CTickTimer&) = delete;
    CTickTimer& operator=(const CTickTimer&) = delete;

    void Init(GUI* gui) { m_lpTimerGui = gui; }

    // FALSE without a created control. A delay that is already pending goes on, and its end counts as well.
    BOOL SetTimer(float seconds);
    BOOL StartTickCount(LONG milliseconds) { return SetTimer(static_cast<float>(milliseconds) / 1000); }
    // Afterwards the timer is neither running nor up.
    void StopTickCount();
    virtual void Finish();

    BOOL IsTimeUp() const { return m_bTimeUp; }
    // Removing the control from the tree ends the delay without the time being up.
    BOOL IsRunning() const { return m_bRunning && m_pDelayAction->IsRunning(); }
    float GetTickLen() const { return m_fTickLen; }

private:
    BOOL m_bRunning = FALSE;
    BOOL m_bTimeUp = FALSE;
    float m_fTickLen = 0;
    GuiPtr<GUI> m_lpTimerGui;
    // The newest of m_delays, or null.
    const engine::Action* m_pDelayAction = nullptr;
    std::vector<engine::Ref<engine::Action>> m_delays;
};
