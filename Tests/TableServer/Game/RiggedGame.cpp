/*
 * Drives a three-seat table through a card game with chosen hands. Start lets the table deal as
 * usual, then overwrites the hands and bases in its data before the clients report that their wait
 * is over. Bid and Play act for whichever seat the table's data says is on turn, and Scores reads
 * the outcome from seat 0's inbox, so the calls have to follow the course of a game.
 */
#include "TableServer/Game/RiggedGame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CardRules/CardFunc.h"
#include "CardRules/Rules/RunRule.h"

namespace {

// Takes a card of each rank out of `from`.
CardList Take(CardList& from, std::string_view ranks) {
    constexpr std::string_view kLetters = "23456789TJQKABR";
    CardList cards;
    for (const char rank : ranks) {
        // The index in kLetters is the distance from kTwo, so 'T' at index 8 becomes kTwo + 8.
        const auto number = static_cast<CardNumber>(kLetters.find(rank) + cardnumber::kTwo);
        const auto card = std::ranges::find(from, number, CCardFunc::cardnum);
        if (card == from.end()) throw std::invalid_argument(std::string("no card of rank ") + rank);
        cards.push_back(*card);
        // Erasing the card keeps a later rank, or a later call on the same list, from handing it
        // out twice.
        from.erase(card);
    }
    return cards;
}

}  // namespace

// The caller's settings stand before the defaults, so SpecBase=1 prevails over the SpecBase=0
// behind it.
RiggedGame::RiggedGame(const std::string& configuration)
    : table(configuration + ";TaskProp=0;BigFortProp=0;SmallFortProp=0;SpecBase=0"),
      users{table.Seat(0), table.Seat(1), table.Seat(2)} {}

void RiggedGame::Start(const Deal& deal) {
    for (const auto& user : users) table.Send(user, msgPlayerStart{});
    ASSERT_EQ(table.Step(), kStepTakeFirst);

    CardList deck;
    table.Cards().getrule()->getcards(deck);
    for (short seat = 0; seat < kSeatCount; ++seat) data.sethands(seat, Take(deck, deal.hands[seat]));
    data.setbases(Take(deck, deal.bases));
    // Seat 0 now counts as the last winner and therefore bids first.
    data.set_pre_winner(0);
    for (wire::U8 seat = 0; seat < kSeatCount; ++seat) table.Send(users[seat], msgEndWait{{}, seat});
}

void RiggedGame::StartPlay(const Deal& deal) {
    Start(deal);
    Bid({kBidYes, kBidNo, kBidNo});
    ASSERT_EQ(table.Step(), kStepPlayCard);
}

void RiggedGame::Bid(std::initializer_list<int> answers) {
    for (const int answer : answers) {
        const auto seat = static_cast<wire::U8>(data.get_now_player());
        table.Send(users[seat], msgRespPower{{}, seat, static_cast<wire::U8>(answer)});
    }
}

void RiggedGame::Play(std::initializer_list<std::string_view> plays) {
    for (const std::string_view ranks : plays) {
        const short seat = data.get_now_player();
        // A played move, a pass included, comes back to its own seat as msgPlayCard, so a count
        // that does not grow means a refusal.
        const std::size_t announced = users[seat]->All<msgPlayCard>().size();
        table.Send(users[seat], PlayOf(seat, ranks));
        ASSERT_EQ(users[seat]->All<msgPlayCard>().size(), announced + 1) << "refused: " << ranks;
    }
}

msgPlayCard RiggedGame::PlayOf(short seat, std::string_view ranks) {
    // This is a copy, so taking cards from it leaves the seat's real hand whole.
    CardList hand = data.gethands(seat);
    const CardList cards = Take(hand, ranks);
    TCARDCOMB comb;
    table.Cards().getrule()->test_max_card_comb(cards, comb);
    return {{},
            static_cast<wire::U8>(seat),
            SeatCards(cards),
            static_cast<wire::U8>(comb.type.id),
            static_cast<wire::U8>(comb.type.mainValue)};
}

void RiggedGame::Wait(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        clock.Advance(std::chrono::seconds(1));
        table.Tick();
    }
}

void RiggedGame::ClearInboxes() {
    for (const auto& user : users) user->inbox.clear();
}

CGameLogic::SeatAmounts RiggedGame::Scores() const {
    const msgResult result = users[0]->Last<msgResult>().value();
    return {result.scores[0], result.scores[1], result.scores[2]};
}
