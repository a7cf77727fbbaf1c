#include "Screens/Flow/CSceneFlow.h"

#include <algorithm>
#include <vector>

#include "Engine/Scene/Director.h"
#include "Platform/Bridge/ITV.h"
#include "Screens/Account/SceneLogining.h"
#include "Screens/Account/SceneRegister.h"
#include "Screens/Flow/SceneTemp.h"
#include "Screens/Game/SceneLoading.h"
#include "Screens/Game/SceneMainView.h"
#include "Screens/MainMenu/SceneMainMenu.h"
#include "Screens/Online/SceneRoom.h"
#include "Screens/Online/SceneSite.h"
#include "Screens/Online/SceneStore.h"
#include "Screens/Pages/SceneHelp.h"
#include "Screens/Pages/SceneSet.h"

namespace {

using engine::Director;

// The director's stack as it will be once the switches asked for so far have taken effect.
class SceneStack {
public:
    void Start(engine::Scene* first) {
        m_entries = {{SCENE_START, first}};
        Director::Get().Run(first);
    }

    void Push(int id, engine::Scene* scene) {
        m_entries.push_back({id, scene});
        Director::Get().Push(TransitionWithPlatform(scene, kTransitionKind));
    }

    void Replace(int id, engine::Scene* scene) {
        ForgetTop();
        m_entries.push_back({id, scene});
        Director::Get().Replace(TransitionWithPlatform(scene, kTransitionKind));
    }

    void Pop() {
        ForgetTop();
        Director::Get().Pop();
    }

    int TopId() const { return m_entries.empty() ? 0 : m_entries.back().id; }
    bool IsOnTop(const engine::Scene* scene) const { return !m_entries.empty() && m_entries.back().scene == scene; }

private:
    static constexpr int kTransitionKind = 1;

    struct Entry {
        int id;
        const engine::Scene* scene;
    };

    void ForgetTop() {
        if (!m_entries.empty()) m_entries.pop_back();
    }

    std::vector<Entry> m_entries;
};

SceneStack g_stack;

// Each step is given the scene that the switch comes from.

template <class Scene>
void Push(int) {
    g_stack.Push(Scene::kSceneId, Scene::scene());
}

template <class Scene>
void Replace(int) {
    g_stack.Replace(Scene::kSceneId, Scene::scene());
}

void Pop(int) {
    g_stack.Pop();
}

// For a screen whose back button returns to whichever one opened it.
template <class Scene>
void PushWithWayBack(int from) {
    Scene::setBackScene(from);
    Push<Scene>(from);
}

// For a screen that depends on where the user comes from.
template <class Scene>
void ReplaceFrom(int from) {
    Scene::setFromScene(from);
    Replace<Scene>(from);
}

void PopToSite(int from) {
    SceneSite::setFromScene(from);
    g_stack.Pop();
}

void ShowFirstScreen(int from) {
    ITV::isTV() ? ReplaceFrom<SceneSite>(from) : Replace<SceneMainMenu>(from);
}

// The offline table is made once. From then on it lives at the bottom of the stack, under the main menu.
void GoToOfflineTable(int from) {
    if (!std::exchange(ISceneFlow::ms_bFirstConsole, false)) return g_stack.Pop();
    SceneLoading::setGoScene(SCENE_GAME_CONSOLE);
    Replace<SceneLoading>(from);
}

void ShowNewOfflineTable(int) {
    SceneMainView::setConsole(true);
    g_stack.Replace(SCENE_GAME_CONSOLE, SceneMainView::scene());
}

void ShowPreparedOnlineTable(int) {
    SceneMainView::startOnLine();
    g_stack.Replace(SCENE_GAME_ONLINE, CSceneFlow::ms_pScene);
    std::exchange(CSceneFlow::ms_pScene, nullptr)->Release();
}

template <void (*Show)(int)>
void LeaveOnlineTable(int from) {
    if (g_lpLobby) g_lpLobby->LeaveGame();
    Show(from);
}

// The link can be lost under any screen, and it is the site screen that reconnects.
void Reconnect(int from) {
    if (ISceneFlow::ms_nLastScene == 0) return;
    SceneSite::relinkRoom();
    if (const int top = g_stack.TopId(); top == SCENE_HELP || top == SCENE_SET || top == SCENE_STORE) g_stack.Pop();

    const int top = g_stack.TopId();
    if (top == SCENE_SITE) return;
    if (top == SCENE_GAME_CONSOLE) return Push<SceneSite>(from);
    // The offline table that was loading will not be there to pop back to.
    if (top == SCENE_LOADING) ISceneFlow::ms_bFirstConsole = true;
    Replace<SceneSite>(from);
}

struct Route {
    int from;
    int to;
    void (*take)(int from);
};

constexpr Route kRoutes[] = {
    {SCENE_START, SCENE_MAINMENU, ShowFirstScreen},

    {SCENE_MAINMENU, SCENE_LOGINING, Replace<SceneLogining>},
    {SCENE_MAINMENU, SCENE_HELP, Push<SceneHelp>},
    {SCENE_MAINMENU, SCENE_REGISTER, ReplaceFrom<SceneRegister>},
    {SCENE_MAINMENU, SCENE_SET, PushWithWayBack<SceneSet>},
    {SCENE_MAINMENU, SCENE_GAME_CONSOLE, GoToOfflineTable},

    {SCENE_LOGINING, SCENE_MAINMENU, Replace<SceneMainMenu>},
    {SCENE_LOGINING, SCENE_REGISTER, ReplaceFrom<SceneRegister>},
    {SCENE_LOGINING, SCENE_SITE, ReplaceFrom<SceneSite>},

    {SCENE_HELP, SCENE_MAINMENU, Pop},

    {SCENE_REGISTER, SCENE_MAINMENU, Replace<SceneMainMenu>},
    {SCENE_REGISTER, SCENE_LOGINING, Replace<SceneLogining>},

    {SCENE_SET, SCENE_MAINMENU, Pop},
    {SCENE_SET, SCENE_SITE, PopToSite},
    {SCENE_SET, SCENE_GAME_ONLINE, Pop},
    {SCENE_SET, SCENE_GAME_CONSOLE, Pop},

    {SCENE_SITE, SCENE_MAINMENU, Replace<SceneMainMenu>},
    {SCENE_SITE, SCENE_SET, PushWithWayBack<SceneSet>},
    {SCENE_SITE, SCENE_ROOM, Replace<SceneRoom>},
    {SCENE_SITE, SCENE_STORE, PushWithWayBack<SceneStore>},

    // The site screen takes its seat under the room's id too, and is where the table's way back to the room leads.
    {SCENE_ROOM, SCENE_STORE, PushWithWayBack<SceneStore>},
    {SCENE_ROOM, SCENE_GAME_ONLINE, ShowPreparedOnlineTable},

    {SCENE_STORE, SCENE_SITE, PopToSite},
    {SCENE_STORE, SCENE_ROOM, Pop},
    {SCENE_STORE, SCENE_GAME_ONLINE, Pop},

    {SCENE_LOADING, SCENE_GAME_CONSOLE, ShowNewOfflineTable},

    {SCENE_GAME_ONLINE, SCENE_MAINMENU, LeaveOnlineTable<Replace<SceneMainMenu>>},
    {SCENE_GAME_ONLINE, SCENE_SET, PushWithWayBack<SceneSet>},
    {SCENE_GAME_ONLINE, SCENE_ROOM, LeaveOnlineTable<ReplaceFrom<SceneSite>>},
    {SCENE_GAME_ONLINE, SCENE_STORE, PushWithWayBack<SceneStore>},

    {SCENE_GAME_CONSOLE, SCENE_MAINMENU, Push<SceneMainMenu>},
    {SCENE_GAME_CONSOLE, SCENE_SET, PushWithWayBack<SceneSet>},

    {SCENE_RELINK, SCENE_SITE, Reconnect},
};

const Route* FindOpenRoute(int from, int to) {
    const auto* route = std::ranges::find_if(kRoutes, [&](Route one) { return one.from == from && one.to == to; });
    if (route == std::end(kRoutes)) return nullptr;
    return route->take == ShowPreparedOnlineTable && !CSceneFlow::ms_pScene ? nullptr : route;
}

SceneCommon* RunningScreen() {
    const engine::Scene* scene = Director::Get().RunningScene();
    return scene && !scene->Children().empty() ? dynamic_cast<SceneCommon*>(scene->Children().front().Get()) : nullptr;
}

// A screen that is being left takes no more touches, so that it cannot ask for a second switch.
void LeaveScreen(SceneCommon& screen, int from, int to) {
    if (from == SCENE_START || ISceneFlow::ms_nLastScene == 0 || ISceneFlow::ms_nLastScene == to) return;
    screen.GetBaseLayer()->EnableTouches(false);
    // A TV launcher starts the app for one table.
    const bool leavesOnlineTable = from == SCENE_GAME_ONLINE && (to == SCENE_MAINMENU || to == SCENE_ROOM);
    if (leavesOnlineTable && ITV::isTV()) screen.menuCloseCallback(nullptr);
}

class Switcher final : public SceneSwitcher {
public:
    void RunFirstScene() override {
        ISceneFlow::ms_nLastScene = 0;
        ISceneFlow::ms_bFirstConsole = true;
        g_stack.Start(SceneTemp::scene());
    }

    bool SwitchScene(int from, int to) override {
        const Route* route = FindOpenRoute(from, to);
        if (!route) return false;
        SceneCommon* screen = RunningScreen();
        if (screen) LeaveScreen(*screen, from, to);
        route->take(from);
        // A screen that stays after all has no transition ahead of it to give it its touches back.
        if (screen && g_stack.IsOnTop(Director::Get().RunningScene())) screen->EnableTouches(true);
        return true;
    }

    void PrepareScene(int from, int to) override {
        if (from != SCENE_ROOM || to != SCENE_GAME_ONLINE || CSceneFlow::ms_pScene) return;
        SceneMainView::setConsole(false);
        CSceneFlow::ms_pScene = SceneMainView::scene();
        CSceneFlow::ms_pScene->Retain();
    }
};

}  // namespace

void CSceneFlow::Install() {
    static Switcher switcher;
    InstallSwitcher(&switcher);
}
