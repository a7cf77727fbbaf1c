#include "Screens/Game/SceneLoading.h"

#include "Platform/SysFunc.h"
#include "Screens/Base/Elapsed.h"

namespace {

// Long enough for this screen to be drawn before making the table holds up the frames.
constexpr int kIndicatorDelayMs = 50;

}  // namespace

BOOL uiLoading::OnCreate(LONG w, LONG h) {
    if (!uiRoot::OnCreate(w, h)) return FALSE;
    m_createdAt = GetTickCount();
    return TRUE;
}

BOOL uiLoading::OnUpdate(float) {
    if (!m_indicatorShown && HasElapsed(m_createdAt, kIndicatorDelayMs)) {
        SysFunc::AddLoadingView(GetGuiW() / 2, GetGuiH() / 2, 0);
        m_indicatorShown = true;
    }
    if (ms_bGoScene && m_indicatorShown) {
        GoTo(ms_nGoScene);
        ms_bGoScene = false;
    }
    return TRUE;
}

SceneLoading::~SceneLoading() {
    SysFunc::RemoveLoadingView();
}

void SceneLoading::OnTransitionFinished() {
    SceneCommon::OnTransitionFinished();
    uiLoading::ms_bGoScene = true;
}
