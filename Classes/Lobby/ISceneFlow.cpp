/*
 * Ties scene ids to their layout names and passes requests for a switch on to the one installed
 * switcher. Both lookups read the same table and answer 1 even for an id that it lacks, so the
 * result does not tell whether the names were filled in.
 */
#include "Lobby/ISceneFlow.h"

#include <algorithm>

#include "Platform/SysFunc.h"

namespace {

struct SceneFiles {
    int id;
    const char* node;
    const char* firstIndex;
    const char* secondIndex = nullptr;
};

constexpr SceneFiles kSceneFiles[] = {
    {SCENE_MAINMENU, "KW_MAINMENU", "MainMenu.xml", "Share.xml"},
    {SCENE_LOGINING, "KW_LOGINING", "Logining.xml"},
    {SCENE_HELP, "KW_HELP", "Help.xml"},
    {SCENE_REGISTER, "KW_REGISTER", "Register.xml"},
    {SCENE_SET, "KW_SET", "Set.xml"},
    {SCENE_SITE, "KW_SITE", "Site.xml"},
    {SCENE_ROOM, "KW_ROOM", "Room.xml"},
    {SCENE_STORE, "KW_STORE", "Store.xml"},
    {SCENE_LOADING, "KW_LOADING", "Framework.xml"},
    {SCENE_GAME_ONLINE, "KW_FRAMEWORK", "Framework.xml", "Game.xml"},
    {SCENE_GAME_CONSOLE, "KW_FRAMEWORK", "Game.xml"},
};

SceneSwitcher* g_switcher = nullptr;

// Null for an id without a row, such as SCENE_START or SCENE_RELINK, so a caller must check before
// it reads a name.
const SceneFiles* FindScene(int id) {
    const auto* found = std::ranges::find(kSceneFiles, id, &SceneFiles::id);
    return found == std::end(kSceneFiles) ? nullptr : found;
}

// The widths are tried from the widest down and the first that fits wins; height only chooses
// between two overlays of the same width. A screen of 1100 by 700 gets "1024-600", because 700 is
// below 768.
const char* ResolutionKey(int width, int height) {
    if (width >= 1280) return "1280-800";
    if (width >= 1024) return height >= 768 ? "1024-768" : "1024-600";
    if (width >= 960) return height >= 640 ? "960-640" : "960-540";
    if (width >= 854) return "854-480";
    if (width >= 800) return "800-480";
    return "480-320";
}

}  // namespace

void ISceneFlow::InstallSwitcher(SceneSwitcher* switcher) {
    g_switcher = switcher;
}

void ISceneFlow::init() {
    if (g_switcher) g_switcher->RunFirstScene();
}

// The target is recorded after the switcher returns, so during the switch ms_nLastScene still
// names the scene before.
void ISceneFlow::goScene(int from, int to, int) {
    if (!g_switcher || g_switcher->SwitchScene(from, to)) ms_nLastScene = to;
}

void ISceneFlow::preScene(int from, int to) {
    if (g_switcher) g_switcher->PrepareScene(from, to);
}

int ISceneFlow::getSceneNode(int id, std::string& file, std::string& node, std::string& key) {
    file = "FrameworkConfig.xml";
    key = ResolutionKey(SysFunc::GetScreenWidth(), SysFunc::GetScreenHeight());
    SysFunc::PrintLog(file.c_str());
    if (const SceneFiles* scene = FindScene(id)) node = scene->node;
    return 1;
}

int ISceneFlow::getSceneRes(int id, std::string& first, std::string& second) {
    if (const SceneFiles* scene = FindScene(id)) {
        first = scene->firstIndex;
        if (scene->secondIndex) second = scene->secondIndex;
    }
    return 1;
}
