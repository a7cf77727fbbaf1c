// What the table screen adds to the play: voices, effects, multiples and the result.
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"
#include "Platform/SysFunc.h"
#include "TableClient/TableStage.h"

using testcards::Cards;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;

namespace {

using Effects = TableStage;
using Result = TableStage;

// Each factor is 1, so the total is 1 too. The fields not named here keep their defaults, and a
// test raises just those it wants to see.
msgResult PlainResult() {
    return {.callPoint = 1, .bomb = 1, .rob = 1, .open = 1, .spring = 1, .antiSpring = 1, .specBase = 1, .valid = 1};
}

// The right player's calls have the prefix snd_w_, because PlayerAt gives that seat another sex
// than the rest. StartPlay begins a new game for each play and drops the older sounds. Contains is
// enough here, since a play may make other sounds beside its call; the pass at the end has one
// sound and no voice.
TEST_F(Effects, APlayIsCalledOutInItsPlayersVoice) {
    const std::pair<const char*, const char*> calls[] = {
        {"A", "14"},
        {"2", "2"},
        {"m", "15"},
        {"M", "16"},
        {"55", "55"},
        {"22", "22"},
        {"555", "sanzhang"},
        {"5553", "three_one"},
        {"55533", "three_two"},
        {"34567", "shunzi"},
        {"334455", "duiduishun"},
        {"333444", "sanshun"},
        {"33344456", "feiji"},
        {"555534", "four_two"},
        {"5555", "bomb"},
        {"mM", "huojian"},
    };
    for (const auto& [cards, call] : calls) {
        StartPlay("345", kRight);
        Receive(PlayOf(kRight, cards));
        EXPECT_THAT(TakeSounds(), Contains(std::string("snd_w_") + call)) << cards;
    }
    Receive(PlayOf(kLeft, ""));
    EXPECT_THAT(TakeSounds(), ElementsAre("snd_pass"));
}

// The second bomb arrives while the first one is still shaking the table. If the new shake took
// the shifted position for its home, the table would come to rest out of place.
TEST_F(Effects, TheTableComesHomeAfterABombOnABombAndStandsStillWithoutAnimations) {
    StartPlay("345", kRight);
    const GUI& table = Get("KW_TABLE");
    const POINT home = table.GetStartPos();
    const auto shakes = [&] { return StepUntil([&] { return table.GetStartPos() != home; }, 30); };
    Receive(PlayOf(kRight, "5555"));
    ASSERT_TRUE(shakes());
    Receive(PlayOf(kLeft, "6666"));
    Wait(1);
    EXPECT_EQ(table.GetStartPos(), home);

    SysFunc::SaveStringData("KW_DATA_ANIMATE", "0");
    StartPlay("345", kRight);
    Wait(3);
    Receive(PlayOf(kRight, "5555"));
    EXPECT_FALSE(Sees("AniCardType_2"));
    EXPECT_FALSE(shakes());
    // Switching animations off silences nothing: the bomb is still heard.
    EXPECT_THAT(TakeSounds(), Contains("snd_bomb"));
}

// Twenty-five steps of one hour pass through every hour of the day, including the changes from 9
// to 10 and from 23 to 0. Before ten the first digit is hidden, so 7 shows as a single figure,
// while 13 shows the first digit and frame 3 for the second.
TEST_F(Effects, TheFirstDigitOfTheHourComesAndGoes) {
    Sit();
    for (int hours = 0; hours < 25; ++hours) {
        clock.Advance(std::chrono::hours(1));
        Wait(1.1);
        int year, month, day, hour, minute, second;
        SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
        EXPECT_EQ(Sees("KW_TIME_HOUR_0"), hour > 9) << hour;
        EXPECT_EQ(Get("KW_TIME_HOUR_1").GetAniFrameFocus(), hour % 10);
    }
}

TEST_F(Effects, TheRobotSliderSendsALevelFromOneToTen) {
    Sit();
    // The pairs agree with position / 10 + 1, held at ten: 9 gives 1, 10 gives 2, 90 gives 10, and
    // 100 would give 11 without the limit.
    for (const auto& [position, level] : {std::pair{0, 1}, {9, 1}, {10, 2}, {90, 10}, {100, 10}}) {
        Report("ScrollBarRobot", UICMD_HSCROLL, position, uiScrollBar::kPositionChanged);
        EXPECT_THAT(TakeSent<msgRobotLevel>(), ElementsAre(Field(&msgRobotLevel::level, level))) << position;
    }
    EXPECT_EQ(Text("RobotText"), "Level  10");
}

TEST_F(Effects, TasksAndFortunesAreAnnouncedAndGoneInTheNextGame) {
    StartPlay("345", kMe);
    Receive(msgTaskData{.type = cardtype::kStraight}, msgXiaoFuXing{.seat = kLeft}, msgDaFuXing{},
            msgSpecBase{.kind = kSpecBaseFlush, .multiple = 3});
    for (const char* text :
         {"本局最后一手牌任务为单顺", "天降小福星,本局P1赢了", "天降大福星", "底牌为同花,本局翻3倍!"}) {
        EXPECT_TRUE(Announces(text)) << text;
    }
    // One list serves both checks, so each sign proven visible here is also proven gone after the
    // next start.
    const auto signs = {"GameRenWuKind", "XiaoFuXing_0", "DaFuXing", "GameBaseMulKind", "MulNum"};
    for (const char* sign : signs) EXPECT_TRUE(Sees(sign)) << sign;
    Receive(msgEndGame{}, msgStartGame{});
    for (const char* sign : signs) EXPECT_FALSE(Sees(sign)) << sign;
}

// 3 × 4096 × 8 = 98304, which is more than 16 bits can hold. The message with which = 6 names no
// known factor and must be ignored; its 5 would otherwise make 491520.
TEST_F(Result, TheTotalMultipleIsWiderThanItsFactors) {
    StartPlay("345", kMe);
    Receive(msgMultData{.value = 3, .which = msgMultData::kCallPoint},
            msgMultData{.value = 4096, .which = msgMultData::kBomb},
            msgMultData{.value = 8, .which = msgMultData::kRob}, msgMultData{.value = 5, .which = 6});
    EXPECT_EQ(Digits("MulNum"), "98304");

    msgResult result = PlainResult();
    result.callPoint = 3;
    result.bomb = 4096;
    result.rob = 8;
    Receive(result);
    EXPECT_EQ(Text("GameTotalMult"), "×98304");
    EXPECT_EQ(Get("GameRobMult").GetStartPos(), (POINT{140, 215}));
    // A factor of 1 changes nothing and gets no line of its own.
    EXPECT_FALSE(Sees("GameOpenMult"));
}

TEST_F(Result, EachResultShowsItsOwnScoresAndSigns) {
    StartPlay("345", kMe);
    msgResult lucky = PlainResult();
    // Six thousand million does not fit 32 bits, so a score cut short on its way to the label
    // would show here.
    lucky.scores[kMe] = 6'000'000'000;
    lucky.scores[kLeft] = -6'000'000'000;
    lucky.spring = 2;
    lucky.task[kMe] = msgResult::kTaskFinished;
    lucky.smallFortune[kMe] = lucky.bigFortune = 1;
    Receive(lucky);
    // The controls are numbered by place on the screen: 0 is the left player, 1 the user and 2 the
    // right one. The name comes from the seat, as PlayerAt gave it.
    EXPECT_EQ(Text("EndPlayerName_0"), "P1");
    EXPECT_EQ(Text("EndPlayerScore_0"), "-6000000000");
    EXPECT_EQ(Get("EndSignWinLost_1").GetAniFrameFocus(), 0);
    // The right player's score is still 0, which does not count as a win and takes the other
    // frame.
    EXPECT_EQ(Get("EndSignWinLost_2").GetAniFrameFocus(), 1);
    const auto signs = {"EndSignRenWu",    "EndSignRenWu_1",   "EndSignXiaoFuXing", "EndSignXiaoFuXing_1",
                        "EndSignDaFuXing", "GameChunTianMult", "AniBankerWinEx"};
    for (const char* sign : signs) EXPECT_TRUE(Sees(sign)) << sign;

    // A plain result at the same table must show none of the signs that the lucky one brought. The
    // user is banker with a score of 0, so the farmers' picture appears.
    StartPlay("345", kMe);
    EXPECT_FALSE(Sees("GameEndBack"));
    Receive(PlainResult());
    for (const char* sign : signs) EXPECT_FALSE(Sees(sign)) << sign;
    EXPECT_TRUE(Sees("AniFarmerWin"));
    EXPECT_EQ(Text("GameTotalMult"), "×1");
}

TEST_F(Result, TheOtherHandsAreLaidOutUnlessSomebodyHasEscaped) {
    // The right player's last three cards become known just before the end. The wait gives the
    // screen time to lay them out before the row is read.
    const auto end = [&] {
        Receive(msgHandCard{.seat = kRight, .cards = SeatCards(Cards("9QQ"))}, msgEndGame{});
        Wait(2);
        return Row("KW_OUT_CARDS_2");
    };
    StartPlay("345", kMe);
    Receive(About<msgPlayerLeave>(kLeft));
    EXPECT_TRUE(Announces("【系统提示】P1 逃跑，游戏结束!"));
    EXPECT_EQ(end(), "");

    // The left seat has to be filled again before another game, as its player has gone.
    Receive(PlayerAt(kLeft));
    StartPlay("345", kMe);
    // The cards move from the hand to the table: the hand row is empty and its count is hidden.
    EXPECT_EQ(end(), "9QQ");
    EXPECT_EQ(Row("KW_HAND_CARDS_2"), "");
    EXPECT_FALSE(Sees("CardCountNumText_2"));
}

}  // namespace
