#include "Library/GUI/CTickTimer.h"

#include "Engine/Actions/Actions.h"
#include "Library/GUI/Sprite/CBaseSprite.h"

BOOL CTickTimer::SetTimer(float seconds) {
    CBaseSprite* sprite = m_lpTimerGui ? m_lpTimerGui->GetSprite() : nullptr;
    if (!sprite) return FALSE;

    m_bRunning = TRUE;
    m_bTimeUp = FALSE;
    m_fTickLen = seconds;
    std::erase_if(m_delays, [](const engine::Action* delay) { return !delay->IsRunning(); });
    namespace actions = engine::actions;
    m_delays.push_back(sprite->Run(actions::Sequence({actions::Delay(seconds), actions::Call([this] { Finish(); })})));
    m_pDelayAction = m_delays.back();
    return TRUE;
}

void CTickTimer::StopTickCount() {
    m_bRunning = FALSE;
    m_bTimeUp = FALSE;
    for (engine::Action* delay : m_delays) delay->Stop();
    m_delays.clear();
    m_pDelayAction = nullptr;
}

void CTickTimer::Finish() {
    m_bRunning = FALSE;
    m_bTimeUp = TRUE;
    m_pDelayAction = nullptr;
}
