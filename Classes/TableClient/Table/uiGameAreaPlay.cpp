// What the table screen shows and says as the cards are dealt, bid for and played.
#include <algorithm>
#include <cstdlib>

#include "Library/DRQ/Cards/uiPlayCards.h"
#include "Library/GUI/Controls/Displays/uiMovingText.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"
#include "Platform/SysFunc.h"
#include "TableClient/Table/uiGameArea.h"

namespace {

constexpr UINT kRaisedCardSpacing = 20;
constexpr UINT kPlaneFrames = 45;
constexpr LONG kPlaneStartInset = 100;
constexpr int kShakes = 10;
constexpr LONG kShakePixels = 10;
constexpr UINT kOpenHandFadeFrames = 80;
constexpr UINT kOpenHandDelayFrames = 50;
constexpr LONG kRobotLevels = 10;
constexpr LONG kColonFrame = 10;

// How a kind of play is announced. Singles and pairs are called by their rank instead.
struct Announcement {
    CardTypeId type;
    short cards;  // 0 for any number
    // Suffix of the recording's name: PlayGameEffct turns "bomb" into Game.snd_m_bomb or
    // Game.snd_w_bomb. An empty one is silent, as Say ignores empty names.
    const char* voice;
    // Empty for a play without a picture of its own; ShowCardTypeAni then hides the effect
    // control.
    const char* animation;
};

// The first matching row wins. The two kThreeWithOne rows differ only in their card count, so four
// cards say "three_one" and five say "three_two".
constexpr Announcement kAnnouncements[] = {
    {cardtype::kThree, 0, "sanzhang", ""},
    {cardtype::kBomb, 0, "bomb", "GameAni.AniBomb"},
    {cardtype::kStraight, 0, "shunzi", "GameAni.AniDanShun"},
    {cardtype::kPairSequence, 0, "duiduishun", "GameAni.AniShuangShun"},
    {cardtype::kThreeSequence, 0, "sanshun", "GameAni.AniSanShun"},
    {cardtype::kRocket, 0, "huojian", "GameAni.AniKingBomb"},
    {cardtype::kPlaneWithWings, 0, "feiji", "GameAni.AniFeiJi"},
    {cardtype::kThreeWithOne, 4, "three_one", "GameAni.AniSanDaiYi"},
    {cardtype::kThreeWithOne, 5, "three_two", "GameAni.AniSanDaiEr"},
    {cardtype::kFourWithTwo, 0, "four_two", "GameAni.AniSiDaiEr"},
    // As other rule tables number the three with a pair and the rocket.
    {101, 0, "three_two", ""},
    {kKingBombType, 0, "huojian", ""},
};

// A type that the table lacks still gets an answer, with an empty voice and animation, so callers
// need no check. Singles and pairs end up here, and ShowCardTypeEffect then puts their rank in
// place of the empty voice.
Announcement AnnouncementOf(CardTypeId type, short cards) {
    for (const Announcement& known : kAnnouncements) {
        if (known.type == type && (known.cards == 0 || known.cards == cards)) return known;
    }
    // kBomb itself has a row above. The types beyond it, up to kEightOfAKind, share its voice but
    // get no animation.
    const bool biggerBomb = type > cardtype::kBomb && type <= cardtype::kEightOfAKind;
    return {type, cards, biggerBomb ? "bomb" : "", ""};
}

// The recordings are named by the printed rank, not by its weight.
std::string RankName(LONG weight) {
    if (weight == cardweight::kTwo) weight = cardnumber::kTwo;
    if (weight == cardweight::kSmallJoker) weight = cardnumber::kSmallJoker;
    if (weight == cardweight::kBigJoker) weight = cardnumber::kBigJoker;
    return std::to_string(weight);
}

// Answers the voice for a bid, or an empty string where there is nothing to say. The step decides
// how the answer byte is read, so both must come from the same moment.
const char* BidVoice(GameStepId step, BYTE answer) {
    constexpr const char* kPoints[] = {"nonescore", "onescore", "twoscore", "threescore"};
    // The answer must survive the way to points and back before the points index the array; a byte
    // that stands for no bid of points falls through to silence.
    if (step == kStepCallPoint && BidOfPoints(PointsOfBid(answer)) == answer) return kPoints[PointsOfBid(answer)];
    if (step == kStepCallBanker && answer == kBidYes) return "jiaodizhu";
    return step == kStepCallBanker && answer == kBidNo ? "bujiao" : "";
}

// Somewhere from -9 to 9 pixels: the first draw gives 0 to 9, the second only the sign.
LONG RandomShake() {
    const auto distance = static_cast<LONG>(lrand48() % kShakePixels);
    return lrand48() % 2 != 0 ? distance : -distance;
}

}  // namespace

// The order matters: the handlers read the step, the hands and the plays from the card logic,
// which must have taken in the same packet before. OnMsgPlayCard, for one, compares the message
// with what the logic has put on the table.
int uiGameArea::OnReceivePacket(unsigned short id, const char* data, unsigned short length) {
    CCCardLogicSwitch::OnReceivePacket(id, data, length);
    OnGameLogicMsg(id, data, length);
    return 0;
}

void uiGameArea::OnGameLogicMsg(unsigned short id, const char* data, int length) {
    // The table's data lives in the card logic, so without a working one there is nothing to show.
    if (!Check()) return;
    // A generic lambda, because each handler takes a different message type and so has a different
    // member pointer type. A new message needs a case here and a handler for its type.
    const auto to = [&](auto handler) { Deliver(*this, handler, data, length); };
    switch (id) {
        case CARDXY_HANDCARD: return to(&uiGameArea::OnMsgHandCard);
        case CARDXY_HANDBACK: return to(&uiGameArea::OnMsgHandBack);
        case CARDXY_POWER: return to(&uiGameArea::OnMsgPower);
        case CARDXY_CLOCK: return to(&uiGameArea::OnMsgClock);
        case CARDXY_TAKEFIRST: return to(&uiGameArea::OnMsgTakeFirst);
        case CARDXY_ADDBASE: return to(&uiGameArea::OnMsgAddBase);
        case CARDXY_PLAYCARD: return to(&uiGameArea::OnMsgPlayCard);
        case CARDXY_RESPPOWER: return to(&uiGameArea::OnMsgRespPower);
        case CARDXY_STARTGAME: return to(&uiGameArea::OnMsgStartGame);
        case CARDXY_ENDGAME: return to(&uiGameArea::OnMsgEndGame);
        case CARDXY_RELINKENTER: return to(&uiGameArea::OnMsgRelinkEnter);
        case CARDXY_LOOKERENTER: return to(&uiGameArea::OnMsgLookerEnter);
        case GAMEXY_LOGICDATA: return to(&uiGameArea::OnMsgLogicData);
        case GAMEXY_SPECBASE: return to(&uiGameArea::OnMsgSpecBase);
        case GAMEXY_TASKDATA: return to(&uiGameArea::OnMsgTaskData);
        case GAMEXY_TASKFINISH: return to(&uiGameArea::OnMsgTaskFinish);
        case GAMEXY_MULTDATA: return to(&uiGameArea::OnMsgMultData);
        case GAMEXY_DAFUXING: return to(&uiGameArea::OnMsgDaFuXing);
        case GAMEXY_XIAOFUXING: return to(&uiGameArea::OnMsgXiaoFuXing);
        case GAMEXY_RESULT: return to(&uiGameArea::OnMsgResult);
        case GAMEXY_GAMECONFIG: return to(&uiGameArea::OnMsgGameConfig);
        default: return;
    }
}

// Takes down what the last game left behind before the new one shows anything. The multiple and
// the hand counts hidden here come back with OnMsgTakeFirst.
void uiGameArea::OnMsgStartGame(const msgStartGame&) {
    ClearExtras();
    PlayEffect("Game.snd_start");
    // Left set, it would make OnMsgEndGame keep the hands of this game hidden too.
    m_bPlayerEscaped = false;
    m_dwAutoStartTick.reset();
    ForSeats(kNoSeat, [&](short seat) {
        auto* row = Get<uiPlayCards>("KW_OUT_CARDS_", seat);
        if (!row) return;
        // Undoes RevealHand, which leaves the row with a spacing of 0 and with checked cards.
        row->SetPopupSpacing(kRaisedCardSpacing);
        row->ClearCheckedCards();
    });
}

void uiGameArea::OnMsgTakeFirst(const msgTakeFirst&) {
    ShowHandCount(kNoSeat, true);
    ShowAllMult(true);
}

// The counts go in any case, but after an escape the hands stay unrevealed. The loop runs over
// local positions, not seats, since RevealHand builds its row names from them.
void uiGameArea::OnMsgEndGame(const msgEndGame&) {
    Logic().HideCardCount();
    ShowHandCount(kNoSeat, false);
    if (m_bPlayerEscaped) return;
    for (short local = 0; local < kSeatCount; ++local) {
        if (local != place::kUser) RevealHand(local);
    }
}

// The cards left over join the last play on the table, marked as checked but not raised.
void uiGameArea::RevealHand(short local) {
    // Without the out row, or when the logic can't give the hand's cards, nothing moves and the
    // hand stays as it is. The list is read before the flight and then used again to mark the same
    // cards in the out row.
    auto* table = Get<uiPlayCards>(place::OutRow(local));
    CardList cards;
    if (!table || !Logic().GetCards(place::HandRow(local), cards)) return;
    Show(place::HandRow(local), true);
    Logic().FlyCards(place::HandRow(local), place::OutRow(local), cards, kFlightOfPlay);
    // A spacing of 0 is what keeps the checked cards level with the rest, so it is set before they
    // are checked.
    table->SetPopupSpacing(0);
    table->SetCheckedCards(cards);
}

void uiGameArea::OnMsgPlayCard(const msgPlayCard& message) {
    // A play that the card logic has refused is not on the table, and the seat's earlier one must not be called again.
    TCARDCOMB play;
    // The comparison ignores order but not repeats: a message with cards 7, 3, 5 matches a stored
    // 3, 5, 7, while 3, 3, 5 does not. A pass matches as two empty lists and goes on to its own
    // sound.
    if (!GetData()->getouts(message.seat, play) || !std::ranges::is_permutation(play.cards, message.cards.view()))
        return;
    PlayEffect(play.cards.empty() ? "Game.snd_pass" : "Game.snd_out");
    // A pass leaves the hand as it was, so there is no count to refresh and no play to announce.
    if (play.cards.empty()) return;
    const auto count = static_cast<short>(play.cards.size());
    ShowHandCount(message.seat, true);
    ShowCardTypeAni(play.type.id, count, message.seat);
    ShowCardTypeEffect(play.type.id, play.type.mainValue, count, message.seat);
}

void uiGameArea::OnMsgRespPower(const msgRespPower& message) {
    // Comes before anything that looks up a player or a control by this seat.
    if (!Logic().checkseat(message.seat)) return;
    const GameStepId step = Logic().Step();
    Say(message.seat, BidVoice(step, message.answer));
    // BidVoice has no voice for this step, so a yes to robbing is marked by the animation alone.
    if (step == kStepRobBanker && message.answer == kBidYes) ShowAni("AniQiangDiZhu");
    if (step == kStepPlayCard && message.answer == kPowerOpenHand) OnHandOpened(message.seat);
}

void uiGameArea::OnHandOpened(short seat) {
    ShowAni("AniMingPai");
    Say(seat, "mingpai");
    // Other seats get only the animation and the voice. The hand itself is faded in just for a
    // banker who is not the local user.
    if (GetLocalBySeat(seat) == place::kUser || seat != GetData()->getbanker()) return;
    if (GUI* hand = Show("KW_HAND_CARDS_", true, seat)) {
        // The hand was made visible a line above, so it must turn transparent at once, or it would
        // flash up before the fade begins.
        hand->SetAlpha(0, TRUE);
        hand->AutoFaceIn(kOpenHandFadeFrames, kOpenHandDelayFrames, TRUE);
    }
}

// The sex is a character, not a number: '0' picks the w recordings and '1' the m ones. With any
// other value nothing is played.
void uiGameArea::PlayGameEffct(const std::string& name, char sex) {
    if (sex == '0') PlayEffect(platform::Format("Game.snd_w_%s", name.c_str()).c_str());
    if (sex == '1') PlayEffect(platform::Format("Game.snd_m_%s", name.c_str()).c_str());
}

void uiGameArea::Say(short seat, const std::string& name) {
    // An empty name or an empty seat ends in a null player and so in silence. Callers rely on this
    // and pass on whatever BidVoice or AnnouncementOf answers.
    if (const GCFW::IPLAYER* player = name.empty() ? nullptr : GetPlayerBySeat(seat))
        PlayGameEffct(name, player->getSex());
}

void uiGameArea::ShowCardTypeEffect(CardTypeId type, LONG value, short count, short seat) {
    std::string voice = AnnouncementOf(type, count).voice;
    if (type == cardtype::kSingle) voice = RankName(value);
    // A pair says its rank twice in one name: where a single would be "7", the pair is "77".
    if (type == cardtype::kPair) voice = RankName(value) + RankName(value);
    Say(seat, voice);
    // Tests the voice rather than the type, so that the bigger bombs, which borrow the voice, get
    // the blast as well.
    if (voice == "bomb") PlayEffect("Game.snd_bomb");
}

void uiGameArea::ShowCardTypeAni(CardTypeId type, short count, short seat) {
    if (!IsAni()) return;
    // Stands before the lookup of the controls, as the shake moves another control and works
    // without an effect or a row of cards.
    if (type == cardtype::kBomb || type == cardtype::kRocket) InitBomb();
    GUI* effect = GetGUIHandle("AniCardType_", seat);
    const auto* row = Get<uiPlayCards>("KW_OUT_CARDS_", seat);
    if (!effect || !row) return;

    const char* animation = AnnouncementOf(type, count).animation;
    effect->DetachAnimate();
    // The effect is rendered only if the play has an animation and attaching it succeeded.
    // Otherwise it is hidden, so that the picture of an earlier play does not stay up.
    effect->SetRender(*animation && effect->AttachAnimate(animation, TRUE));
    if (!effect->IsRender()) return;
    effect->ReStartAni(1);

    if (type == cardtype::kPlaneWithWings) {
        // The plane crosses the whole table instead of staying at the cards: in an area 1000 wide
        // it starts at x 900 and moves to 0, at half the height.
        effect->SetStartPos(GetGuiW() - kPlaneStartInset, GetGuiH() / 2);
        effect->AutoMoveTo(0, GetGuiH() / 2, kPlaneFrames, 0);
        return;
    }
    SIZE block;
    row->GetSizeByCards(&block.cx, &block.cy, 0, TRUE);
    // Centres the effect on the block of cards, not on the control that holds them. With cards
    // from x 400, 200 wide, and an effect 300 wide, the start is 400 + 100 - 150 = 350.
    effect->SetStartPos(row->GetCardPosX() + block.cx / 2 - effect->GetGuiW() / 2,
                        row->GetCardPosY() + block.cy / 2 - effect->GetGuiH() / 2);
}

// Two levels up from this area, or null when either level is absent; InitBomb then does without
// the shake.
GUI* uiGameArea::ShakenControl() const {
    return GetParent() ? GetParent()->GetParent() : nullptr;
}

void uiGameArea::InitBomb() {
    const GUI* shaken = ShakenControl();
    if (!shaken) return;
    // While an earlier shake still runs, the control may stand off its place, so its position
    // can't be trusted as home. The last queued point is home by rule, and taking it keeps a
    // second bomb from shifting the table for good.
    const POINT home = m_listShakePos.empty() ? shaken->GetStartPos() : m_listShakePos.back();
    m_listShakePos.clear();
    for (int shake = 0; shake < kShakes; ++shake) {
        m_listShakePos.push_back({home.x + RandomShake(), home.y + RandomShake()});
        // Each random point is followed by home, which gives 20 points for 10 shakes. It also
        // makes home the last entry, which the line that picks home depends on.
        m_listShakePos.push_back(home);
    }
}

void uiGameArea::ShowAni(const std::string& key, short seat) {
    // With animations switched off the control isn't even shown, not merely left unstarted.
    if (GUI* effect = IsAni() ? Show(key, true, seat) : nullptr) effect->ReStartAni(1);
}

void uiGameArea::ShowCurrentUser(short seat, bool show) {
    constexpr const char* kMarker = "KW_PF_FACE_";
    // Clearing all seats first keeps the marker to one seat at a time. When show is false that is
    // the whole job, and the seat goes unused.
    ForSeats(kNoSeat, [&](short each) { Show(kMarker, false, each); });
    if (GUI* marker = show ? Show(kMarker, true, seat) : nullptr) marker->ReStartAni(-1);
}

void uiGameArea::ShowHandCount(short seat, bool show) {
    ForSeats(seat, [&](short one) {
        // Leaves only this one seat out; the walk over the others goes on. The local user's own
        // count is not shown.
        if (!Logic().checkseat(one) || GetLocalBySeat(one) == place::kUser) return;
        Show("CardCountNumText_", show, one);
        ShowNumber("CardCountNum_", GetData()->counthands(one), show, one);
        // This key is built from the local position, while Show and ShowNumber take the seat and
        // convert it themselves.
        m_lpFramework->ArrangeCfgGui({}, place::Key("CardCountNum_", GetLocalBySeat(one)));
    });
}

// In the deal the backs arrive by their flight.
void uiGameArea::ShowHandBack(const msgHandBack& message) {
    if (Logic().Step() == kStepTakeFirst) return;
    Logic().SetCards(place::HandRow(GetLocalBySeat(message.seat)), CardList(message.count, CARDINDEX_BACKFACES));
}

void uiGameArea::ShowOpenCard(short seat, bool show) {
    ForSeats(seat, [&](short one) {
        const std::string row = place::HandRow(GetLocalBySeat(one));
        CardList cards;
        if (!Logic().GetCards(row, cards)) return;
        // The first card speaks for the row: a real face shows it, while a back, kNoCard or an
        // empty row hides it. The test for empty must come before front().
        Show(row, show && !cards.empty() && cards.front() != kNoCard && cards.front() < CARDINDEX_BACKFACES);
    });
}

// Rebuilds the table for a player who comes back in the middle of a game, and relies on the steps
// being numbered in the order of play. Before the start and after the play there is nothing to
// restore.
void uiGameArea::OnMsgRelinkEnter(const msgRelinkEnter&) {
    const GameStepId step = Logic().Step();
    if (step < kStepStartGame || step > kStepPlayCard) return;
    if (step <= kStepTakeFirst || step == kStepCallBanker) ShowAllMult(true);
    if (step == kStepStartGame) return;
    ArrangePlayerCards();
    ShowHandCount(kNoSeat, true);
    // ArrangePlayerCards has just shown the other hands, so this must follow it to hide those that
    // hold backs. During the deal they stay visible.
    if (step != kStepTakeFirst) ShowOpenCard(kNoSeat, true);
}

// Unlike a returning player, a looker gets only the counts and the multiple; the rows are not
// arranged here.
void uiGameArea::OnMsgLookerEnter(const msgLookerEnter&) {
    const GameStepId step = Logic().Step();
    if (step >= kStepTakeFirst && step <= kStepPlayCard) ShowHandCount(kNoSeat, true);
    if (step == kStepStartGame || step == kStepTakeFirst || step == kStepCallBanker) ShowAllMult(true);
}

void uiGameArea::ArrangePlayerCards() {
    for (short local = 0; local < kSeatCount; ++local) {
        // Only the other hands are switched on; the user's own keeps its state, though its rows
        // are arranged like the rest.
        if (local != place::kUser) Show(place::HandRow(local), true);
        m_lpFramework->ArrangeCfgGui({}, place::HandRow(local));
        m_lpFramework->ArrangeCfgGui({}, place::OutRow(local));
        Show(place::Key("CardSign_", local), true);
    }
    m_lpFramework->ArrangeCfgGui({}, place::kBaseRow);
}

void uiGameArea::ShowClock() {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
    // One frame for each digit: 23:05 becomes frames 2, 3, the colon, 0 and 5.
    const std::pair<const char*, LONG> digits[] = {{"KW_TIME_HOUR_0", hour / 10},
                                                   {"KW_TIME_HOUR_1", hour % 10},
                                                   {"KW_TIME_SEP", kColonFrame},
                                                   {"KW_TIME_MINUTE_0", minute / 10},
                                                   {"KW_TIME_MINUTE_1", minute % 10}};
    for (const auto& [key, frame] : digits) {
        if (GUI* digit = GetGUIHandle(key)) digit->GoAniFrame(frame);
    }
    // Drops the leading zero, so 09:05 reads 9:05.
    Show("KW_TIME_HOUR_0", hour > 9);
}

void uiGameArea::ShowMoveText(const std::string& text) {
    if (auto* strip = Get<uiMovingText>("KW_MATCH_MOVING_TEXT")) strip->PushOneText(text);
}

void uiGameArea::UpdatePlayerInfo(const GCFW::IPLAYER* player) {
    if (player) Write("KW_PLAYER_SCORE_", "积分:" + std::to_string(player->getPlayTypeScore()), player->getSeat());
}

void uiGameArea::ShowRobotScroll(LONG position) {
    const auto* slider = Get<uiScrollBar>("ScrollBarRobot");
    const LONG range = slider ? slider->GetScrollRange() : 0;
    // Covers a missing slider too, and protects both divisions by the range below.
    if (range <= 0) return;
    // Splits the range into ten levels from 1. With a range of 100, position 0 gives 1 and 45
    // gives 5, while 100 would give 11 and is held at 10.
    const LONG level = std::min(position * kRobotLevels / range + 1, kRobotLevels);
    SendRobotLevel(static_cast<BYTE>(level));
    Write("RobotText", platform::Format("Level  %d", level));

    GUI* crop = GetGUIHandle("CropRobot");
    const GUI* fill = crop ? Show("RobotScrollBack", position != 0) : nullptr;
    // Cuts the fill to the slider's share: a fill 200 wide at position 45 of 100 shows 90 pixels.
    // Multiplying first keeps the integer division from losing the fraction.
    if (fill) crop->SetSize(fill->GetGuiW() * position / range, fill->GetGuiH());
}

void uiGameArea::SendRobotLevel(BYTE level) {
    msgRobotLevel message;
    message.level = level;
    SendRecord(*m_lpFramework, message);
}
