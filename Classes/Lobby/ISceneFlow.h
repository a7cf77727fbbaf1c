// The scene ids and the way to ask for another scene. The room client and the table ask for switches too, and they
// cannot see the screens, so the screens install the object that carries the switches out.
#pragma once

#include <string>

enum {
    SCENE_MAINMENU = 1,
    SCENE_LOGINING = 2,
    SCENE_HELP = 3,
    SCENE_REGISTER = 4,
    SCENE_SET = 5,
    SCENE_SITE = 6,
    SCENE_ROOM = 7,
    SCENE_STORE = 8,
    SCENE_LOADING = 9,
    SCENE_GAME_ONLINE = 10,
    SCENE_GAME_CONSOLE = 11,
    SCENE_START = 12,
    // No scene: the source of a switch that reconnects to the room.
    SCENE_RELINK = 13,
};

class SceneSwitcher {
public:
    virtual ~SceneSwitcher() = default;
    virtual void RunFirstScene() = 0;
    // False when there is no such switch, and nothing was changed.
    virtual bool SwitchScene(int from, int to) = 0;
    virtual void PrepareScene(int from, int to) = 0;
};

class ISceneFlow {
public:
    virtual ~ISceneFlow() = default;

    // Without a switcher no scene changes. It must outlive its use.
    static void InstallSwitcher(SceneSwitcher* switcher);

    static void init();
    static void goScene(int from, int to, int = 0);
    // Builds a scene ahead of the switch to it.
    static void preScene(int from, int to);

    // The layout file, the scene's node in it and the resolution overlay for this screen.
    static int getSceneNode(int id, std::string& file, std::string& node, std::string& key);
    // The scene's resource index files. A name that the scene lacks is left as it was.
    static int getSceneRes(int id, std::string& first, std::string& second);
    static int getHelpText(std::string&, int) { return 0; }
    static bool isMutiConsole() { return false; }

    // The target of the last switch, set after the switcher has run; 0 before the first.
    static inline int ms_nLastScene = 0;
    // True until the main menu first goes to the offline game.
    static inline bool ms_bFirstConsole = true;
};
