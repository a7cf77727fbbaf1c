/*
 * Runs a card table, offline or online as m_console says. Init marks the root as fresh, and
 * OnEnter uses that mark to seat the offline user, or ms_bStartOnLine to wire the online table to
 * the lobby.
 */
#include "Screens/Game/SceneMainView.h"

#include "Platform/SysFunc.h"
#include "Screens/Base/Counters.h"

GUI* SceneMainView::CreateRootGui() {
    m_root = new uiMainView;
    return m_root;
}

bool SceneMainView::Init() {
    if (!SceneCommon::Init()) return false;
    // SceneCommon::Init has to have called CreateRootGui by now, since m_root is used here.
    m_root->ms_bInit = true;
    return true;
}

std::vector<IMainView*> SceneMainView::Views() const {
    std::vector<IMainView*> views;
    if (m_root) m_root->getMainViews(views);
    return views;
}

void SceneMainView::OnEnter() {
    SceneCommon::OnEnter();
    if (m_console) SeatUserOnce();
    for (IMainView* view : Views()) view->OnEnter();
    SysFunc::RemoveLoadingView();
    counters::Count(m_console ? counters::kOfflineTableShown : counters::kOnlineTableShown);
    if (!m_console && g_lpLobby && uiMainView::ms_bStartOnLine) WireToLobby(*g_lpLobby);
}

void SceneMainView::OnExit() {
    SceneCommon::OnExit();
    for (IMainView* view : Views()) view->OnExit();
}

void SceneMainView::SeatUserOnce() {
    IMainView* view = m_root ? m_root->getMainView(0) : nullptr;
    if (!view || !m_root->ms_bInit || ISceneFlow::isMutiConsole()) return;
    view->UserEnter(false);
    // OnEnter runs again when the user returns to this table, and the cleared mark keeps the user
    // from being seated twice.
    m_root->ms_bInit = false;
}

void SceneMainView::WireToLobby(ILobby& lobby) {
    LONG brandId = 0;
    LONG numberId = 0;
    lobby.GetUserID(brandId, numberId);
    if (IMainView* view = m_root ? m_root->getMainView(0) : nullptr) {
        view->SetMainSender(m_root);
        view->SetSelfUserID(brandId, numberId);
    }
    m_registration.Register(m_root);
    uiMainView::ms_bStartOnLine = false;
}
