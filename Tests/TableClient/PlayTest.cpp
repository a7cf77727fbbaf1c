// A game as the card logic shows and answers it: the deal, the bidding, the play and a return to the table.
#include "Library/GUI/Basics/TickCount.h"
#include "Library/GUI/Controls/Buttons/uiButton.h"
#include "Platform/SysFunc.h"
#include "TableClient/TableStage.h"

using testcards::Cards;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

// Seventeen cards: three such hands and the three base cards make up the pack of 54.
constexpr const char* kDealt = "33445566789TJQKA2";

struct Play : TableStage {
    // Sends a whole deal in the table's order, with the other two hands as bare counts, then waits
    // until the cards have been dealt out. It can be called again in the same test, as Sit does
    // nothing once the window is open.
    void Deal(std::string_view hand = kDealt) {
        Sit();
        Receive(msgStartGame{}, msgGameStep{.step = kStepTakeFirst}, msgAllBack{.count = 54}, msgBaseBack{.count = 3},
                msgHandCard{.seat = kMe, .cards = SeatCards(Cards(hand))}, msgHandBack{.seat = kLeft, .count = 17},
                msgHandBack{.seat = kRight, .count = 17}, msgTakeFirst{});
        Wait(10);
    }
    // The base is a king and both jokers. The king is the last of two, so that it is a different
    // card from the king that kDealt already holds.
    void GiveBaseTo(BYTE banker) {
        Receive(msgBanker{.seat = banker}, msgGameStep{.step = kStepAddBase},
                msgBaseCard{.cards = BaseCards(CardList{Cards("KK").back(), Cards("m")[0], Cards("M")[0]})},
                msgAddBase{.seat = banker});
        Wait(3);
    }
    bool IsEnabled(const std::string& key) { return Get<uiButton>(key).IsEnabled(); }
};

// The client reports the end of its dealing once for each deal, and taking over the base must not
// bring a second report. When another seat is banker, its hand grows to 17 + 3 = 20 backs and
// nothing rises in the user's own.
TEST_F(Play, TheDealIsAnsweredOnceAndTheBaseRisesInTheBankersHand) {
    Deal();
    EXPECT_THAT(TakeSent<msgEndWait>(), ElementsAre(Field(&msgEndWait::seat, kMe)));
    EXPECT_EQ(Row(kHand), kDealt);
    EXPECT_EQ(Row("KW_BASE_CARDS"), "###");

    GiveBaseTo(kMe);
    EXPECT_EQ(Row(kHand), "33445566789TJQKKA2mM");
    EXPECT_EQ(Raised(), "KmM");
    EXPECT_EQ(Row("KW_BASE_CARDS"), "KmM");
    EXPECT_TRUE(Sees("KW_SIGN_BANKER_1"));
    EXPECT_THAT(TakeSent<msgEndWait>(), IsEmpty());

    Deal();
    EXPECT_EQ(TakeSent<msgEndWait>().size(), 1U);
    GiveBaseTo(kLeft);
    EXPECT_EQ(Digits("CardCountNum_0"), "20");
    EXPECT_EQ(Row("KW_HAND_CARDS_0"), std::string(20, '#'));
    EXPECT_EQ(Raised(), "");
}

TEST_F(Play, AClickDuringTheBiddingIsForgottenWhenTheBaseShiftsTheHand) {
    // The nine's position is then the first queen's, with the last one two places on.
    Deal("3456789QQQ");
    TapCard('9');
    GiveBaseTo(kMe);
    // This skips two queens and taps the third. Had the earlier click survived, the range from the
    // first queen to here would rise as QQQ; just one queen may join the raised base cards.
    TapCard('Q', 2);
    EXPECT_EQ(Raised(), "QKmM");
}

// The power sent in each round is the very bit of the expected answer, so a single choice is on
// offer. Every round starts a new game at the same table, which also shows that a bid leaves
// nothing behind for the next one.
TEST_F(Play, EachBidIsSentShownAndSpoken) {
    struct Case {
        GameStepId step;
        const char* button;
        BYTE answer;
        const char* sign;
        const char* voice;
    };
    const Case cases[] = {
        {kStepCallPoint, "KW_BTN_ZERO_POINT", kBidNo, "KW_SIGN_ZERO_POINT_1", "snd_m_nonescore"},
        {kStepCallPoint, "KW_BTN_ONE_POINT", kBidOnePoint, "KW_SIGN_ONE_POINT_1", "snd_m_onescore"},
        {kStepCallPoint, "KW_BTN_TWO_POINT", kBidTwoPoints, "KW_SIGN_TWO_POINT_1", "snd_m_twoscore"},
        {kStepCallPoint, "KW_BTN_THREE_POINT", kBidThreePoints, "KW_SIGN_THREE_POINT_1", "snd_m_threescore"},
        {kStepCallBanker, "KW_BTN_NOT_CALL", kBidNo, "KW_SIGN_NOT_CALL_1", "snd_m_bujiao"},
        {kStepCallBanker, "KW_BTN_CALL_BANKER", kBidYes, "KW_SIGN_CALL_BANKER_1", "snd_m_jiaodizhu"},
        {kStepRobBanker, "KW_BTN_NOT_ROB", kBidNo, "KW_SIGN_NOT_ROB_1", nullptr},
        {kStepRobBanker, "KW_BTN_ROB_BANKER", kBidYes, "KW_SIGN_ROB_BANKER_1", nullptr},
    };
    Sit();
    for (const auto& [step, button, answer, sign, voice] : cases) {
        SCOPED_TRACE(button);
        Receive(msgStartGame{}, msgGameStep{.step = static_cast<BYTE>(step)}, msgPower{.seat = kMe, .power = answer});
        Tap(button);
        EXPECT_FALSE(Sees(button));
        EXPECT_THAT(TakeSent<msgRespPower>(), ElementsAre(Field(&msgRespPower::answer, answer)));

        // Drops the sounds made so far, so that the exact match below sees just what the table's
        // answer sets off.
        TakeSounds();
        Receive(msgRespPower{.seat = kMe, .answer = answer});
        EXPECT_TRUE(Sees(sign));
        // The two robbing answers have no voice listed, and their sounds are not compared.
        if (voice) {
            EXPECT_THAT(TakeSounds(), ElementsAre(voice));
        }
        Receive(msgGameStep{.step = kStepPlayCard});
        EXPECT_FALSE(Sees(sign));
    }
}

// The nine does not beat the ten, so the play button stays off until the king is chosen instead.
// Pressing it sends the play but moves no card: the hand still reads 39K until the table repeats
// the play to everyone.
TEST_F(Play, OnlyAWinningSelectionIsSentAndItLeavesTheHandWhenTheTableSaysSo) {
    Follow("39K", "T");
    TapCard('9');
    EXPECT_FALSE(IsEnabled("KW_BTN_PLAY_CARD"));
    Tap("KW_BTN_RE_CHOOSE");
    TapCard('K');
    Tap("KW_BTN_PLAY_CARD");
    ASSERT_EQ(sent.size(), 1U);
    // Comparing the encoded bytes covers the whole message at once: seat, cards, type and value.
    EXPECT_EQ(sent[0].bytes, wire::Encode(PlayOf(kMe, "K")).bytes());
    EXPECT_EQ(Row(kHand), "39K");

    Receive(PlayOf(kMe, "K"), PlayOf(kRight, ""));
    Wait(1);
    EXPECT_EQ(Row(kHand), "39");
    EXPECT_EQ(Row("KW_OUT_CARDS_1"), "K");
    EXPECT_TRUE(Sees("KW_SIGN_NOT_OUT_2"));

    // The second pass ends the trick, which takes away the king and the signs of both passes.
    Receive(PlayOf(kLeft, ""));
    EXPECT_EQ(Row("KW_OUT_CARDS_0") + Row("KW_OUT_CARDS_1"), "");
    EXPECT_FALSE(Sees("KW_SIGN_NOT_OUT_2") || Sees("KW_SIGN_NOT_OUT_0"));
}

// A leader has to play, so 17 seconds bring no pass there. For a follower neither 18 seconds on
// the own clock nor 17 on another seat's is enough; 17 on the own clock sends the pass, which
// TakePlays reports as an empty string.
TEST_F(Play, AClockOfSeventeenSecondsPassesForAFollowingUserOnly) {
    Lead("39K");
    Receive(msgClock{.seat = kMe, .seconds = 17});
    EXPECT_TRUE(Sees("KW_PLAYER_CLOCK_1") && Sees("KW_BTN_PLAY_CARD"));

    Follow("39K", "T");
    Receive(msgClock{.seat = kMe, .seconds = 18}, msgClock{.seat = kRight, .seconds = 17});
    EXPECT_FALSE(Sees("KW_PLAYER_CLOCK_1"));
    EXPECT_THAT(TakePlays(), IsEmpty());
    Receive(msgClock{.seat = kMe, .seconds = 17});
    EXPECT_THAT(TakePlays(), ElementsAre(""));
}

// Both hands are shorter than the five-card straight. The first holds nothing that could beat it
// and passes; 9999 is a bomb, which beats a straight at any length, so the choice must stay with
// the user.
TEST_F(Play, AHandTooShortForThePlayCanPassByItself) {
    for (const auto& [hand, passes] : {std::pair{"39K", true}, {"9999", false}}) {
        Follow(hand, "34567");
        Screen().Logic().AutoNoBiggerPass();
        EXPECT_EQ(TakePlays().size(), passes ? 1U : 0U) << hand;
    }
}

// Tapping the button just sends the wish. The panel opens when the table confirms it for the
// user's own seat, and the same message about another seat changes nothing.
TEST_F(Play, TrustFollowsTheTablesWordAboutTheUser) {
    StartPlay("39K", kLeft);
    Tap("KW_BTN_TRUST");
    EXPECT_THAT(TakeSent<msgTrust>(), ElementsAre(Field(&msgTrust::trust, 1)));
    Receive(msgTrust{.seat = kLeft, .trust = 1});
    EXPECT_FALSE(Sees("KW_TRUST_PANEL"));
    Receive(msgTrust{.seat = kMe, .trust = 1});
    EXPECT_TRUE(Sees("KW_TRUST_PANEL"));
    EXPECT_FALSE(IsEnabled("KW_BTN_TRUST"));

    Tap("KW_BTN_NOT_TRUST");
    EXPECT_THAT(TakeSent<msgTrust>(), ElementsAre(Field(&msgTrust::trust, 0)));
    Receive(msgEndGame{});
    EXPECT_FALSE(Sees("KW_TRUST_PANEL") || Sees("KW_BTN_NOT_TRUST"));
}

// The state comes first, then msgRelinkEnter to show it, then the user's power. Since the turn
// data names the right seat as previous player, its eights are the cards to beat, although the
// left seat has passed after them: the hint skips 33 and 77 and raises KK. An opened hand is shown
// with its cards, a closed one by its count alone.
TEST_F(Play, ASnapshotRestoresTheTrickAndTheUserPlaysOn) {
    Sit();
    const msgPlayCard eights = PlayOf(kRight, "88");
    Receive(msgGameStep{.step = kStepPlayCard}, msgBanker{.seat = kRight},
            msgHandCard{.seat = kMe, .cards = SeatCards(Cards("3377KK"))}, msgHandBack{.seat = kLeft, .count = 12},
            msgHandCard{.seat = kRight, .cards = SeatCards(Cards("45"))},
            msgRespPowerEx{.step = kStepPlayCard, .seat = kRight, .answer = kPowerOpenHand},
            msgOutCard{.seat = kRight, .cards = eights.cards, .type = eights.type, .value = eights.value},
            msgOutCard{.seat = kLeft}, msgTurnData{.previousSeat = kRight, .currentSeat = kMe}, msgRelinkEnter{},
            msgPower{.seat = kMe, .power = kPowerPass | kPowerPlay});
    EXPECT_EQ(Row("KW_OUT_CARDS_2"), "88");
    EXPECT_TRUE(Sees("KW_SIGN_NOT_OUT_0") && Sees("KW_SIGN_OPEN_CARD_2") && Sees("KW_HAND_CARDS_2"));
    EXPECT_FALSE(Sees("KW_HAND_CARDS_0"));
    EXPECT_EQ(Digits("CardCountNum_0"), "12");
    Tap("KW_BTN_HINT_CARD");
    EXPECT_EQ(Raised(), "KK");
}

// Unlike Deal, this does not wait after the messages: whoever comes back in the middle of a deal
// sees all seventeen cards at once.
TEST_F(Play, AReturnDuringTheDealShowsTheUsersHand) {
    Sit();
    Receive(msgStartGame{}, msgGameStep{.step = kStepTakeFirst},
            msgHandCard{.seat = kMe, .cards = SeatCards(Cards(kDealt))}, msgRelinkEnter{});
    EXPECT_TRUE(Sees(kHand));
    EXPECT_EQ(Row(kHand), kDealt);
}

TEST_F(Play, AnOfflineGameThatStartsByItselfKeepsItsDeal) {
    // The setting is stored before the window opens, so that the game can start without a tap on
    // the start button.
    SysFunc::SaveStringData("KW_DATA_AUTO_START", "1");
    OpenOffline();
    ASSERT_TRUE(StepUntil([&] { return Data().get_game_step_id() > kStepTakeFirst; }));
    EXPECT_TRUE(Sees(kHand) && Sees("MulNum") && Sees("BasePointNum"));
    EXPECT_EQ(Row(kHand).size(), 17U);
    EXPECT_EQ(Digits("CardCountNum_0"), "17");
    EXPECT_EQ(Row("KW_BASE_CARDS"), "###");
    EXPECT_FALSE(Sees("KW_BTN_START_GAME"));
}

// A timer fires when more than its time has passed, so nothing happens at exactly 1000. At 1001
// both fire, in the order of their ids and not of their arming. The notice arms timer 1 again;
// GetTickCount still stands at start, as the test clock is not moved, so its 2000 run from there.
// Hence 1002 brings nothing and 2001 the last notice.
TEST(TickTimer, FiresOnceAfterItsTimeAndMayBeArmedAgainFromItsNotice) {
    struct Logic : CCCardLogicEx {
        void OnTickNotify(LONG id) override {
            fired.push_back(id);
            if (id == 1) SetTickTimer(1, 2000);
        }
        std::vector<LONG> fired;
    };
    support::TestClock clock;
    Logic logic;
    const DWORD start = GetTickCount();
    logic.SetTickTimer(2, 1000);
    logic.SetTickTimer(1, 1000);
    logic.OnGameTickTimer(start + 1000);
    EXPECT_THAT(logic.fired, IsEmpty());
    for (const DWORD later : {1001, 1002, 2001}) logic.OnGameTickTimer(start + later);
    EXPECT_THAT(logic.fired, ElementsAre(1, 2, 1));
}

}  // namespace
