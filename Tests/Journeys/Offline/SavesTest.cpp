#include <unistd.h>

#include "Library/GUI/Controls/Buttons/uiPushButton.h"
#include "Lobby/Data/GameDataCache.h"
#include "OfflineJourney.h"
#include "Screens/Base/SaveNotice.h"
#include "Support/FullDisk.h"

namespace {

using namespace support;
namespace fs = std::filesystem;

class Saves : public OfflineJourney {
protected:
    bool IsChecked(const char* key) const { return player->Get<uiPushButton>(key).GetCheck() != 0; }

    // Answers it.
    void ExpectTheNotice() {
        ASSERT_TRUE(player->Box());
        EXPECT_EQ(player->Box()->title, save_notice::kTitle);
        EXPECT_EQ(player->Box()->text, save_notice::kText);
        player->AnswerBox(0);
        EXPECT_FALSE(player->Box());
    }
};

TEST_F(Saves, OnAFullDiskTheFirstSettingNotKeptSaysSoOnce) {
    player.emplace();
    player->Tap("KW_BTN_SET");
    player->WaitForScene(SCENE_SET);
    const bool animated = IsChecked("KW_BTN_ANIMATE");
    {
        const FullDisk full;
        player->Tap("KW_BTN_ANIMATE");
        ExpectTheNotice();
        // Neither the next setting nor the last login that the game-information reply writes says it again.
        player->Tap("KW_BTN_QUAKE_ALARM");
        GameDataCache::sharedCache()->cacheWebData("127.0.0.1:9|a|b|1.0|new|http://x|0|kw");
        player->Step(2);
        EXPECT_FALSE(player->Box());
    }
    // What was chosen holds until the game ends.
    EXPECT_NE(IsChecked("KW_BTN_ANIMATE"), animated);
    player->Tap("KW_BTN_BACK");
    player->WaitForScene(SCENE_MAINMENU);
    player->Tap("KW_BTN_SET");
    player->WaitForScene(SCENE_SET);
    EXPECT_NE(IsChecked("KW_BTN_ANIMATE"), animated);
    EXPECT_FALSE(player->Box());
}

// The data folder's parent is a file, so nothing can make or write it, as root too, where a folder's mode would not
// stop a write. A read-only mount or a folder of mode 0555 refuses the same writes.
TEST_F(Saves, AFolderThatCannotBeWrittenStartsSaysSoOverTheMenuAndPlaysOffline) {
    const TempFolder home;
    const fs::path data = home.Write("file", "") / "data";
    player.emplace(TestAppOptions{.dataFolder = data});
    player->Step();
    EXPECT_EQ(player->Scene(), SCENE_MAINMENU);
    player->Photograph("save-notice");
    ExpectTheNotice();

    player->Tap("KW_BTN_SET");
    player->WaitForScene(SCENE_SET);
    player->Tap("KW_BTN_ANIMATE");
    player->Tap("KW_BTN_BACK");
    player->WaitForScene(SCENE_MAINMENU);
    GoToOfflineTable(*player);
    player->Tap("KW_BTN_START_GAME");
    PlayToTheResult(*player);
    player->Settle();
    EXPECT_TRUE(player->Sees(kResultPanel));
    EXPECT_FALSE(player->Box());
    EXPECT_FALSE(fs::exists(data));
}

}  // namespace
