// The table host: its players, its link, its timers and its panels.
#include "Library/DRQ/Table/uiClock.h"
#include "Library/GUI/Controls/Buttons/uiPushButton.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"
#include "Lobby/Body.h"
#include "Lobby/Data/DataAcq.h"
#include "TableClient/TableStage.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using Players = TableStage;
using Link = TableStage;
using Panels = TableStage;

constexpr int kToClient = 11200;

msgMessageBox HintOf(std::string_view text) {
    msgMessageBox box{.method = msgMessageBox::kDialog};
    platform::CopyText(box.text, text);
    return box;
}

TEST_F(Players, NobodyIsKnownBeforeTheUserOrAfterHeHasLeft) {
    OpenOnline();
    Receive(PlayerAt(kLeft));
    // Data about a neighbour is ignored until the user's own has come, which is why it is sent
    // again below.
    EXPECT_EQ(window->FindUserPtr(UserAt(kLeft)), nullptr);

    Receive(PlayerAt(kMe), PlayerAt(kLeft), About<msgPlayerEnter>(kLeft));
    EXPECT_TRUE(Sees("KW_PLAYER_FACE_1") && Sees("KW_PLAYER_FACE_0"));
    EXPECT_FALSE(Sees("KW_PLAYER_FACE_2"));
    EXPECT_EQ(Text("KW_PLAYER_NAME_0"), "P1");

    // When the user himself leaves, the others must go from the screen and from the list too.
    Receive(About<msgPlayerLeave>(kMe));
    EXPECT_FALSE(Sees("KW_PLAYER_FACE_1") || Sees("KW_PLAYER_FACE_0") || Sees("KW_PLAYER_NAME_0"));
    EXPECT_EQ(window->FindUserPtr(UserAt(kLeft)), nullptr);
}

TEST_F(Players, ScoresKeepAllTheirBits) {
    Sit();
    msgPlayerData rich = PlayerAt(kMe);
    // More than 32 bits hold: cut down to them, it would read 705032704.
    rich.playTypeScore = 5'000'000'000;
    Receive(rich);
    EXPECT_EQ(Text("KW_PLAYER_SCORE_1"), "积分:5000000000");
    EXPECT_EQ(Stored("KW_DATA_CUR_SCORE"), "5000000000");
    Tap("KW_PLAYER_FACE_1");
    Wait(1);
    EXPECT_THAT(Text("KW_PF_TEXT_SCORE"), testing::HasSubstr("5000000000"));
}

TEST_F(Players, RatesLeaveOutEscapesAndTitlesFollowTheirLimits) {
    const RefPtr<PlayerLibrary> player(new PlayerLibrary);
    // Without any games the rate is 0, not the result of a division by zero.
    EXPECT_EQ(player->GetWinPro(), 0);
    const msgPlayerData data{.ptNumberId = "77", .gameRich = 100, .gameScore = 101, .win = 3, .lose = 1, .escape = 1};
    player->Set(&data);
    // Wins and losses are shares of the four games played out, 3/4 and 1/4. The escape is a share
    // of all five, 1/5.
    EXPECT_FLOAT_EQ(player->GetWinPro(), 0.75F);
    EXPECT_FLOAT_EQ(player->GetLosePro(), 0.25F);
    EXPECT_FLOAT_EQ(player->GetEscapePro(), 0.2F);

    // A title holds up to and including its limit: 100 is past "poor" and still "fair", while 101
    // is past the last limit and takes the top title. The maps are static, so all players share
    // them.
    PlayerLibrary::ms_mapRichTitle = PlayerLibrary::ms_mapScoreTitle = {{1, {10, "poor"}}, {2, {100, "fair"}}};
    PlayerLibrary::ms_strMaxScoreTitle = "top";
    EXPECT_STREQ(player->GetTitleMoney(), "fair");
    EXPECT_STREQ(player->GetTitleScore(), "top");
}

TEST_F(Players, ALookerComesAndGoesWithoutTouchingTheSeatHeWatches) {
    StartPlay("345", kLeft);
    // The lowest id, which a search by seat meets first.
    msgPlayerData looker = About(-1, PlayerAt(kLeft));
    looker.state = USER_STATE_LOOKER;
    // Differs from the seated player's 1000, so a mix-up of the two would show in the score below.
    looker.playTypeScore = 5;
    Receive(looker, About<msgPlayerEnter>(-1));
    GCFW::UserId seated = 0;
    ASSERT_TRUE(window->GetPlayingUserIDBySeat(kLeft, seated));
    EXPECT_EQ(seated, UserAt(kLeft));

    Receive(About<msgPlayerLeave>(-1));
    EXPECT_EQ(Text("KW_PLAYER_SCORE_0"), "积分:1000");
    EXPECT_TRUE(Sees("KW_PLAYER_FACE_0"));
    EXPECT_EQ(Row(kHand), "345");
}

TEST_F(Players, TheStartTimerRunsOnTheClockOfTheLastOneNotReady) {
    Sit();
    Receive(About(kLeft, msgPlayerDataEx{.playState = PLAYER_STATE_READY}),
            About(kRight, msgPlayerTimer{.seconds = 3}));
    EXPECT_TRUE(Sees("KW_PLAYER_READY_0"));
    // Half of the three seconds. One whole second has gone, so the clock shows 2.
    Wait(1.5);
    EXPECT_EQ(Digits(*Get<uiClock>("KW_PLAYER_CLOCK_2").GetRightNum()), "2");
    EXPECT_FALSE(Sees("KW_PLAYER_CLOCK_0") || Sees("KW_PLAYER_READY_2"));
}

TEST_F(Link, TheStartButtonsSendTheirRequestsAndGoWhenTheGameStarts) {
    Sit();
    Receive(msgShowBtn{.buttons = msgShowBtn::kStart});
    Tap("KW_BTN_CHANGE_SEAT");
    EXPECT_EQ(seatChanges, 1);
    Tap("KW_BTN_START_GAME");
    const auto ready = TakeSent<msgPlayerStart>();
    ASSERT_EQ(ready.size(), 1U);
    // The request carries the id in two parts, which must join to the user's own.
    EXPECT_EQ(GCFW::MAKEUSERID(ready[0].brandId, ready[0].numberId), UserAt(kMe));

    Receive(msgStarted{});
    EXPECT_FALSE(Sees("KW_BTN_START_GAME") || Sees("KW_BTN_CHANGE_SEAT"));
}

TEST_F(Link, TableMessagesAreUnwrappedUnlessTheirLengthLies) {
    Sit();
    // Wraps a one-byte message: its id, the length that it claims, then the byte itself. The
    // answer is whether the button shows, so the refused cases must come first; after one success
    // it would stay true.
    const auto deliver = [&](int command, int claimedLength) {
        std::string body = Body().U16(FWXY_SHOWBTN).U16(claimedLength).U8(msgShowBtn::kStart).bytes;
        window->Recv(command, body.data(), static_cast<int>(body.size()));
        return Sees("KW_BTN_START_GAME");
    };
    EXPECT_FALSE(deliver(999, 1));
    // One byte follows, so each of these lengths is wrong. As 16 bits, -1 becomes 65535.
    for (const int length : {2, 3073, -1}) EXPECT_FALSE(deliver(kToClient, length)) << length;
    EXPECT_TRUE(deliver(kToClient, 1));
}

TEST_F(Link, ARawConnectionShakesHandsAndJoinsItsFrames) {
    Sit();
    window->OnSocketConnect(nullptr, 0);
    EXPECT_EQ(window->GetLinkStep(), LINK_STEP_ENCRYPTVER);
    // Connecting sends one frame by itself, before any table message.
    EXPECT_EQ(frames.size(), 1U);

    const std::string frame = Frame(kToClient, Body().U16(FWXY_SHOWBTN).U16(1).U8(msgShowBtn::kStart).bytes);
    // Five bytes are less than the frame, so they must be kept until the rest arrives and then be
    // read together with it.
    window->onDataArrived(std::span(frame).first(5));
    EXPECT_FALSE(Sees("KW_BTN_START_GAME"));
    window->onDataArrived(std::span(frame).subspan(5));
    EXPECT_TRUE(Sees("KW_BTN_START_GAME"));

    Receive(msgStarted{});
    // Leaving is refused from the start of the game until its end is told.
    EXPECT_FALSE(window->ExitClient());
    Receive(msgEnding{});
    EXPECT_TRUE(window->ExitClient());
}

TEST_F(Link, AnOnlineTableIgnoresTheConsole) {
    Sit();
    const auto packet = wire::Encode(msgShowBtn{.buttons = msgShowBtn::kStart});
    // The answer is 1 although the message has no effect, so the button is what tells.
    EXPECT_EQ(window->SendMsg(FWXY_SHOWBTN, packet.data(), static_cast<int>(packet.size())), 1);
    EXPECT_FALSE(Sees("KW_BTN_START_GAME"));
}

TEST_F(Link, ALostLinkIsToldAndCountsDownToTheRoomOnce) {
    Sit();
    window->OnLinkStatus(MainWnd::LINK_STATUS_CLOSED);
    // The countdown shows 10 here, after 1.5 seconds, and 1 after 10.5. The last wait runs well
    // past its end, to 14.5, so a second switch to the room would be caught.
    Wait(1.5);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->text, "与游戏服务器连接断开！");
    EXPECT_TRUE(Sees("KW_MSGBOX_MAIN"));
    EXPECT_EQ(Text("KW_TEXT_MAIN"), "自动关闭倒计时，剩余10秒");
    Wait(9);
    EXPECT_EQ(Text("KW_TEXT_MAIN"), "自动关闭倒计时，剩余1秒");
    EXPECT_THAT(switches, IsEmpty());
    Wait(4);
    EXPECT_THAT(switches, ElementsAre(Pair(SCENE_GAME_ONLINE, SCENE_ROOM)));
}

TEST_F(Link, LeavingARunningOnlineGameMustBeConfirmed) {
    StartPlay("345", kLeft);
    Tap("KW_BACKLOGIN");
    Wait(1);
    Tap("KW_MESSAGE_BOX_CANCEL");
    Wait(1);
    // Cancel closes the question and stays at the table. The second round shows that it can be
    // asked again and that OK leaves.
    EXPECT_FALSE(Sees("GameMessageBox"));
    EXPECT_THAT(switches, IsEmpty());

    Tap("KW_BACKLOGIN");
    Wait(1);
    Tap("KW_MESSAGE_BOX_OK");
    EXPECT_THAT(switches, ElementsAre(Pair(SCENE_GAME_ONLINE, SCENE_ROOM)));
}

TEST(GameTimer, CountsDownOnceASecondAndStops) {
    struct Window : MainWnd {
        BOOL OnGameTickTimer(UINT id, UINT& count) override {
            // Noted before the base class handles the tick, so the list holds the count as it was
            // on entry.
            ticks.emplace_back(id, count);
            return MainWnd::OnGameTickTimer(id, count);
        }
        std::vector<std::pair<UINT, UINT>> ticks;
    };
    // Declared before the window, so it is in place when the window first needs the time and goes
    // after it.
    support::TestClock clock;
    Window window;
    window.SetGameTimer(1, 3);
    window.SetGameTimer(2, 9);
    for (int half = 1; half <= 10; ++half) {
        clock.Advance(std::chrono::milliseconds(500));
        window.OnUpdate(0);
        // By now each timer has ticked once. A count of 0 stops the second one, so its 9 is never
        // followed by an 8. The first goes 3, 2, 1 and then stays silent for the remaining
        // updates.
        if (half == 3) window.SetGameTimer(2, 0);
    }
    EXPECT_THAT(window.ticks, ElementsAre(Pair(1, 3), Pair(2, 9), Pair(1, 2), Pair(1, 1)));
}

TEST_F(Panels, AHintSlidesInAndOutEvenAfterASecondEntry) {
    Sit();
    // Leaves and enters once more, so that anything set up twice on entry would disturb the slide.
    window->OnExit();
    window->OnEnter();
    const GUI& hint = Get("KW_GUI_DIALOG_HINT");
    const auto isOnScreen = [&] { return hint.GetWorldPosY() >= 0; };
    Receive(HintOf("first"));
    Wait(4);
    EXPECT_TRUE(isOnScreen());

    // The first one's time is up while the second is being read.
    Receive(HintOf("second"));
    // Eight seconds after the first hint but four after the second, which must have its own full
    // time. Three more seconds end it.
    Wait(4);
    EXPECT_TRUE(isOnScreen());
    EXPECT_EQ(Text("KW_TEXT_DIALOG_HINT"), "second");
    Wait(3);
    // Fully above the top edge: a hint 60 high must be at -60 or higher up.
    EXPECT_LE(hint.GetWorldPosY(), -hint.GetGuiH());
}

TEST_F(Panels, OnlyAVolumeBarEndsPowerSavingAndThatIsStored) {
    Sit();
    Tap("KW_BTN_SET_INGAME");
    Tap("KW_BTN_LESS_ELEC");
    EXPECT_EQ(engine::audio::EffectsVolume(), 0);
    // The robot's bar reports a release too, but it is no volume bar, so power saving stays on.
    Report("ScrollBarRobot", UICMD_HSCROLL, 40, uiScrollBar::kThumbReleased);
    EXPECT_EQ(Get<uiPushButton>("KW_BTN_LESS_ELEC").GetCheck(), 1);
    EXPECT_EQ(Stored("KW_DATA_LESS_ELEC"), "1");

    Get<uiScrollBar>("KW_SCROLLBAR_EFFECT").SetScrollPos(50);
    // A changed position without a release must neither store the volume nor end power saving, so
    // the stored value is still 100.
    Report("KW_SCROLLBAR_EFFECT", UICMD_HSCROLL, 50, uiScrollBar::kPositionChanged);
    EXPECT_EQ(Stored("KW_DATA_EFFECT"), "100");
    Report("KW_SCROLLBAR_EFFECT", UICMD_HSCROLL, 50, uiScrollBar::kThumbReleased);
    // Entering again shows that the end of power saving and the volume of one half come back from
    // what was stored.
    window->OnEnter();
    EXPECT_EQ(Get<uiPushButton>("KW_BTN_LESS_ELEC").GetCheck(), 0);
    EXPECT_FLOAT_EQ(engine::audio::EffectsVolume(), 0.5F);
}

TEST_F(Panels, TheSettingsLockTheHandUntilATouchBesideThem) {
    Lead("345");
    Tap("KW_BTN_SET_INGAME");
    EXPECT_FALSE(Get(kHand).IsCapture());
    Get<uiScrollBar>("KW_SCROLLBAR_EFFECT").SetScrollPos(50);
    Report("KW_SCROLLBAR_EFFECT", UICMD_HSCROLL, 50, uiScrollBar::kThumbReleased);
    // Uses two controls of the panel itself, which must not count as a touch beside it.
    Tap("KW_BTN_ANIMATE");
    EXPECT_TRUE(Sees("KW_GUI_SET_INGAME"));

    Tap(engine::Vec2{150, 420});
    EXPECT_FALSE(Sees("KW_GUI_SET_INGAME"));
    // Closing the panel gives the hand its touches back.
    EXPECT_TRUE(Get(kHand).IsCapture());
    EXPECT_EQ(DataAcq::get_dataacq(9, 3), 1);
}

TEST_F(Panels, AFurtherWindowIsReachedByItsNameOrWhenTheFrameLacksTheControl) {
    Sit();
    assets.Write("more.xml", "<Root><GUI Type='Gui' Key='MORE'><GUI Type='Gui' Key='EXTRA'/></GUI></Root>");
    ASSERT_NE(window->CreateCfgWnd("more", "more.xml", "MORE"), nullptr);
    const GUI* extra = window->GetCfgGui("more", "EXTRA");
    ASSERT_NE(extra, nullptr);
    // A window named outright is the only one searched, so the frame does not find EXTRA.
    // SetRender below names no window and goes on to the further ones, and it answers false when
    // none has the key.
    EXPECT_EQ(window->GetCfgGui("GV", "EXTRA"), nullptr);

    EXPECT_TRUE(window->SetRender("EXTRA", FALSE));
    EXPECT_FALSE(extra->IsRender());
    EXPECT_FALSE(window->SetRender("NOWHERE", FALSE));
}

}  // namespace
