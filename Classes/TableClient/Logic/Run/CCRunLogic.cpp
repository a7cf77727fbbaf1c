// The run level's plays and passes.
#include "TableClient/Logic/Run/CCRunLogic.h"

#include <utility>

namespace {

constexpr const char* kCardsList = "KW_CARDS_LIST";
constexpr UINT kReadingPickedCommand = 1121;

}  // namespace

void CCRunLogic::oncreate(GCFW::uiFrameworkInterface* framework) {
    CCCardLogic::oncreate(framework);
    static bool logged = false;
    // The flag is shared by all objects, so the versions are logged at the first creation and not
    // again.
    if (!std::exchange(logged, true)) LogVersions();
}

int CCRunLogic::OnNotifyMessage(UINT command, UINT wparam, UINT lparam, const std::string& key) {
    if (!check()) return 0;
    if (command == UICMD_BUTTON_CLICK) {
        // A bid button ends here, while a pass or a hint still goes on to the base class below.
        if (OnBidButton(key)) return 1;
        if (key == "KW_BTN_NOT_PLAY") Pass();
        if (key == "KW_BTN_HINT_CARD") OnHintButton();
    } else if (command == kReadingPickedCommand && key == kCardsList) {
        // wparam is the index that ShowCardsList gave the item. If the stored readings have been
        // cleared meanwhile, the lookup fails and nothing is sent.
        if (TCARDCOMB reading; GetCanOutComb(static_cast<short>(wparam), reading)) SendPlayCard(reading);
    }
    return CCCardLogic::OnNotifyMessage(command, wparam, lparam, key);
}

void CCRunLogic::OnMsgGameStep(const msgGameStep& message) {
    getrd()->set_game_step_id(message.step);
    if (Step() != kStepPlayCard) return;
    // With both seats set to the banker, IsFollowing is false and he starts with a free lead.
    getrd()->set_pre_player(getrd()->getbanker());
    getrd()->set_now_player(getrd()->getbanker());
    HideBidSigns();
}

// The buttons are always the user's own, whichever seat the message names.
void CCRunLogic::OnMsgPower(const msgPower& message) {
    getrd()->setpower(message.seat, message.power);
    Step() == kStepPlayCard ? ShowPlayButtons() : ShowBidButtons();
}

void CCRunLogic::ShowPlayButtons() {
    if (!check()) return;
    ShowBtn("KW_BTN_NOT_PLAY", true, HavePlayCardPower(kPowerPass));
    ShowBtn("KW_BTN_PLAY_CARD", true, HavePlayCardPower(kPowerPlay));
    ShowBtn("KW_BTN_OPEN_CARD", HavePlayCardPower(kPowerOpenHand), true);
    ShowBtn("KW_BTN_RE_CHOOSE", true, true);
    ShowBtn("KW_BTN_HINT_CARD", true, true);
    // Has to follow the ShowBtn calls, because it narrows the play button's state from having the
    // power to having a playable selection.
    CheckBtnPlayCardEnabled();
    // Hints are kept for one turn. Without this, the next request would go through those made
    // against an earlier play.
    ClearHintCards();
    AutoCheckHaveFollowCards();
    // The banker starts with the base cards raised, and will want to lower them.
    const short banker = getrd()->getbanker();
    if (banker == GetMySeatNo() && getrd()->get_out_num(banker) == 0) SetTVKeyFocus("KW_BTN_RE_CHOOSE");
    SetRender(place::kUserHand, true);
}

void CCRunLogic::HidePlayCardBtns() {
    HideAll({"KW_BTN_OPEN_CARD", "KW_BTN_PLAY_CARD", "KW_BTN_NOT_PLAY", "KW_BTN_HINT_CARD", "KW_BTN_RE_CHOOSE"});
}

bool CCRunLogic::IsFollowing() const {
    return Step() == kStepPlayCard && getrd()->get_pre_player() != getrd()->get_now_player();
}

bool CCRunLogic::CanOut(short seat, const CardList& cards) {
    if (!check()) return false;
    TCARDCOMB reading;
    return getrj()->canout(seat, cards, reading) == Verdict::Allowed;
}

void CCRunLogic::CheckBtnPlayCardEnabled() {
    if (Step() != kStepPlayCard) return;
    const CardList checked = UserCheckedCards();
    const bool playable = CanOut(GetMySeatNo(), checked);
    SetEnabled("KW_BTN_PLAY_CARD", playable);
    // The listed readings belong to the previous selection, so they are dropped along with the
    // list.
    HideCardsList();
    // With a remote control, a selection that cannot grow any further leads straight to the button.
    if (playable && GetCfgGui("KW_BTN_RE_CHOOSE") && (IsFollowing() || IsOnlyPlayWith(checked))) {
        SetTVKeyFocus("KW_BTN_PLAY_CARD");
    }
}

// Searches the hand, type by type, for plays built around the checked cards. Finding none also
// gives true.
bool CCRunLogic::IsOnlyPlayWith(const CardList& checked) {
    if (!check()) return false;
    const CardList hand = UserHand();
    std::vector<CardTypeId> types;
    getrr()->get_type_ids(types);
    std::size_t plays = 0;
    for (const CardTypeId type : types) {
        std::vector<CardList> found;
        FindCardsByTypeID(type, hand, checked, found, true);
        plays += found.size();
        // Two finds settle the answer, whether they share a type or not, so the remaining types
        // need no search.
        if (plays > 1) return false;
    }
    return true;
}

// True means that the request was dealt with, even if the cards were refused and nothing was sent.
// False means that there is no data or no power to play.
bool CCRunLogic::DealPlayCard() {
    if (!check()) return false;
    const CardList checked = UserCheckedCards();
    // This comes before the test for the play power, since an empty selection stands for a pass.
    if (checked.empty() && HavePlayCardPower(kPowerPass)) {
        Commit({});
        return true;
    }
    if (!HavePlayCardPower(kPowerPlay)) return false;

    // Starts with one empty element so that front() exists for the overload that fills a single
    // reading.
    CombList readings(1);
    const Verdict verdict = IsMaxOut() ? getrj()->canout(GetMySeatNo(), checked, readings.front())
                                       : getrj()->canout(GetMySeatNo(), checked, readings);
    if (verdict != Verdict::Allowed) return true;
    if (readings.size() == 1) {
        Commit(readings.front());
    } else {
        // The list on screen carries just indexes, so the readings are stored in the same order
        // for the user's pick to be looked up.
        SetCanOutCombs(readings);
        ShowCardsList(readings);
    }
    return true;
}

void CCRunLogic::Pass() {
    UnCheckCards(place::kUserHand);
    Commit({});
}

// The buttons go first: offline, the answer to the send may already bring the next turn's.
void CCRunLogic::Commit(const TCARDCOMB& comb) {
    HidePlayCardBtns();
    SendPlayCard(comb);
}

void CCRunLogic::SendPlayCard(const TCARDCOMB& comb) {
    // A pass has to get through this test as well as the next, so it needs both power bits.
    if (Step() != kStepPlayCard || !HavePlayCardPower(kPowerPlay)) return;
    if (comb.cards.empty() && !HavePlayCardPower(kPowerPass)) return;
    auto message = FromUser<msgPlayCard>();
    message.cards.assign(comb.cards);
    // Type and value travel as one byte each and tell the receiver which reading of the cards is
    // meant.
    message.type = static_cast<wire::U8>(comb.type.id);
    message.value = static_cast<wire::U8>(comb.type.mainValue);
    SendStreamPacket(message);
}

void CCRunLogic::OnMsgPlayCard(const msgPlayCard& message) {
    // The data changes first, and the drawing below reads the result. A message that cannot be
    // applied leaves the screen as it is.
    if (!checkseat(message.seat) || !ApplyPlay(message)) return;
    SetRender(kCardsList, false);
    const short next = getrd()->get_now_player();
    // If the turn is back with the leading seat, the judge has cleared all seats and all places
    // are redrawn. Otherwise just the seat now to play has lost its old cards.
    ShowOutCards(next == getrd()->get_pre_player() ? AllPlaces() : GetLocalBySeat(next));
    ShowNotOut(AllPlaces(), true, 0);
    if (message.seat == GetMySeatNo()) HidePlayCardBtns();
}

bool CCRunLogic::ApplyPlay(const msgPlayCard& message) {
    if (message.cards.empty()) return getrj()->cancel(message.seat) == Verdict::Allowed;
    TCARDCOMB comb;
    // The cards alone may have several readings, so the combination is rebuilt with the sender's
    // type and value. A mismatch stops here, before the hand is touched.
    if (!getrr()->test_card_comb(message.cards.ToVector(), message.type, message.value, comb)) return false;
    if (getrj()->play(message.seat, comb) != Verdict::Allowed) return false;
    FlyPlay(message.seat, comb.cards);
    return true;
}

// Writes a seat's last action straight into the data, without the judge: no cards leave the hand
// and the turn does not move.
void CCRunLogic::OnMsgOutCard(const msgOutCard& message) {
    if (!checkseat(message.seat)) return;
    if (message.cards.empty()) {
        getrd()->setcancel(message.seat, true);
    } else {
        TCARDCOMB comb;
        if (!getrr()->test_card_comb(message.cards.ToVector(), message.type, message.value, comb)) return;
        getrd()->setouts(message.seat, comb);
    }
    // The count is set and not added to, so receiving the same message twice does no harm to it.
    getrd()->set_out_num(message.seat, message.playCount);
    ShowOutCards(GetLocalBySeat(message.seat));
    ShowNotOut(GetLocalBySeat(message.seat), true, 0);
}

CardList CCRunLogic::OutsOf(short seat) const {
    if (!check()) return {};
    TCARDCOMB outs;
    getrd()->getouts(seat, outs);
    return outs.cards;
}

void CCRunLogic::ShowNotOut(short local, bool show, BYTE effect) {
    if (!check()) return;
    At(local, [&](short one) {
        // The data goes by seat and the signs by place, hence the conversion. With show set, a
        // place whose seat has not passed gets its sign hidden, so one call for all places brings
        // them up to date.
        SetRender(place::Key("KW_SIGN_NOT_OUT_", one), show && getrd()->getcancel(GetSeatByLocal(one)), effect);
    });
}

void CCRunLogic::ClearNotPlays() {
    if (!check()) return;
    // The marks go as well as the signs, or the next ShowNotOut would bring the signs back.
    for (short seat = 0; seat < get_max_player(); ++seat) getrd()->setcancel(seat, false);
    ShowNotOut(AllPlaces(), false, 0);
}

void CCRunLogic::ShowCardsList(const CombList& readings) {
    if (!check()) return;
    if (readings.empty()) return;
    CardsListClearItem(kCardsList);
    for (LONG index = 0; index < std::ssize(readings); ++index) {
        std::string name;
        getrr()->card_type_name(readings[index].type.id, name);
        // The index returns as wparam when the user picks this item.
        CardsListAppendItem(kCardsList, readings[index].cards, name, index);
    }
    ShowArranged(kCardsList);
}

void CCRunLogic::HideCardsList() {
    SetRender(kCardsList, false);
    m_run.m_vecCanOutCombs.clear();
}

bool CCRunLogic::GetCanOutComb(short index, TCARDCOMB& reading) const {
    // The signed size lets a negative index compare correctly. For an index outside the list, the
    // caller's reading is emptied.
    const bool listed = index >= 0 && index < std::ssize(m_run.m_vecCanOutCombs);
    reading = listed ? m_run.m_vecCanOutCombs[index] : TCARDCOMB{};
    return listed;
}

void CCRunLogic::ClearTable() {
    if (!check()) return;
    HideCallPointBtns();
    HideCallBankerBtns();
    HideRobBankerBtns();
    ClearNotPlays();
    HideBidSigns();
    ShowSignOpenCard(AllPlaces(), false, 0);
    CCCardLogic::ClearTable();
}

void CCRunLogic::RedrawTable() {
    CCCardLogic::RedrawTable();
    ShowSignCallPoint(AllPlaces(), true, 0);
    ShowSignCallBanker(AllPlaces(), true, 0);
    ShowSignRobBanker(AllPlaces(), true, 0);
    // ShowNotOut looks at the pass mark but not at the step, so the step is tested here.
    if (Step() == kStepPlayCard) ShowNotOut(AllPlaces(), true, 0);
}
