/*
 * Keeps the state of a table in one CLCD and guards access to it by seat. Writes first ask
 * checkseat, which rests on get_max_player, so the number of players must be set before seats are
 * filled. Reads go through EntryOf, which answers with a blank entry instead of adding one to the
 * map. Changes to card lists are handed to CCardFunc. For a prepared deal, specify arranges the
 * front of the deck and popcard then deals from that end.
 */
#include "CardRules/Data/CardData.h"

#include <algorithm>

#include "CardRules/CardFunc.h"

void CLCD::reset() {
    // The defaults come from a fresh CLCD, so they are written only in the struct. The powers are
    // kept as well and need clearpowers.
    const CLCD initial;
    maxPlayers = initial.maxPlayers;
    firstCount = initial.firstCount;
    baseCount = initial.baseCount;
    pan = previousPlayer = nowPlayer = banker = baseOwner = sortFlag = 0;
    gameStep = subStep = gameStepTime = 0;
    result.clear();
}

CardByte CCardData::popcard() {
    CardList& deck = m_cardData.deck;
    if (deck.empty()) return kNoCard;
    const CardByte card = deck.front();
    // Erasing at the front moves the remaining cards down, which keeps the order that specify
    // arranged.
    deck.erase(deck.begin());
    return card;
}

bool CCardData::getbases(std::span<CardByte> array, std::uint8_t& count) const {
    return CCardFunc::cards_cards(m_cardData.bases, array, count);
}

bool CCardData::addbase(CardByte card) {
    return CCardFunc::addcard(m_cardData.bases, card);
}

bool CCardData::addbases(const CardList& cards) {
    return CCardFunc::addcards(m_cardData.bases, cards);
}

bool CCardData::delbase(CardByte card) {
    return CCardFunc::delcard(m_cardData.bases, card);
}

bool CCardData::delbases(const CardList& cards) {
    return CCardFunc::delcards(m_cardData.bases, cards);
}

bool CCardData::add_all_playeds(const CardList& cards) {
    return CCardFunc::addcards(m_cardData.allPlayed, cards);
}

void CCardData::clearspecfs(short seat) {
    if (checkseat(seat)) m_cardData.specified[seat].clear();
}

// Reading adds no entry for the seat, unlike the getspecfs that returns a reference. Counts are 8
// bits wide, so a list must stay below 256 cards.
std::uint8_t CCardData::countspecfs(short seat) const {
    return Count(EntryOf(m_cardData.specified, seat));
}

void CCardData::setspecfs(short seat, const CardList& cards) {
    if (checkseat(seat)) m_cardData.specified[seat] = cards;
}

// An invalid seat leaves cards untouched. A valid seat without an entry gives an empty list and
// true.
bool CCardData::getspecfs(short seat, CardList& cards) const {
    if (!checkseat(seat)) return false;
    cards = EntryOf(m_cardData.specified, seat);
    return true;
}

bool CCardData::specify(const CardList& cards) {
    CardList& deck = m_cardData.deck;
    auto cursor = deck.begin();
    for (const CardByte card : cards) {
        // The search starts behind the cards already placed, so asking for the same card twice
        // finds two copies. For the deck 5 6 7 8 and the request 7 5, the deck becomes 7 6 5 8 and
        // then 7 5 6 8.
        const auto found = std::find(cursor, deck.end(), card);
        if (found != deck.end()) std::iter_swap(cursor++, found);
    }
    return true;
}

bool CCardData::specify(CardByte card) {
    return specify(CardList{card});
}

void CCardData::resetplayer(short seat) {
    if (checkseat(seat)) m_cardData.players[seat].reset();
}

void CCardData::set_open_flag(short seat, short flag) {
    if (checkseat(seat)) m_cardData.players[seat].openFlag = flag;
}

short CCardData::get_open_flag(short seat) const {
    return Player(seat).openFlag;
}

void CCardData::clearhands(short seat) {
    if (checkseat(seat)) m_cardData.players[seat].hand.clear();
}

std::uint8_t CCardData::counthands(short seat) const {
    return Count(Player(seat).hand);
}

void CCardData::sethands(short seat, const CardList& cards) {
    if (checkseat(seat)) m_cardData.players[seat].hand = cards;
}

bool CCardData::gethands(short seat, CardList& cards) const {
    if (!checkseat(seat)) return false;
    cards = Player(seat).hand;
    return true;
}

bool CCardData::gethands(short seat, std::span<CardByte> array, std::uint8_t& count) const {
    return checkseat(seat) && CCardFunc::cards_cards(Player(seat).hand, array, count);
}

bool CCardData::addhand(short seat, CardByte card) {
    // checkseat must come first: gethands(seat) adds an entry for whatever seat it is given. The
    // same order holds in the other hand operations below.
    return checkseat(seat) && CCardFunc::addcard(gethands(seat), card);
}

bool CCardData::addhands(short seat, const CardList& cards) {
    return checkseat(seat) && CCardFunc::addcards(gethands(seat), cards);
}

bool CCardData::delhand(short seat, CardByte card) {
    return checkseat(seat) && CCardFunc::delcard(gethands(seat), card);
}

bool CCardData::delhands(short seat, const CardList& cards) {
    return checkseat(seat) && CCardFunc::delcards(gethands(seat), cards);
}

bool CCardData::del_hand_forc(short seat, CardByte card) {
    return checkseat(seat) && CCardFunc::del_card_forc(gethands(seat), card);
}

bool CCardData::del_hands_forc(short seat, const CardList& cards) {
    return checkseat(seat) && CCardFunc::del_cards_forc(gethands(seat), cards);
}

// Leaves outCount alone, so the number of plays survives the clearing of the last one.
void CCardData::clearouts(short seat) {
    if (checkseat(seat)) m_cardData.players[seat].outs.clear();
}

std::uint8_t CCardData::countouts(short seat) const {
    return Count(Player(seat).outs);
}

void CCardData::setouts(short seat, const CardList& cards) {
    if (checkseat(seat)) m_cardData.players[seat].outs = cards;
}

bool CCardData::getouts(short seat, CardList& cards) const {
    if (!checkseat(seat)) return false;
    cards = Player(seat).outs;
    return true;
}

void CCardData::add_out_num(short seat, short plays) {
    // A seat without an entry gets one here, and its count starts from 0.
    if (checkseat(seat)) m_cardData.players[seat].outCount += plays;
}

void CCardData::set_out_num(short seat, short plays) {
    if (checkseat(seat)) m_cardData.players[seat].outCount = plays;
}

short CCardData::get_out_num(short seat) const {
    return Player(seat).outCount;
}

void CCardData::set_win_lost(short seat, std::int32_t score) {
    if (checkseat(seat)) m_cardData.players[seat].winLost = score;
}

std::int32_t CCardData::get_win_lost(short seat) const {
    return Player(seat).winLost;
}

void CCardData::add_win_lost(short seat, std::int32_t score) {
    if (checkseat(seat)) m_cardData.players[seat].winLost += score;
}

void CCardData::addresult(const std::string& text) {
    // The first text goes in without a separator: adding a and then b gives a;b.
    m_cardData.result += m_cardData.result.empty() ? text : ";" + text;
}

void CCardData::clearpowers() {
    // Covers the seats of the current player count; entries beyond it stay in the map.
    for (short seat = 0; seat < get_max_player(); ++seat) setpower(seat, 0);
}

bool CCardData::setpower(short seat, int bits) {
    if (!checkseat(seat)) return false;
    m_cardData.powers[seat] = bits;
    return true;
}

bool CCardData::getpower(short seat, int& bits) const {
    if (!checkseat(seat)) return false;
    bits = EntryOf(m_cardData.powers, seat);
    return true;
}

bool CCardData::addpower(short seat, int bits) {
    // An invalid seat reads as 0 here and is then refused by setpower. Bits already set stay set:
    // 5 with 2 added becomes 7.
    return setpower(seat, EntryOf(m_cardData.powers, seat) | bits);
}

bool CCardData::delpower(short seat, int bits) {
    // Clears the given bits and keeps the others: 7 without 2 becomes 5.
    return setpower(seat, EntryOf(m_cardData.powers, seat) & ~bits);
}

bool CCardData::havepower(short seat, int bits) const {
    // One shared bit is enough, and asking for 0 is always false.
    return (EntryOf(m_cardData.powers, seat) & bits) != 0;
}

short CCardData::nextseat(short seat) const {
    // With three players the turn goes 0, 1, 2 and back to 0.
    return seat + 1 < get_max_player() ? static_cast<short>(seat + 1) : short{0};
}

short CCardData::nextplaying(short seat) const {
    // A walk from an invalid seat never comes back to it, so the steps are counted.
    short next = seat;
    for (int step = 0; step < get_max_player(); ++step) {
        next = nextseat(next);
        // With three players and cards at seats 0 and 2, the walk from 0 skips 1 and answers 2.
        // The last step of a full round reaches the starting seat itself.
        if (counthands(next) > 0) return next;
    }
    return seat;
}

void CCardData::settrust(short seat, bool trust) {
    if (checkseat(seat)) m_cardData.players[seat].trust = trust;
}

// A seat without an entry reads as not in trust.
bool CCardData::istrust(short seat) const {
    return Player(seat).trust;
}
