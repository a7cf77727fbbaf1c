#include "Lobby/Data/DataAcq.h"
#include "Screens/MainMenu/Announcement.h"
#include "Screens/ScreenStage.h"

namespace {

TEST(Announcement, IsCutIntoHeadInfoAndEnd) {
    const std::pair<std::string_view, std::vector<MainAnInfo>> cases[] = {
        {"XYZA#B;C&D|,,|E", {{"A", "B\n C", "D"}, {"", "E", ""}}},
        {"XYZ|,,|A#B|,,||,,|", {{"A", "B", ""}}},
        {"XYZA|B|,,|C", {{"", "A|B|,,|C", ""}}},
        {"XYZA&B#C", {{"A&B", "C", ""}}},
        {"XYZA&B#C&D;#&", {{"A&B", "C", "D;#&"}}},
        {"XYZA&B", {{"", "A&B", ""}}},
        {"XYZ", {}},
        {"X", {}},
    };
    for (const auto& [reply, entries] : cases) EXPECT_EQ(SplitAnnouncement(reply), entries) << reply;
}

class MainMenu : public ScreenStage {
protected:
    void TypeInto(const std::string& edit, const std::string& text) {
        Tap(edit);
        app->Type(text);
    }
};

TEST_F(MainMenu, OnlyANewAnnouncementOpensByItself) {
    const GUI& panel = Get("KW_GUI_ANNOUNCE_BACK");
    lobby->GetAnnounce()->OnRespAnnounce(false, "XYZ旧#闻");
    app->Step(kSettleFrames);
    EXPECT_FALSE(panel.IsRender());

    lobby->GetAnnounce()->OnRespAnnounce(true, "XYZ新#闻");
    app->Step(kSettleFrames);
    EXPECT_TRUE(panel.IsRender());
    EXPECT_NEAR(panel.GetScaleX(), 1, 0.001);

    Tap("KW_BTN_ANNOUNCE_CLOSE");
    EXPECT_FALSE(panel.IsRender());
    Tap("KW_BTN_ANNOUNCE");
    EXPECT_TRUE(panel.IsRender());
}

TEST_F(MainMenu, ALoginWithoutAPasswordOnlyShakesTheForm) {
    Tap("KW_BTN_CHANGE_USER");
    const GUI& form = Get("KW_GUI_EDIT_BACK");
    const POINT home = form.GetStartPos();
    TypeInto("KW_EDIT_USERNAME", "ann");
    Get("KW_BTN_LOGIN_TARLO").SendChildCommand(UICMD_BUTTON_CLICK, TRUE);
    EXPECT_TRUE(app->StepUntil([&] { return form.GetStartPosX() == home.x + 12; }, kSettleFrames));
    app->Step(kSettleFrames);
    EXPECT_EQ(form.GetStartPos(), home);
    EXPECT_TRUE(form.IsRender());
    EXPECT_TRUE(lobby->requests.empty());
}

TEST_F(MainMenu, TheOnlineButtonRepeatsTheLoginAsItWasTyped) {
    Tap("KW_BTN_CHANGE_USER");
    TypeInto("KW_EDIT_USERNAME", "ann");
    TypeInto("KW_EDIT_PASSWORD", "secret");
    Tap("KW_BTN_LOGIN_TARLO");
    lobby->user.name = "Ann as the lobby knows her";
    ASSERT_NE(lobby->GetLogin(), nullptr);
    lobby->GetLogin()->OnRespLogin(LOGINRESP_OK, "");
    app->Step();
    Tap("KW_BTN_BACK");
    Tap("KW_BTN_ONLINE");
    EXPECT_EQ(lobby->requests, std::vector<std::string>(2, "login ann:secret"));
}

TEST_F(MainMenu, HelpCountsAPageOnlyWhenItHasBeenTurned) {
    Tap("KW_BTN_HELP");
    const auto turnsAfterDrag = [&](float distance) {
        app->Drag({800, 320}, {800 - distance, 320}, 30);
        app->Step(2 * kSettleFrames);
        return DataAcq::get_dataacq(2, 2);
    };
    EXPECT_EQ(turnsAfterDrag(-60), 0);
    EXPECT_EQ(turnsAfterDrag(600), 1);
}

}  // namespace
