/*
 * Drives the screen switches of the running app and checks after them which scene is shown, how
 * many are stacked and whether touches are taken. Most switches go through Walk of the ScreenStage
 * fixture, which lets the frames run after each goScene; tests about interrupted or impossible
 * switches call goScene themselves and step as they need. Some hold on to a screen or its root GUI
 * to tell a kept one from one made anew. The last test starts an app of its own without the
 * fixture.
 */
#include <algorithm>

#include "Screens/Flow/CSceneFlow.h"
#include "Screens/ScreenStage.h"

namespace {

using engine::Director;

class SceneFlow : public ScreenStage {
protected:
    static testing::AssertionResult Shows(int scene, std::size_t stacked) {
        const int shown = Screen().GetSceneID();
        const std::size_t count = Director::Get().SceneCount();
        if (shown == scene && count == stacked && Screen().TakesTouches()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "scene " << shown << " of " << count << " stacked, taking "
                                           << (Screen().TakesTouches() ? "touches" : "none");
    }

    void Reconnect() { Walk({SCENE_RELINK, SCENE_SITE}); }
};

TEST_F(SceneFlow, EverySwitchEndsOnItsScreenTakingTouches) {
    struct Step {
        int from;
        int to;
        int shown;
        std::size_t stacked;
    };
    // Each row leaves from the scene that the row before asked for, not from the one shown: {10,
    // 7, 6, 1} asks for 7 and ends on 6, yet the next row starts from 7. The stack carries over as
    // well, so a row inserted or moved changes what the later ones must expect.
    const Step steps[] = {{1, 3, 3, 2},  {3, 1, 1, 1},   {1, 5, 5, 2},  {5, 1, 1, 1},   {1, 4, 4, 1},  {4, 1, 1, 1},
                          {1, 2, 2, 1},  {2, 1, 1, 1},   {1, 2, 2, 1},  {2, 4, 4, 1},   {4, 2, 2, 1},  {2, 6, 6, 1},
                          {6, 5, 5, 2},  {5, 6, 6, 1},   {6, 8, 8, 2},  {8, 6, 6, 1},   {6, 7, 7, 1},  {7, 8, 8, 2},
                          {8, 7, 7, 1},  {7, 10, 10, 1}, {10, 5, 5, 2}, {5, 10, 10, 1}, {10, 8, 8, 2}, {8, 10, 10, 1},
                          {10, 7, 6, 1}, {7, 10, 10, 1}, {10, 1, 1, 1}, {1, 11, 11, 1}, {11, 5, 5, 2}, {5, 11, 11, 1},
                          {11, 1, 1, 2}, {1, 2, 2, 2},   {2, 6, 6, 2},  {6, 1, 1, 2},   {1, 11, 11, 1}};
    ASSERT_TRUE(Shows(SCENE_MAINMENU, 1));
    for (const Step& step : steps) {
        Walk({step.from, step.to});
        ASSERT_TRUE(Shows(step.shown, step.stacked)) << step.from << " to " << step.to;
    }
    // Counts over the whole table, because nothing clears the requests between rows.
    EXPECT_EQ(std::ranges::count(lobby->requests, "leave"), 2);
}

TEST_F(SceneFlow, ASwitchThatCannotBeMadeChangesNothing) {
    for (const auto& [from, to] : {std::pair{SCENE_MAINMENU, SCENE_STORE}, {SCENE_ROOM, SCENE_GAME_ONLINE}}) {
        // Walk would call preScene first for SCENE_GAME_ONLINE, so goScene is called bare here.
        ISceneFlow::goScene(from, to);
        app->Step();
        EXPECT_TRUE(Shows(SCENE_MAINMENU, 1));
        EXPECT_EQ(ISceneFlow::ms_nLastScene, SCENE_MAINMENU);
    }
}

TEST_F(SceneFlow, ReconnectingUnderSettingsReturnsToTheSameSiteScreen) {
    Walk({SCENE_MAINMENU, SCENE_LOGINING, SCENE_SITE});
    // Held through both rounds, so that a new screen cannot turn up at the address of a freed one
    // and pass for the same.
    const engine::Ref<SceneCommon> site = &Screen();
    // Also before the settings have been shown.
    for (const int frames : {kSettleFrames, 0}) {
        lobby->requests.clear();
        ISceneFlow::goScene(SCENE_SITE, SCENE_SET);
        app->Step(frames);
        Reconnect();
        EXPECT_TRUE(Shows(SCENE_SITE, 1));
        EXPECT_EQ(&Screen(), site.Get());
        // The whole list is compared, so a "leave" fails here just as a second "relink" does.
        EXPECT_EQ(lobby->requests, std::vector<std::string>{"relink"});
    }
}

TEST_F(SceneFlow, ReconnectingSparesTheOfflineTable) {
    Walk({SCENE_MAINMENU, SCENE_GAME_CONSOLE});
    const GuiPtr<GUI> table = Screen().GetRootGui();
    Walk({SCENE_GAME_CONSOLE, SCENE_SET});
    Reconnect();
    EXPECT_TRUE(Shows(SCENE_SITE, 2));
    Walk({SCENE_SITE, SCENE_MAINMENU, SCENE_GAME_CONSOLE});
    EXPECT_EQ(Screen().GetRootGui(), table.Get());
}

TEST_F(SceneFlow, ReconnectingWhileLoadingLeavesTheOfflineTableToBeMadeLater) {
    ISceneFlow::goScene(SCENE_MAINMENU, SCENE_GAME_CONSOLE);
    // One frame instead of the 60 that Walk gives, so that the reconnection cuts into the switch.
    app->Step();
    Reconnect();
    Walk({SCENE_SITE, SCENE_MAINMENU, SCENE_GAME_CONSOLE});
    ASSERT_FALSE(app->HasEnded());
    EXPECT_TRUE(Shows(SCENE_GAME_CONSOLE, 1));
}

TEST_F(SceneFlow, ATableBuiltAheadIsStillTheOnlineOneAfterAnOfflineGame) {
    ISceneFlow::preScene(SCENE_ROOM, SCENE_GAME_ONLINE);
    Walk({SCENE_MAINMENU, SCENE_GAME_CONSOLE, SCENE_MAINMENU, SCENE_LOGINING, SCENE_SITE});
    // Walk calls preScene once more here, after the offline game has come and gone.
    Walk({SCENE_ROOM, SCENE_GAME_ONLINE});
    EXPECT_TRUE(Shows(SCENE_GAME_ONLINE, 2));
    EXPECT_EQ(lobby->GetGame(), dynamic_cast<IGame*>(Screen().GetRootGui()));

    Walk({SCENE_GAME_ONLINE, SCENE_MAINMENU, SCENE_GAME_CONSOLE});
    EXPECT_TRUE(Shows(SCENE_GAME_CONSOLE, 1));
    EXPECT_EQ(lobby->GetGame(), nullptr);
}

TEST_F(SceneFlow, ADyingScreenLeavesItsSuccessorsCallbackAlone) {
    Walk({SCENE_MAINMENU, SCENE_LOGINING, SCENE_SITE, SCENE_ROOM});
    EXPECT_EQ(lobby->GetRoom(), dynamic_cast<IRoom*>(Screen().GetRootGui()));
    EXPECT_EQ(lobby->GetSite(), nullptr);
    EXPECT_EQ(lobby->GetLogin(), nullptr);
    EXPECT_EQ(lobby->GetAnnounce(), nullptr);
}

TEST_F(SceneFlow, TheQuitBoxIsAnsweredAcrossAChangeOfScreen) {
    app->Key(engine::key::kBack);
    app->AnswerBox(1);
    app->Step(2);
    EXPECT_FALSE(app->HasEnded());

    Walk({SCENE_MAINMENU, SCENE_HELP});
    app->Key(engine::key::kBack);
    Walk({SCENE_HELP, SCENE_MAINMENU});
    // Button 0 quits, whereas button 1 above stayed. The box was opened on the help screen and is
    // answered on the main menu.
    app->AnswerBox(0);
    app->Step(2);
    EXPECT_TRUE(app->HasEnded());
    EXPECT_FALSE(Director::Get().Failure());
}

TEST(StartUp, AMissingLayoutEndsTheAppWithItsName) {
    // Declared before the app, so that it outlives it.
    AppDelegate game;
    support::TestApp app;
    app.Launch(game);
    app.Step(3);
    EXPECT_TRUE(app.HasEnded());
    EXPECT_EQ(Director::Get().Failure(), "cannot load the layout KW_MAINMENU from FrameworkConfig.xml");
}

}  // namespace
