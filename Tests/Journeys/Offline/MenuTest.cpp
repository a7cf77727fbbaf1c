/*
 * Works through the settings, help and quit screens as a user would. Settings are changed in a
 * child process and read back in the parent, which starts the app on the same data folder, both on
 * the settings screen and at the table. The other test swipes through help and answers the quit
 * box twice.
 */
#include "Engine/Scene/Director.h"
#include "Library/GUI/Controls/Buttons/uiPushButton.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"
#include "OfflineJourney.h"

namespace {

using namespace support;

class Menu : public OfflineJourney {
protected:
    void Visit(const char* button, int scene) {
        player->Tap(button);
        player->WaitForScene(scene);
    }

    LONG MusicVolume() const { return player->Get<uiScrollBar>("KW_SCROLLBAR_MUSIC").GetScrollPos(); }
    bool IsChecked(const char* key) const { return player->Get<uiPushButton>(key).GetCheck() != 0; }

    // Does not return: the app cannot start twice in one process.
    [[noreturn]] void ChangeSettingsAndQuit(const std::filesystem::path& data) {
        player.emplace(TestAppOptions{.dataFolder = data});
        Visit("KW_BTN_SET", SCENE_SET);
        player->Tap("KW_BTN_ANIMATE");
        player->Tap("KW_BTN_QUAKE_ALARM");
        RECT bar;
        player->Get("KW_SCROLLBAR_MUSIC").GetWorldRectInScale(bar);
        const float y = (bar.top + bar.bottom) / 2.0F;
        // Starts 35% along the bar and ends at its left edge: a bar from 100 to 300 is dragged
        // from 170 to 100.
        player->Drag({bar.left + (bar.right - bar.left) * 0.35F, y}, {static_cast<float>(bar.left), y});
        // _Exit runs no destructors or exit handlers, so a setting survives only if it was written
        // before this point. The exit code tells the parent whether the volume reached 0.
        std::_Exit(MusicVolume() == 0 ? 0 : 1);
    }
};

TEST_F(Menu, SettingsSurviveARestart) {
    const TempFolder data;
    EXPECT_EXIT(ChangeSettingsAndQuit(data.Path()), testing::ExitedWithCode(0), "");

    player.emplace(TestAppOptions{.dataFolder = data.Path()});
    Visit("KW_BTN_SET", SCENE_SET);
    player->Photograph("settings");
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_FALSE(IsChecked("KW_BTN_ANIMATE"));
    EXPECT_TRUE(IsChecked("KW_BTN_QUAKE_ALARM"));

    Visit("KW_BTN_BACK", SCENE_MAINMENU);
    GoToOfflineTable(*player);
    player->Tap("KW_BTN_SET_INGAME");
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_FALSE(IsChecked("KW_BTN_ANIMATE"));
}

TEST_F(Menu, HelpLeadsBackAndEscapeAsksBeforeQuitting) {
    player.emplace();
    Visit("KW_BTN_HELP", SCENE_HELP);
    player->Photograph("help");
    const engine::Size picture = engine::Director::Get().PictureSize();
    for (int page = 1; page <= 4; ++page) {
        player->Drag({picture.width * 0.8F, picture.height / 2.0F}, {picture.width * 0.2F, picture.height / 2.0F});
        player->Step(2 * support::kFramesASecond);
        player->Photograph("help-" + std::to_string(page));
    }
    Visit("KW_BTN_BACK", SCENE_MAINMENU);

    // Button 1 keeps the game running, which the second pass checks first; button 0 then ends it.
    for (const int button : {1, 0}) {
        EXPECT_FALSE(player->HasEnded());
        player->Key(engine::key::kBack);
        ASSERT_TRUE(player->Box());
        EXPECT_EQ(player->Box()->text, "确定退出游戏?");
        player->Photograph("quit");
        player->AnswerBox(button);
        player->Step();
    }
    EXPECT_TRUE(player->HasEnded());
}

}  // namespace
