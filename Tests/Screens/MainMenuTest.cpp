#include "Library/GUI/Controls/Lists/uiListBox.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"
#include "Library/GUI/Text/uiEditCtrl.h"
#include "Lobby/Data/DataAcq.h"
#include "Platform/ServiceSettings.h"
#include "Screens/Account/CurrentUser.h"
#include "Screens/Account/StoredLogins.h"
#include "Screens/Account/StoredValues.h"
#include "Screens/MainMenu/Announcement.h"
#include "Screens/ScreenStage.h"

namespace {

// The first three characters are dropped, and a shorter reply gives no entries. In the first case
// "A#B;C&D" splits at # into the head "A" and the rest, then at & into the info and the end "D",
// while the semicolon becomes a line break and a space. Without a # the whole entry is info, even
// with an & in it. An & before the # belongs to the head, and after the first & that follows the #
// nothing more is split. Empty entries vanish.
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
    // Typed text goes to the app and not to a named control, so the tap that selects the edit must
    // come first.
    void TypeInto(const std::string& edit, const std::string& text) {
        Tap(edit);
        app->Type(text);
    }
};

// The flag passed with the reply decides whether the panel opens by itself. The button opens it in
// either case, and at rest the panel has its full scale.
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
    // The form is 12 units off its home only for part of the shake, so frames are stepped until
    // that moment is seen. After settling it must be back exactly, with no request sent.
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
    // The lobby's own name for the user differs from what was typed. The second login must send
    // the typed name and password, so both requests are equal.
    lobby->user.name = "Ann as the lobby knows her";
    ASSERT_NE(lobby->GetLogin(), nullptr);
    lobby->GetLogin()->OnRespLogin(LOGINRESP_OK, "");
    app->Step();
    Tap("KW_BTN_BACK");
    Tap("KW_BTN_ONLINE");
    EXPECT_EQ(lobby->requests, std::vector<std::string>(2, "login ann:secret"));
}

TEST_F(MainMenu, EachPlatformListsItsOwnNamesToChooseOrForget) {
    for (const std::string name : {"ann", "bob"}) {
        logins::SaveAttempt({name, name + "'s secret"});
        logins::SaveListName(ILobby::USERTYPE_RUSK);
        logins::SaveDataUser(ILobby::USERTYPE_RUSK);
    }
    // The menu was already open when the names were stored. Leaving it and coming back makes it
    // open with them.
    Walk({SCENE_MAINMENU, SCENE_REGISTER, SCENE_MAINMENU});
    const auto& list = Get<uiListBox>("KW_LIST_BOX_USER");
    Tap("KW_BTN_CHANGE_USER");
    Tap("KW_BTN_USER_LIST");
    EXPECT_EQ(list.GetItem(0), nullptr);

    Tap("KW_BTN_RUSK");
    EXPECT_TRUE(Get("KW_GUI_RUSK_LOGO").IsRender());
    EXPECT_FALSE(Get("KW_GUI_TARLO_LOGO").IsRender());
    ASSERT_NE(list.GetItem(1), nullptr);
    // The delete button belongs to an opened item, hence the two taps. Removing ann from slot 0
    // moves bob up, so slot 1 is empty and the next tap on item 0 chooses bob.
    Tap(*list.GetItem(0)->GetOpenButton());
    Tap(*list.GetItem(0)->GetDeleteButton());
    EXPECT_EQ(logins::ListName(ILobby::USERTYPE_RUSK, 1), std::nullopt);

    Tap(*list.GetItem(0));
    EXPECT_FALSE(list.IsRender());
    // The same login button serves the platform chosen last, so the request goes out with that
    // user type.
    Tap("KW_BTN_LOGIN_TARLO");
    EXPECT_EQ(lobby->requests, std::vector<std::string>{"login bob:bob's secret"});
    EXPECT_EQ(lobby->userType, ILobby::USERTYPE_RUSK);
}

TEST_F(MainMenu, ChoosingTheLastPlatformAgainKeepsATypedPassword) {
    currentuser::Become(ILobby::USERTYPE_TARLO, "ann");
    Walk({SCENE_MAINMENU, SCENE_REGISTER, SCENE_MAINMENU});
    const auto& name = Get<uiEditCtrl>("KW_EDIT_USERNAME");
    const auto& password = Get<uiEditCtrl>("KW_EDIT_PASSWORD");
    Tap("KW_BTN_CHANGE_USER");
    TypeInto("KW_EDIT_PASSWORD", "typed");
    // This platform is already the chosen one, so the tap must not reload the form over the typed
    // password. Switching to the other, which has no last user, empties both edits.
    Tap("KW_BTN_TARLO");
    EXPECT_STREQ(name.GetText(), "ann");
    EXPECT_STREQ(password.GetText(), "typed");

    Tap("KW_BTN_RUSK");
    EXPECT_STREQ(name.GetText(), "");
    EXPECT_STREQ(password.GetText(), "");
}

TEST_F(MainMenu, RegistrationCanBeAWebPageInsideOrOutsideTheGame) {
    const std::string url = "http://127.0.0.1/join";
    platform::Settings().registerUrl = url;
    // In this mode the page opens while the menu stays the running scene. In the mode set further
    // down the game shows a screen of its own with the native form hidden.
    platform::Settings().registerMode = 2;
    Tap("KW_BTN_CHANGE_USER");
    Tap("KW_BTN_REGISTER");
    EXPECT_EQ(Screen().GetSceneID(), SCENE_MAINMENU);

    platform::Settings().registerMode = 1;
    Tap("KW_BTN_REGISTER");
    EXPECT_FALSE(Get("KW_GUI_REGISTER_BACK").IsRender());
    Tap("KW_BTN_REFRESH");
    // One page for the first mode, one on entering the register screen and one for the refresh.
    EXPECT_EQ(app->pages, std::vector(3, url));
    Tap("KW_BTN_BACK");
    EXPECT_EQ(Screen().GetSceneID(), SCENE_MAINMENU);
}

TEST_F(MainMenu, SavingPowerKeepsTheVolumesUntilABarIsMoved) {
    Tap("KW_BTN_SET");
    const auto& music = Get<uiScrollBar>("KW_SCROLLBAR_MUSIC");
    // The first tap turns saving on and drops the bar to 0, the second brings back the earlier 33,
    // and the third mutes again, so the volume has to be remembered apart from the bar.
    for (const LONG position : {0, 33, 0}) {
        Tap("KW_BTN_LESS_ELEC");
        EXPECT_EQ(music.GetScrollPos(), position);
    }
    // A tap on the middle of the bar moves it off zero and also ends the saving mode, as the
    // stored 0 shows.
    Tap(music);
    EXPECT_EQ(stored::Number("KW_DATA_LESS_ELEC"), 0);
    EXPECT_GT(music.GetScrollPos(), 0);
}

TEST_F(MainMenu, HelpCountsAPageOnlyWhenItHasBeenTurned) {
    Tap("KW_BTN_HELP");
    const auto turnsAfterDrag = [&](float distance) {
        app->Drag({800, 320}, {800 - distance, 320}, 30);
        app->Step(2 * kSettleFrames);
        return DataAcq::get_dataacq(2, 2);
    };
    // A negative distance drags to the right, from 800 to 860, which turns no page here. The drag
    // to the left from 800 to 200 does, and the total of 1 shows that the first drag was not
    // counted late.
    EXPECT_EQ(turnsAfterDrag(-60), 0);
    EXPECT_EQ(turnsAfterDrag(600), 1);
}

}  // namespace
