// From the main menu to the site screen.
#include <fstream>

#include "Library/GUI/Text/uiTextBase.h"
#include "OnlineJourney.h"
#include "Screens/Account/StoredLogins.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Account : public OnlineJourney {
protected:
    void BackToMenu() {
        player->Tap("KW_BTN_BACK");
        player->WaitForScene(SCENE_MAINMENU);
    }

    // The way to the form leads through the login panel, which holds the register button.
    void OpenRegisterForm() {
        OpenLoginPanel();
        player->Tap("KW_BTN_REGISTER");
        player->WaitForScene(SCENE_REGISTER);
    }

    // The form rises while it is typed in.
    void FillForm(const std::string& key, const std::string& text) {
        player->Fill(key, text);
        player->Settle();
    }

    // The log and each regular file under the data folder are searched for the password's plain
    // bytes. It should be an unusual one, since a common word could turn up there by chance.
    void ExpectNowhereInTheClear(const std::string& password) {
        EXPECT_FALSE(player->log.Contains(password));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(player->DataFolder())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            // The whole file goes into one string, so line breaks and zero bytes do not end the
            // search early.
            EXPECT_THAT(std::string(std::istreambuf_iterator(file), {}), testing::Not(HasSubstr(password)));
        }
    }
};

}  // namespace

TEST_F(Account, TheMenuOffersTheUpdateAndShowsTheAnnouncement) {
    // The peer is told before the launch, so the app's first question already gets this answer.
    peer.Tell("update 1");
    // Launch is used instead of Start, because Start would close the announcement that this test
    // has to see.
    Launch();
    // The box and the announcement may come in either order, so the wait is for both.
    player->WaitFor("both", [&] { return player->Box() && player->ReadsAnywhere("每天登录可领取500开心豆"); });
    player->Settle();
    player->Photograph("online-update");
    AnswerBox("v9.9更新内容 新增周末比赛场");
    EXPECT_THAT(player->pages, ElementsAre(peer.Url("/page/download")));
    player->Photograph("online-announcement");
    player->Tap("KW_BTN_ANNOUNCE_CLOSE");
    ExpectMenuOrSiteTakesTouches();
}

TEST_F(Account, AGuestSeesTheRoomsWithTheirCounts) {
    Start();
    LogInAsGuest();
    player->WaitFor("the counts", [&] { return player->ReadsAnywhere("(186 人)"); });
    EXPECT_TRUE(player->ReadsAnywhere("新手场"));
    EXPECT_FALSE(player->ReadsAnywhere("别的游戏"));
    player->Photograph("online-site");

    // A minute of frames goes by on the site screen, and by then the counts must have been asked
    // for at least twice in all.
    player->Step(60 * support::kFramesASecond);
    WaitForRequest("counts", 2);
}

TEST_F(Account, ALoginIsRememberedAfterARestart) {
    // The folder belongs to the test and not to either run, so the second run finds what the first
    // one wrote.
    const support::TempFolder data;
    // This runs in the child process of ASSERT_EXIT. _Exit skips destructors and TearDown, so the
    // login must be on disk by then. A failed expectation in the child reaches the parent only
    // through the exit code: 0 when none failed, 1 otherwise.
    const auto firstRun = [&] {
        Start({.dataFolder = data.Path()});
        LogInWithAccount();
        ExpectNowhereInTheClear(peer.kPassword);
        std::_Exit(HasFailure());
    };
    ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

    // The parent process never typed the login, so the name can only come from the folder.
    Start({.dataFolder = data.Path()});
    EXPECT_EQ(player->Reads("KW_TEXT_NAME"), peer.kUser);
    player->Tap("KW_BTN_ONLINE");
    ArriveAtSite();
    EXPECT_EQ(peer.Ask().user, peer.kUser);
    EXPECT_THAT(logins::SavedLogins(4), ElementsAre(logins::Login{peer.kUser, peer.kPassword}));
}

TEST_F(Account, ALoginWithRememberingOffForgetsThePassword) {
    Start();
    LogInWithAccount();
    BackToMenu();
    OpenLoginPanel();
    player->Photograph("online-login");
    // The first login was saved with its password. Turning remembering off must therefore erase a
    // stored password, and not merely skip storing a new one.
    player->Tap("KW_BTN_SAVE_KEY");
    player->Tap("KW_BTN_LOGIN_TARLO");
    ArriveAtSite();
    EXPECT_THAT(logins::SavedLogins(4), ElementsAre(logins::Login{peer.kUser, ""}));

    BackToMenu();
    player->Tap("KW_BTN_ONLINE");
    player->Settle();
    // With no password kept, the online button leads to the login form, where the name is still
    // filled in.
    EXPECT_EQ(player->Reads("KW_EDIT_USERNAME"), peer.kUser);
    EXPECT_EQ(player->Reads("KW_EDIT_PASSWORD"), "");
}

TEST_F(Account, EveryFailedLoginEndsInAMessageAndAUsableMenu) {
    Start();
    OpenLoginPanel();
    TypeLogin(peer.kUser, "a wrong one");
    player->Tap("KW_BTN_LOGIN_TARLO");
    AnswerBox("请核对您的输入后重试。");

    // Each row holds an order to the peer and the message it must lead to. The test takes no order
    // back between rows, so moving a row may change what a later one meets.
    const std::pair<const char*, const char*> cases[] = {
        {"on 10119 drop", "无法连接网络"}, {"on 10115 refuse", "您的游戏版本太旧"}, {"shut", "无法连接网络"}};
    for (const auto& [command, message] : cases) {
        SCOPED_TRACE(command);
        player->WaitForScene(SCENE_MAINMENU);
        peer.Tell(command);
        player->Tap("KW_BTN_ONLINE");
        AnswerBox(message);
        player->WaitForScene(SCENE_MAINMENU);
        ExpectMenuOrSiteTakesTouches();
    }
}

TEST_F(Account, ALoginThatHangsCanBeCancelled) {
    Start();
    peer.Tell("on 10101 stall");
    player->Tap("KW_BTN_ONLINE");
    // The request must have reached the peer, so that the cancel meets a login that is really
    // under way.
    WaitForRequest("10101");
    player->Settle();
    player->Photograph("online-logging-in");
    player->Tap("KW_BTN_LOGINING_CANCEL");
    player->WaitForScene(SCENE_MAINMENU);

    peer.Tell("on 10101 serve");
    // A cancelled login must not stand in the way of a new one.
    LogInAsGuest();
}

TEST_F(Account, ANewAccountIsRegisteredAndLoggedIn) {
    Start();
    OpenRegisterForm();
    // The first name starts with an underscore, and the second has six Chinese characters where
    // five are the most. Tapping the password field takes the focus from the name, and the
    // complaint follows.
    for (const auto& [name, message] :
         {std::pair{"_a", "第一位不得为下划线"}, {"一二三四五六", "超过5个中文或10个字符"}}) {
        FillForm("KW_EDIT_REGISTER_NAME", name);
        player->Tap("KW_EDIT_REGISTER_PASSWORD");
        AnswerBox(message);
        player->Settle();
    }
    // Both names are refused by the game itself, without asking the server.
    EXPECT_EQ(peer.Ask().Count("checkname"), 0);

    // Five Chinese characters are the longest name allowed.
    FillForm("KW_EDIT_REGISTER_NAME", "一二三四五");
    // The characters & and = separate fields in URL-encoded data, where this password would be cut
    // to q7 if it were not escaped.
    FillForm("KW_EDIT_REGISTER_PASSWORD", "q7&z=9");
    player->WaitFor("KW_REGISTER_NAME_ENABLE");
    FillForm("KW_EDIT_REGISTER_REPASSWORD", "q7&z=9");
    player->Photograph("online-register");
    player->Tap("KW_BTN_REGISTER_OK");
    AnswerBox("注册成功");
    ArriveAtSite();
    EXPECT_EQ(peer.Ask().user, "一二三四五");
    EXPECT_EQ(player->Reads("KW_TEXT_NAME"), "一二三四五");
    ExpectNowhereInTheClear("q7&z=9");

    player->Tap("KW_BTN_DAILY_PRESENT");
    AnswerBox("领取成功");
}

// A phone lifts the form above its keyboard. Here the form stands where the lift takes it, so a field stays where it
// was seen.
TEST_F(Account, EachFieldTakesTheKeysWhereThePlayerSawIt) {
    Start();
    OpenRegisterForm();
    player->Settle();
    const std::pair<const char*, const char*> fields[] = {{"KW_EDIT_REGISTER_NAME", "ann"},
                                                          {"KW_EDIT_REGISTER_PASSWORD", "secret"},
                                                          {"KW_EDIT_REGISTER_REPASSWORD", "secret"}};
    // All the pixels are taken before the first tap. A form that moved on gaining focus would make
    // the second or third tap miss its field.
    std::vector<engine::Vec2> seen;
    for (const auto& [key, text] : fields) seen.push_back(player->PixelOf(player->Get(key)));
    for (std::size_t field = 0; field < std::size(fields); ++field) {
        const auto& [key, text] = fields[field];
        player->Tap(seen[field]);
        player->Settle();
        EXPECT_TRUE(player->Get(key).IsFocus()) << key;
        player->Type(text);
    }
    // The std::string makes this a comparison of characters and not of pointers.
    EXPECT_EQ(player->Get<uiTextBase>("KW_EDIT_REGISTER_PASSWORD").GetText(), std::string("secret"));
}

TEST_F(Account, AnUnansweredNameCheckLeavesNoIndicatorOverLaterScreens) {
    Start();
    OpenRegisterForm();
    peer.Tell("on checkname drop");
    FillForm("KW_EDIT_REGISTER_NAME", "ann");
    FillForm("KW_EDIT_REGISTER_PASSWORD", "secret");
    FillForm("KW_EDIT_REGISTER_REPASSWORD", "secret");
    // The indicator must be up at this point, or its absence later would prove nothing.
    ASSERT_TRUE(player->IsLoadingShown());
    player->Tap("KW_BTN_REGISTER_OK");
    // Button 1 leads back to the main menu, where button 0 goes on to the site.
    AnswerBox("注册成功", 1);
    player->WaitForScene(SCENE_MAINMENU);
    ExpectMenuOrSiteTakesTouches();
}

TEST_F(Account, AnIncompleteAccountIsFilledUpAndThenLoggedIn) {
    Start();
    OpenLoginPanel();
    TypeLogin(peer.kIncompleteUser, peer.kPassword);
    player->Tap("KW_BTN_LOGIN_TARLO");
    player->WaitForScene(SCENE_REGISTER);
    EXPECT_EQ(player->Reads("KW_TEXT_FILLUP_KELP"), peer.kIncompleteUser);
    player->Photograph("online-fill-up");

    peer.Tell("on fillup refuse");
    FillForm("KW_EDIT_FILLUP_NAME", "小红");
    player->Tap("KW_BTN_FILLUP_OK");
    AnswerBox("补填失败");
    peer.Tell("on fillup serve");
    player->Settle();
    // The nickname is not typed again: it must have outlived the refusal.
    player->Tap("KW_BTN_FILLUP_OK");
    ArriveAtSite();
    EXPECT_EQ(peer.Ask().nickname, "小红");
}
