/*
 * Checks the state of the table on its way out, before each packet and each report goes on to
 * TestTable. sendSocketMessage first updates what it knows of open hands, then counts the cards,
 * then decides whether this user may see this packet. The two report methods keep m_gameIsOn,
 * which also limits the card count to a running game. Require turns the first broken rule into a
 * text and lets the game go on.
 */
#include "TableHost/CheckedTable.h"

#include <bit>

#include "CardRules/CardFunc.h"
#include "CardRules/Data/CardDataEx.h"
#include "Platform/Text.h"
#include "TableServer/Messages/CardMessages.h"

namespace support {

// Later faults are dropped, as they are often mere results of the first. The game number is that
// of the game under way: with two games ended it says game 3.
void CheckedTable::Require(bool holds, const char* fault) {
    if (!holds && m_fault.empty())
        m_fault = platform::Format("%s in step %d of game %d", fault, Step(), gamesEnded + 1);
}

int CheckedTable::reportGameStart(std::int64_t* gameNumber) {
    Require(!m_gameIsOn && Step() == kStepNone, "a game starts inside another");
    Require(getPlayerCount() == kSeatCount, "a game starts with an empty seat");
    m_gameIsOn = true;
    return TestTable::reportGameStart(gameNumber);
}

int CheckedTable::reportGameEnd(const TALLY* tallies, int count) {
    Require(m_gameIsOn, "a game ends twice");
    m_gameIsOn = false;
    return TestTable::reportGameEnd(tallies, count);
}

// The checks come before the base call because a client that is served at once may answer from
// inside it and change the table.
int CheckedTable::sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) {
    const TablePacket packet{id, std::string(data, length)};
    if (id == CARDXY_STARTGAME && Step() == kStepStartGame) {
        Require(m_gameIsOn, "cards are dealt outside a game");
        m_openSeats.clear();
    }
    // The step matters, since the same record also carries the answers to bidding. The seat is
    // entered before MaySee runs, so a hand sent after this packet is already allowed.
    if (const auto answer = packet.As<msgRespPower>(); answer && Step() == kStepPlayCard) {
        m_openSeats.insert(answer->seat);
    }
    const bool cardsAreOut = m_gameIsOn && Step() >= kStepTakeFirst && Step() <= kStepWinLost;
    if (cardsAreOut) Require(EveryCardIsInOnePlace(), "a card is lost or doubled");
    Require(MaySee(*user.get(), packet), "a closed card is shown");
    return TestTable::sendSocketMessage(std::move(user), id, data, length);
}

bool CheckedTable::EveryCardIsInOnePlace() {
    // Sets the bits 1 to kBigJokerCard and leaves bit 0 clear. With a highest card of 3 it would
    // be (2 << 3) - 2 = 14, binary 1110.
    constexpr std::uint64_t kWholeDeck = (std::uint64_t{2} << kBigJokerCard) - 2;
    std::uint64_t seen = 0;
    int count = 0;
    const auto add = [&](const CardList& cards) {
        // A rotation is defined for every card value, while a shift by 64 or more is not.
        for (const CardByte card : cards) seen |= std::rotl(std::uint64_t{1}, card);
        count += static_cast<int>(cards.size());
    };
    CCardDataEx& data = Data();
    add(data.getcards());
    add(data.get_all_playeds());
    for (short seat = 0; seat < kSeatCount; ++seat) add(data.gethands(seat));
    // The base cards stay on show after the banker has taken them.
    if (Step() < kStepAddBase || (Step() == kStepAddBase && seen != kWholeDeck)) add(data.getbases());
    // Both tests are needed. A doubled card changes only the count, and a card lost while another
    // is doubled changes only the bits.
    return seen == kWholeDeck && count == std::popcount(kWholeDeck);
}

bool CheckedTable::MaySee(const IUser& user, const TablePacket& packet) {
    // An escape from inside a send clears the table while the rest of that send still goes out.
    if (Step() == kStepNone) return true;

    // The logic must therefore record a play before it announces it. An empty list is a pass and
    // shows nothing.
    const auto werePlayed = [&](const SeatCards& cards) {
        return cards.empty() || CCardFunc::is_sub_cards(Data().get_all_playeds(), cards.ToVector());
    };
    if (const auto play = packet.As<msgPlayCard>()) return werePlayed(play->cards);
    if (const auto outs = packet.As<msgOutCard>()) return werePlayed(outs->cards);
    if (const auto hand = packet.As<msgHandCard>()) {
        // A looker shares the seat number of the player he watches, so the number alone does not
        // make the hand his own.
        const bool own = hand->seat == user.getSeat() && !user.IsLooker();
        return own || m_openSeats.contains(hand->seat) || Step() == kStepWinLost;
    }
    if (packet.id == CARDXY_BASECARD) return Step() >= kStepAddBase;
    return packet.id != CARDXY_ALLCARD;
}

}  // namespace support
