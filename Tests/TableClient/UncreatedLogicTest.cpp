// A card logic that has not been given its table yet.
#include <gtest/gtest.h>

#include "CardRules/TestCards.h"
#include "TableClient/Logic/CCCardLogicEx.h"
#include "TableServer/Stream/Wire.h"

using testcards::Cards;

namespace {

// Before oncreate there is no judge, no data and no framework: whatever the table screen asks does nothing.
TEST(UncreatedLogic, DoesNothingAndAnswersNo) {
    // The logic is only constructed here, without oncreate, so each call below has to cope by
    // itself with having no table behind it.
    CCCardLogicEx logic;
    const short all = logic.AllPlaces();
    const CardList cards = Cards("3399");
    // Starts out equal to cards, so that the comparison after GetCards shows that a failed read
    // leaves the caller's list as it was, neither cleared nor partly filled.
    CardList read = cards;

    EXPECT_FALSE(logic.check());
    EXPECT_EQ(logic.Step(), kStepNone);
    EXPECT_EQ(logic.GetCfgGui("KW_HAND_CARDS_1"), nullptr);
    EXPECT_FALSE(logic.SetRender("KW_BTN_PLAY_CARD", true));
    EXPECT_FALSE(logic.SetText("KW_PLAYER_NAME_1", "ann"));
    EXPECT_FALSE(logic.SetCards("KW_HAND_CARDS_1", cards));
    EXPECT_FALSE(logic.GetCards("KW_HAND_CARDS_1", read));
    EXPECT_EQ(read, cards);
    EXPECT_FALSE(logic.CanOut(1, cards));
    EXPECT_FALSE(logic.HavePlayCardPower(kPowerPlay));
    EXPECT_FALSE(logic.DealPlayCard());
    EXPECT_FALSE(logic.AutoCheckSame(cards.front(), true));
    EXPECT_FALSE(logic.AutoCheckFollowSame());
    EXPECT_EQ(logic.CalAllMult(), 0);
    // The setter has to be ignored as well: a flag kept from this true would show up in the next
    // check.
    logic.SetWaitingFlyEnd(true);
    EXPECT_FALSE(logic.IsWaitingFlyEnd());

    // The calls from here to AutoNoBiggerPass have no result to compare. They pass by returning,
    // so what they guard against is a crash on the absent table.
    logic.FlyCards("KW_ALL_CARDS", "KW_HAND_CARDS_1", cards, 1);
    logic.FlyCards("KW_ALL_CARDS", {TFLY{cards, "KW_HAND_CARDS_1", 1}});
    logic.ShowBtn("KW_BTN_PLAY_CARD", true, true);
    logic.ShowPlayerCards(all);
    logic.ShowOutCards(all);
    logic.HidePlayerCards(all);
    logic.HideOutCards(all);
    logic.ShowBaseCards();
    logic.ShowClock(1, 20);
    logic.KillClock(all);
    logic.ShowPlayerName(all, true);
    logic.ShowPlayerReady(all, true);
    logic.ShowSignBanker(true, 0);
    logic.ShowNotOut(all, true, 0);
    logic.ShowSignOpenCard(all, true, 0);
    logic.ShowCardsList({TCARDCOMB{}});
    logic.ClearNotPlays();
    logic.ClearTable();
    logic.SetTrust(true);
    logic.CheckBtnPlayCardEnabled();
    logic.UnCheckCards("KW_HAND_CARDS_1");
    logic.OnAllCardFlyEnd("KW_BASE_CARDS", 1);
    logic.OnAllCardFlyEnd("KW_HAND_CARDS_1", 2);
    logic.SendEndWait();
    logic.AutoNoBiggerPass();

    // A properly encoded record, so that malformed bytes cannot be the reason why nothing happens.
    const auto packet = wire::Encode(msgBanker{.seat = 0});
    logic.OnCardLogicMsg(msgBanker::kId, packet.data(), static_cast<int>(packet.size()));
    EXPECT_EQ(logic.OnNotifyMessage(0, 0, 0, "KW_BTN_PLAY_CARD"), 0);
}

}  // namespace
