/*
 * Keeps the table state of a game by driving CCardData, with CCardRule supplying the deck. A game
 * runs through startgame, takefirst, addbase and start_play_card, and then one call of play per
 * turn. Each accepted play moves cards from the hand to the table, passes the turn and gives the
 * new player the power to act. Both helper objects are made in oncreate, and many methods use them
 * without a check, so it has to run first.
 */
#include "TableServer/Logic/Judges/SCardJudge.h"

#include <cstdlib>
#include <utility>

#include "CardRules/Data/CardData.h"
#include "CardRules/Rules/CardRule.h"
#include "TableServer/Logic/GameTerms.h"

namespace {

constexpr int kShuffleSwaps = 1000;

}  // namespace

CSCardJudge::~CSCardJudge() {
    CCardData::release_card_data(m_data);
    CCardRule::release_card_rule(m_rule);
}

void CSCardJudge::oncreate() {
    m_data = CCardData::create_card_data();
    m_rule = CCardRule::create_card_rule();
}

// Data and rule each keep their own count, and both are set here so that they agree.
void CSCardJudge::set_max_player(short count) {
    if (!check()) return;
    m_data->set_max_player(count);
    m_rule->set_max_player(count);
}

short CSCardJudge::get_max_player() {
    return check() ? m_data->get_max_player() : kSeatsWithoutData;
}

bool CSCardJudge::checkseat(short seat) {
    return seat >= 0 && seat < get_max_player();
}

bool CSCardJudge::can_act_power(short seat, int bits) {
    return check() && checkseat(seat) && m_data->havepower(seat, bits);
}

// Only the play-card step hands out powers here; in other steps this succeeds without changing
// them.
bool CSCardJudge::make_act_power() {
    if (!check()) return false;
    if (m_data->get_game_step_id() == kStepPlayCard) make_play_card_power();
    return true;
}

bool CSCardJudge::make_play_card_power() {
    if (!check()) return false;
    GivePower(kPowerPlay);
    return true;
}

void CSCardJudge::GivePower(int bits) {
    // Clearing first leaves the seat to act as the only one with a power.
    m_data->clearpowers();
    m_data->setpower(m_data->get_now_player(), bits);
}

void CSCardJudge::resetju() {
    m_data->setbanker(0);
    m_data->setpan(0);
}

void CSCardJudge::resetpan() {
    m_data->set_pre_player(0);
    m_data->set_now_player(0);
    m_data->clearbases();
    m_data->clear_all_playeds();
    m_data->clearpowers();
    for (short seat = 0; seat < get_max_player(); ++seat) {
        m_data->clearouts(seat);
        m_data->clearhands(seat);
        m_data->settrust(seat, false);
        m_data->set_open_flag(seat, 0);
    }
}

void CSCardJudge::initpan() {
    m_data->setpan(static_cast<short>(m_data->getpan() + 1));
    for (short seat = 0; seat < get_max_player(); ++seat) {
        m_data->resetplayer(seat);
        // Specified cards are forgotten as a new game starts, so they count only if set between
        // startgame and takefirst.
        m_data->clearspecfs(seat);
    }
}

void CSCardJudge::mixcard() {
    CardList deck;
    m_rule->getcards(deck);
    // Swaps random pairs of positions; drawing the same position twice does no harm. The test for
    // an empty deck also prevents a remainder by zero.
    for (int swap = 0; swap < kShuffleSwaps && !deck.empty(); ++swap) {
        const std::size_t first = lrand48() % deck.size();
        const std::size_t second = lrand48() % deck.size();
        std::swap(deck[first], deck[second]);
    }
    m_data->setcards(deck);
}

void CSCardJudge::startgame() {
    resetpan();
    mixcard();
    initpan();
}

void CSCardJudge::takefirst() {
    // Specified cards go out to all seats before any hand is filled up, or one seat's ordinary
    // cards could use up those meant for another. A seat given 5 of its 17 then draws 12 more.
    for (short seat = 0; seat < get_max_player(); ++seat) DealSpecifiedCards(seat);
    for (short seat = 0; seat < get_max_player(); ++seat) {
        for (int held = m_data->counthands(seat); held < m_data->get_first_count(); ++held) {
            m_data->addhand(seat, m_data->popcard());
        }
    }
    // The base is laid in full or not at all.
    if (m_data->countcards() >= m_data->get_base_count()) {
        for (int laid = 0; laid < m_data->get_base_count(); ++laid) m_data->addbase(m_data->popcard());
    }
    make_act_power();
}

void CSCardJudge::DealSpecifiedCards(short seat) {
    const CardList& specified = m_data->getspecfs(seat);
    // Dealing relies on specify having put these cards next in line for popcard, one pop for each
    // card listed.
    m_data->specify(specified);
    for (std::size_t dealt = 0; dealt < specified.size(); ++dealt) m_data->addhand(seat, m_data->popcard());
}

void CSCardJudge::endgame() {
    m_data->set_game_step_id(kStepNone);
}

void CSCardJudge::addbase() {
    m_data->addhands(m_data->get_base_owner(), m_data->getbases());
}

bool CSCardJudge::start_play_card() {
    if (!check()) return false;
    // Making the banker both the previous and the current player marks an opening lead, which
    // RobotSeat::Play recognizes by the two being equal.
    m_data->set_pre_player(m_data->getbanker());
    m_data->set_now_player(m_data->getbanker());
    return make_act_power();
}

// Any result other than kJudgeAccepted ends the play at once. The permission check comes first,
// before a card has moved.
JudgeResult CSCardJudge::play(short seat, const CardList& cards) {
    if (const JudgeResult refusal = play1(seat, cards)) return refusal;
    if (const JudgeResult refusal = play2(seat, cards)) return refusal;
    return play3(seat, cards);
}

JudgeResult CSCardJudge::canout(short, const CardList&) {
    return kJudgeAccepted;
}

JudgeResult CSCardJudge::play1(short seat, const CardList& cards) {
    return canout(seat, cards);
}

JudgeResult CSCardJudge::play2(short seat, const CardList& cards) {
    // Removing the cards is also the test that the seat holds them, so it precedes both records of
    // the play.
    if (!m_data->delhands(seat, cards)) return kJudgeCardsNotHeld;
    m_data->setouts(seat, cards);
    m_data->add_all_playeds(cards);
    return kJudgeAccepted;
}

// Passes the turn. The next seat's earlier cards are cleared from the table before it acts, while
// those of the seat that just played remain to be beaten.
JudgeResult CSCardJudge::play3(short seat, const CardList&) {
    m_data->add_out_num(seat, 1);
    const short next = m_data->nextplaying(seat);
    m_data->set_pre_player(seat);
    m_data->set_now_player(next);
    m_data->clearouts(next);
    make_act_power();
    return kJudgeAccepted;
}

bool CSCardJudge::can_stop_play_card() {
    return can_end_game();
}

bool CSCardJudge::can_end_game() {
    // By this test a game ends only when no seat holds a card.
    return CountSeatsWithCards() == 0;
}

short CSCardJudge::CountSeatsWithCards() {
    short count = 0;
    for (short seat = 0; seat < get_max_player(); ++seat) {
        if (m_data->counthands(seat) > 0) ++count;
    }
    return count;
}
