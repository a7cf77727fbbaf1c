/*
 * Holds the card data and the card rule and applies the card-level changes of a game to them.
 * oncreate has to come first, because the resets, plays and base cards use the data without
 * testing for it. startgame wipes the table and then numbers the new game. A play takes the cards
 * out of the hand, lays them out and moves the turn on. The calls between these methods are
 * virtual, so a derived judge's resetpan also runs from startgame.
 */
#include "TableClient/Logic/Judges/CCCardJudge.h"

#include "TableServer/Logic/GameTerms.h"

void CCCardJudge::oncreate() {
    m_lpCardData.reset(CCardData::create_card_data());
    m_lpCardRule.reset(CCardRule::create_card_rule());
}

void CCCardJudge::set_max_player(short players) {
    if (!check()) return;
    m_lpCardData->set_max_player(players);
    m_lpCardRule->set_max_player(players);
}

short CCCardJudge::get_max_player() const {
    // Without data the default of CLCD still gives checkseat a bound.
    return check() ? m_lpCardData->get_max_player() : CLCD{}.maxPlayers;
}

bool CCCardJudge::can_act_power(short seat, int bits) const {
    return check() && m_lpCardData->havepower(seat, bits);
}

// Tests the seat and the step, but not the power to play, which the run level adds.
Verdict CCCardJudge::judgeplay(short seat) const {
    if (!check()) return Verdict::NoData;
    if (!checkseat(seat)) return Verdict::BadSeatOrNoCards;
    return m_lpCardData->get_game_step_id() == kStepPlayCard ? Verdict::Allowed : Verdict::WrongStep;
}

void CCCardJudge::resetju() {
    m_lpCardData->setbanker(0);
    m_lpCardData->setpan(0);
}

void CCCardJudge::resetpan() {
    CCardData& data = *m_lpCardData;
    data.set_now_player(0);
    data.clearbases();
    for (short seat = 0; seat < get_max_player(); ++seat) {
        data.clearouts(seat);
        data.clearhands(seat);
        data.settrust(seat, false);
        data.setpower(seat, 0);
        data.set_open_flag(seat, 0);
    }
}

void CCCardJudge::initpan() {
    // resetju puts the number at 0, so the first game after it is 1. The sum is an int, hence the
    // cast.
    m_lpCardData->setpan(static_cast<short>(m_lpCardData->getpan() + 1));
    for (short seat = 0; seat < get_max_player(); ++seat) {
        m_lpCardData->resetplayer(seat);
        m_lpCardData->clearspecfs(seat);
    }
}

void CCCardJudge::startgame() {
    resetpan();
    initpan();
}

void CCCardJudge::endgame() {
    m_lpCardData->set_game_step_id(kStepNone);
}

void CCCardJudge::GiveBase(short seat, bool visible) {
    const CardList& bases = m_lpCardData->getbases();
    // Hidden base cards still count: three of them add three card backs, so the hand has the right
    // size.
    m_lpCardData->addhands(seat, visible ? bases : CardList(bases.size(), CARDINDEX_BACKFACES));
}

Verdict CCCardJudge::play(short seat, const CardList& cards) {
    const Verdict taken = play2(seat, cards);
    return taken == Verdict::Allowed ? play3(seat, cards) : taken;
}

void CCCardJudge::sorthands(short seat, short mode) {
    if (checkseat(seat)) m_lpCardRule->sortcards(m_lpCardData->gethands(seat), mode);
}

Verdict CCCardJudge::play2(short seat, const CardList& cards) {
    // When the removal fails nothing is laid out, and play then leaves the turn where it is.
    if (!m_lpCardData->del_hands_forc(seat, cards)) return Verdict::TooFewCards;
    m_lpCardData->setouts(seat, cards);
    return Verdict::Allowed;
}

Verdict CCCardJudge::play3(short seat, const CardList&) {
    m_lpCardData->add_out_num(seat, 1);
    m_lpCardData->set_pre_player(seat);
    m_lpCardData->set_now_player(m_lpCardData->nextseat(seat));
    return Verdict::Allowed;
}
