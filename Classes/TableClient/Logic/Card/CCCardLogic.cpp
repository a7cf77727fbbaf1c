// The card level's seats, player events, control commands and sends.
#include "TableClient/Logic/Card/CCCardLogic.h"

#include <algorithm>
#include <utility>

#include "Library/DRQ/Cards/CardCommands.h"
#include "Library/GUI/Basics/TickCount.h"
#include "TableServer/Messages/FrameworkMessages.h"

using GCFW::IPLAYER;
using GCFW::UserId;

namespace {

// A second mouse button, on platforms that have one.
constexpr UINT kSecondButtonCommand = 37;

}  // namespace

// Until both members are set, and the judge's own check passes, check() fails and nearly every
// other operation of the class returns without effect, so this call has to come first. A second
// call replaces the judge and releases the former one through release_card_judge.
void CCCardLogic::oncreate(GCFW::uiFrameworkInterface* framework) {
    m_lpFramework = framework;
    m_lpJudge.reset(CCCardJudge::create_card_judge());
    static bool logged = false;
    // exchange returns the old value and stores true, so only the first logic created in the
    // process writes the versions; the static flag is shared by all objects.
    if (!std::exchange(logged, true)) LogVersions();
}

void CCCardLogic::LogVersions() {
    WriteLog(0, "==逻辑库版本======================");
    WriteLog(0, "BaseFuncVersion: %s", "2.00.708.00");
    WriteLog(0, "CardRuleVersion: %s", "1.05.0620.00");
    WriteLog(0, "CardProVersion:  %s", "1.04.926.00");
    WriteLog(0, "CCardLogicVersion:%s", "1.05.0112.0");
    WriteLog(0, "================================");
}

void CCCardLogic::set_max_player(short players) {
    if (check()) m_lpJudge->set_max_player(players);
}

// Without a judge the answer is the default of a fresh CLCD, so AllPlaces() has a value even
// before oncreate.
short CCCardLogic::get_max_player() const {
    return check() ? getcd()->get_max_player() : CLCD{}.maxPlayers;
}

short CCCardLogic::GetSeatByLocal(short local) const {
    return check() ? place::SeatAt(local, GetMySeatNo(), get_max_player()) : short{-1};
}

short CCCardLogic::GetLocalBySeat(short seat) const {
    return check() ? place::LocalOf(seat, GetMySeatNo(), get_max_player()) : short{-1};
}

// With a player the seat passes through a BYTE and lies in 0 to 255; -1 comes back only when
// check() fails.
short CCCardLogic::GetMySeatNo() const {
    if (!check()) return -1;
    const IPLAYER* self = GetSelfPlayer();
    return self ? static_cast<BYTE>(self->getSeat()) : 0;
}

IPLAYER* CCCardLogic::GetSelfPlayer() const {
    IPLAYER* self = nullptr;
    if (check()) m_lpFramework->GetSelfPlayer(self);
    return self;
}

IPLAYER* CCCardLogic::GetPlayerBySeat(short seat) const {
    IPLAYER* player = nullptr;
    if (check()) m_lpFramework->GetPlayerByFilter(0, seat, 0, player);
    return player;
}

// The tests run in a fixed order: player is dereferenced only after GetPlayerData has reported
// success, and his seat is checked last.
const IPLAYER* CCCardLogic::SeatedPlayer(UserId user) const {
    IPLAYER* player = nullptr;
    const bool known = check() && m_lpFramework->GetPlayerData(user, player);
    return known && !player->IsLooker() && checkseat(player->getSeat()) ? player : nullptr;
}

// This only turns the ready sign on. It goes off in OnPlayerLeave and OnMsgStartGame.
int CCCardLogic::OnPlayerData(UserId user, DWORD) {
    const IPLAYER* player = SeatedPlayer(user);
    if (player && player->GetPlayState() == PLAYER_STATE_READY)
        ShowPlayerReady(GetLocalBySeat(player->getSeat()), true);
    return 0;
}

int CCCardLogic::OnPlayerEnter(UserId user, BOOL) {
    if (const IPLAYER* player = SeatedPlayer(user)) ShowPlayerName(GetLocalBySeat(player->getSeat()), true);
    return 0;
}

// The framework must still know the player during this call, because his seat is looked up through
// it; otherwise the table stays as it is. For a seated player his cards leave both the rows and
// the data, and the clocks stop at every place, not just his. A looker who leaves changes nothing.
int CCCardLogic::OnPlayerLeave(UserId user, const char*) {
    const IPLAYER* player = SeatedPlayer(user);
    if (!player) return 0;
    const short local = GetLocalBySeat(player->getSeat());
    ShowPlayerName(local, false);
    ShowPlayerReady(local, false);
    HideOutCards(local);
    HidePlayerCards(local);
    HidePlayCardBtns();
    KillClock(AllPlaces());
    return 0;
}

// Only the user's own start clears the table, so the last game's cards stay in view while others
// get ready.
int CCCardLogic::OnPlayerStart(UserId user, DWORD) {
    if (const IPLAYER* self = GetSelfPlayer(); self && self->Id() == user) ClearTable();
    return 0;
}

int CCCardLogic::OnPlayerTimer(UserId user, DWORD, UINT seconds) {
    const IPLAYER* player = SeatedPlayer(user);
    if (player) ShowClock(GetLocalBySeat(player->getSeat()), static_cast<short>(seconds));
    return 0;
}

// Button clicks and flight ends are recognised by command, whatever the control; the rest is
// sorted by keyword. For a flight end, lparam is the number that FlyCards was given as its flight.
int CCCardLogic::OnNotifyMessage(UINT command, UINT wparam, UINT lparam, const std::string& key) {
    if (!check()) return 0;
    if (command == UICMD_BUTTON_CLICK) {
        OnButton(key);
    } else if (command == UICMD_CARDS_FLY_END) {
        OnAllCardFlyEnd(key, static_cast<LONG>(lparam));
    } else if (key == place::kUserHand) {
        OnUserHandCommand(command, wparam, lparam);
    } else if (key == "KW_TRUST_PANEL" && (command == UICMD_MOUSE_BUTTON || command == kSecondButtonCommand)) {
        SendTrust(false);
    }
    return 0;
}

void CCCardLogic::OnButton(const std::string& key) {
    if (key == "KW_BTN_PLAY_CARD") {
        DealPlayCard();
    } else if (key == "KW_BTN_TRUST" || key == "KW_BTN_NOT_TRUST") {
        SendTrust(key == "KW_BTN_TRUST");
    } else if (key == "KW_BTN_RE_CHOOSE") {
        // The row has to be unchecked first, since the button test reads the checked cards back
        // from it and would otherwise judge the old choice.
        UnCheckCards(place::kUserHand);
        CheckBtnPlayCardEnabled();
        SetTVKeyFocus(place::kUserHand);
    }
}

// Keeps m_vecCheckedIndex in click order: checking 3, 7 and 5 and then unchecking 7 leaves 3, 5.
// An lparam of 1 means checked, and other values mean unchecked.
void CCCardLogic::OnUserHandCommand(UINT command, UINT wparam, UINT lparam) {
    const auto position = static_cast<LONG>(wparam);
    if (command == UICMD_CARD_CLICK && lparam == 1) {
        m_vecCheckedIndex.push_back(position);
    } else if (command == UICMD_CARD_CLICK) {
        const auto click = std::ranges::find(m_vecCheckedIndex, position);
        // The position may be missing, as the list is also cleared elsewhere, and erasing end() is
        // undefined.
        if (click != m_vecCheckedIndex.end()) m_vecCheckedIndex.erase(click);
    } else if (command == UICMD_CARDS_DRAG_CHECKED || (command == UICMD_MOUSE_BUTTON && wparam == kMouseClick)) {
        // Clicks on cards only record positions; the button is judged here, from the row's own
        // checked cards and not from m_vecCheckedIndex.
        CheckBtnPlayCardEnabled();
    } else if (command == kSecondButtonCommand && wparam == kMouseClick) {
        DealPlayCard();
    }
}

// The start is taken from GetTickCount(), so the time given to OnGameTickTimer must come from the
// same clock.
void CCCardLogic::SetTickTimer(LONG id, DWORD duration) {
    m_lpCompanion->SetTickTimer(id, GetTickCount(), duration);
}

void CCCardLogic::OnGameTickTimer(DWORD now) {
    std::vector<LONG> due;
    m_lpCompanion->GetTimeUps(now, due);
    for (const LONG id : due) {
        // Cleared before the notification, so that OnTickNotify can set the same id again;
        // clearing afterwards would remove the new timer.
        m_lpCompanion->ClearTickTimer(id);
        OnTickNotify(id);
    }
}

// The cards are not judged here, and the answer is true even when SendPlayCard drops them because
// of the step.
bool CCCardLogic::DealPlayCard() {
    SendPlayCard(UserCheckedCards());
    return true;
}

void CCCardLogic::SendRespPower(BYTE answer) {
    auto message = FromUser<msgRespPower>();
    message.answer = answer;
    SendStreamPacket(message);
}

void CCCardLogic::SendEndWait() {
    SendStreamPacket(FromUser<msgEndWait>());
}

// Nothing moves on the screen or in the data here. The hand changes when the table's own
// msgPlayCard arrives and OnMsgPlayCard has it judged.
void CCCardLogic::SendPlayCard(const CardList& cards) {
    if (Step() != kStepPlayCard) return;
    auto message = FromUser<msgPlayCard>();
    message.cards.assign(cards);
    SendStreamPacket(message);
}

void CCCardLogic::SendTrust(bool trust) {
    // FromUser fills in a seat for a looker too, so he has to be stopped before the record is
    // made.
    if (IsUserLooking()) return;
    auto message = FromUser<msgTrust>();
    message.trust = trust;
    SendStreamPacket(message);
}
