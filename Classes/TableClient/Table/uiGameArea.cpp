// The table screen's life, its commands and its players.
#include "TableClient/Table/uiGameArea.h"

#include <algorithm>

#include "Library/DRQ/Cards/CardCommands.h"
#include "Library/GUI/Basics/TickCount.h"
#include "Library/GUI/Controls/Buttons/uiButton.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"
#include "Library/GUI/Resources/CPXML.h"
#include "Library/GUI/Text/uiTextBase.h"
#include "Lobby/Data/DataAcq.h"
#include "Platform/SysFunc.h"
#include "TableServer/Messages/FrameworkMessages.h"

using GCFW::IPLAYER;
using GCFW::UserId;

namespace {

constexpr LONG kAutoStartMilliseconds = 1000;
constexpr LONG kChatWindowMilliseconds = 10000;
constexpr short kChatsInAWindow = 5;
constexpr LONG kStrongestRobot = 100;
// Passed to GameClientClose when the seat that a looker watches empties; the other calls here pass
// 0.
constexpr UINT kSecondsForALooker = 10;
// A mouse state of platforms that know a double click.
constexpr UINT kMouseDoubleClick = 3;
constexpr const char* kStartButton = "KW_BTN_START_GAME";

// Buttons that do no more than close something.
constexpr std::pair<std::string_view, const char*> kClosers[] = {
    {"HintBtnCancel1", "MessageBoxHint1"},
    {"HintBtnOk2", "MessageBoxHint2"},
    {"SetBtnCancel", "MessageBoxSet"},
    {"EndBtnClose", "GameEndBack"},
};

// Unlike the settings panel, this does not store the fallback when the setting is missing.
LONG Setting(const char* key, LONG fallback) {
    std::string text;
    return SysFunc::LoadStringData(key, text) ? ParseInteger(text.c_str()) : fallback;
}

}  // namespace

// The unique_ptr owns the screen until Create succeeds; after that the caller owns it. When Create
// fails the screen is destroyed and the caller gets null.
GCFW::uiGameInterface* GCFW::uiGameInterface::CreateGameInterface(LONG width, LONG height, GUI* parent,
                                                                  uiFrameworkInterface* framework) {
    if (!framework) return nullptr;
    auto screen = std::make_unique<uiGameArea>(*framework);
    return screen->Create("GameArea", width, height, parent) ? screen.release() : nullptr;
}

// Keeps only the address, so the framework must outlive the screen.
uiGameArea::uiGameArea(GCFW::uiFrameworkInterface& framework) : m_lpFramework(&framework) {}

// Clearing the tick also cancels an automatic start that is still waiting.
void uiGameArea::Reset() {
    m_ptEndBack = {};
    m_dwAutoStartTick.reset();
}

// Animations are on and the automatic start is off until the user has stored something else. Both
// are read from storage on each call, so a change in the settings counts at once.
bool uiGameArea::IsAni() {
    return Setting("KW_DATA_ANIMATE", 1) == 1;
}

bool uiGameArea::IsAutoStart() {
    return Setting("KW_DATA_AUTO_START", 0) != 0;
}

bool uiGameArea::IsGameRunning() const {
    return Logic().Step() != kStepNone && Logic().Step() != kStepEndGame;
}

// With a seat, the key is a prefix that gets the seat's local position. For a user in seat 2 of
// three, seat 0 comes next after his, so "Face_" becomes "Face_2".
GUI* uiGameArea::GetGUIHandle(const std::string& key, short seat) const {
    return m_lpFramework->GetCfgGui("GV", seat == kNoSeat ? key : place::Key(key, Logic().GetLocalBySeat(seat)));
}

// Returns the control whether shown or hidden, and null when the layout lacks it; Write does the
// same for labels.
GUI* uiGameArea::Show(const std::string& key, bool show, short seat) const {
    GUI* control = GetGUIHandle(key, seat);
    if (control) control->SetRender(show);
    return control;
}

GUI* uiGameArea::Write(const std::string& key, const std::string& text, short seat) const {
    auto* label = Get<uiTextBase>(key, seat);
    if (label) label->SetText(text.c_str());
    return label;
}

bool uiGameArea::IsShown(const std::string& key) const {
    const GUI* control = GetGUIHandle(key);
    return control && control->IsRender();
}

int uiGameArea::OnFrameworkCreated() {
    GUI* crop = GetGUIHandle("CropRobot");
    if (const GUI* fill = GetGUIHandle("RobotScrollBack"); crop && fill) {
        // The crop takes the full size of the fill before it is arranged; ShowRobotScroll is
        // called only after that.
        crop->SetSize(fill->GetGuiW(), fill->GetGuiH());
        m_lpFramework->ArrangeCfgGui({}, "CropRobot");
    }
    ShowRobotScroll(kStrongestRobot);
    if (auto* slider = Get<uiScrollBar>("ScrollBarRobot")) slider->SetScrollPos(kStrongestRobot);
    if (const GUI* panel = GetGUIHandle("GameEndBack")) m_ptEndBack = panel->GetStartPos();
    m_lpFramework->SetChatLimit(kChatWindowMilliseconds, kChatsInAWindow);
    // Robots belong to offline games, and OnButton also ignores this button online.
    if (m_lpFramework->IsOnlineGame()) Logic().SetEnabled("BtnRobot", false);
    return 0;
}

int uiGameArea::OnSceneEnter() {
    constexpr LONG kFullVolume = 100;
    StopBackGroundMusic();
    PlayBackGroundMusic("MainMenu.GameSound", TRUE);
    const LONG volume = Setting("KW_DATA_MUSIC", kFullVolume);
    // Writes the value back so that a missing setting becomes 100. A settings panel opened later
    // then finds it and does not fall back on its own default of 33.
    SysFunc::SaveStringData("KW_DATA_MUSIC", std::to_string(volume).c_str());
    SetBackgroundMusicVolume(static_cast<float>(volume) / kFullVolume);
    return 0;
}

BOOL uiGameArea::OnUpdate(float) {
    ShowClock();
    ShowCrest();
    // A shake is a queue of positions, and each update uses up one of them.
    if (GUI* shaken = m_listShakePos.empty() ? nullptr : ShakenControl()) {
        shaken->SetStartPos(m_listShakePos.front());
        m_listShakePos.pop_front();
    }
    if (m_dwAutoStartTick && static_cast<LONG>(GetTickCount() - *m_dwAutoStartTick) > kAutoStartMilliseconds) {
        // Cleared before the start is sent, so that one wait sends only one start.
        m_dwAutoStartTick.reset();
        m_lpFramework->SetReadyStart();
    }
    return TRUE;
}

// Starts the wait that OnUpdate ends after a second. Only an offline game also hides the start
// button and answers 1.
int uiGameArea::OnShowBtn(BYTE buttons) {
    if (!(buttons & msgShowBtn::kStart) || !IsAutoStart()) return 0;
    m_dwAutoStartTick = GetTickCount();
    if (m_lpFramework->IsOnlineGame()) return 0;
    Show(kStartButton, false);
    return 1;
}

// The table's own buttons come first and may end the handling. The base class gets everything else
// in the middle, before the help with choosing cards, which works on the selection as it then
// stands.
int uiGameArea::OnNotifyMessage(UINT command, UINT wparam, UINT lparam, const std::string&, LONG,
                                const std::string& key) {
    if (command == UICMD_BUTTON_CLICK && OnButton(key)) return 1;
    // An animation that has ended hides its own control, whose key came with the message.
    if (command == UICMD_ANI_FINISHED) Logic().SetRender(key, false);
    if (command == UICMD_ANI_FINISHED && key == "AniDaFuXing") Show("DaFuXingPanel", false);
    if (command == UICMD_HSCROLL && key == "ScrollBarRobot") ShowRobotScroll(static_cast<LONG>(wparam));
    // Of another player's cards only the count stays in sight.
    if (command == UICMD_CARDS_FLY_END && (key == place::HandRow(0) || key == place::HandRow(2))) Show(key, false);

    CCCardLogicSwitch::OnNotifyMessage(command, wparam, lparam, key);

    // An lparam of 1 means that the click checked the card and did not uncheck it.
    if (command == UICMD_CARD_CLICK) OnCardClick(lparam == 1);
    if (command == UICMD_MOUSE_BUTTON && key == "KW_TRUST_PANEL") Show(key, false);
    if (command == UICMD_MOUSE_BUTTON && key == place::kUserHand && wparam == kMouseDoubleClick) {
        // Here lparam carries the card itself. Its equals join the cards already checked and do
        // not replace them.
        Logic().AutoCheckSame(static_cast<CardByte>(lparam), false);
    }
    return 0;
}

// True stops the message here, which happens only for the two leave buttons and the title bar's
// close button. The other buttons do their work and still reach the base class.
bool uiGameArea::OnButton(const std::string& key) {
    if (key == "KW_BACKLOGIN" || key == "BtnLeave") {
        if (key == "BtnLeave" && !m_lpFramework->IsOnlineGame()) Show("KW_BUFFER_EXIT_BTNS", false);
        AskToLeave(key == "KW_BACKLOGIN");
        return true;
    }
    const bool leaves = key == "KW_TITLE_BAR_BTN_CLOSE" || (key == "HintBtnOk1" && GetGUIHandle("MessageBoxHint1")) ||
                        (key == "KW_MESSAGE_BOX_OK" && IsShown("GameMessageBox"));
    if (leaves) m_lpFramework->GameClientClose(0);
    if (key == "BtnRobot" && !m_lpFramework->IsOnlineGame()) Show("RobotPanel", true);
    if (key == "KW_BTN_FOUR_POINT") Logic().SendRespPower(kBidThreePoints);
    if (key == "BtnMusicClose" || key == "BtnMusicOpen") {
        // Shows whichever of the two buttons was not pressed, so they work as a toggle.
        for (const char* button : {"BtnMusicClose", "BtnMusicOpen"}) Show(button, key != button);
    }
    for (const auto& [button, closed] : kClosers) {
        if (key == button) Show(closed, false);
    }
    return key == "KW_TITLE_BAR_BTN_CLOSE";
}

// Only leaving a running online game costs anything, so only that is confirmed.
void uiGameArea::AskToLeave(bool withEffects) {
    // Offline games, tables without a running game and lookers leave at once; anyone else gets the
    // question, and its OK button closes the game.
    if (!m_lpFramework->IsOnlineGame() || !IsGameRunning() || Logic().IsUserLooking()) {
        // Before the switch, which builds the next screen and may start its music.
        StopBackGroundMusic();
        m_lpFramework->GameClientClose(0);
    } else if (GUI* question = GetGUIHandle("GameMessageBox")) {
        question->SetRender(TRUE, withEffects, withEffects);
    }
}

void uiGameArea::OnCardClick(bool checked) {
    PlayEffect("Game.snd_selected");
    // The helpers run from the narrowest to the widest, and the first that changes the selection
    // ends the chain. Unchecking a card gets no help, or the card might be chosen again straight
    // away.
    if (checked && !Logic().AutoCheckBetweenSame() && !Logic().AutoCheckStraight()) Logic().AutoCheckFollow();
}

void uiGameArea::OnCursorDown(UINT, LONG x, LONG y) {
    // IsShown is false for a control that does not exist, so the handle after it cannot be null.
    const auto isTouched = [&](const std::string& key) { return IsShown(key) && GetGUIHandle(key)->TestPointIn(x, y); };
    // A press beside the open robot panel closes it.
    if (IsShown("RobotBack") && !isTouched("RobotBack")) Show("RobotPanel", false);
    for (short face = 1; face <= 4; ++face) {
        if (isTouched(place::Key("KW_PLAYER_FACE_", face))) DataAcq::add_dataacq(14, 5);
    }
}

// A press on the bare table lowers the hand.
void uiGameArea::OnMouseLButton(LONG, LONG, UINT state) {
    if (state != kMouseDown) return;
    Logic().UnCheckCards(place::kUserHand);
    Logic().CheckBtnPlayCardEnabled();
    // With the selection gone, the next hint starts from the first one again.
    Logic().SetHintFromHead(true);
}

// Corrects the dragged position in place, so that part of the child always stays inside the area
// and can be grasped again.
void uiGameArea::OnChildDraging(GUI* child, POINT* position) {
    if (!child || !position) return;
    constexpr LONG kMargin = 10;
    const auto [width, height] = child->GetSize();
    RECT area;
    GetWorldRect(area);
    // For a child 200 wide in an area from 0 to 1000, x stays between -140 and 950, which leaves
    // 60 in sight on the left and 50 on the right. The right limit is applied last and wins in an
    // area too narrow for both.
    position->x = std::min(std::max(position->x, area.left - 3 * width / 4 + kMargin), area.right - width / 4);
    // The extra margin belongs to the bottom edge here, not to the top.
    position->y = std::min(std::max(position->y, area.top - 3 * height / 4), area.bottom - height / 4 - kMargin);
}

// Answers 0 for a line that may go out and 1 for one that came too fast; OnSendTalk relies on
// this.
int uiGameArea::OnSendChat(DWORD, const char*, BOOL allowed) {
    if (!allowed) ShowMoveText("【系统提示】您说的太快了，累了吧，请休息会儿！！！");
    return !allowed;
}

// A phrase goes out as an ordinary line.
int uiGameArea::OnSendTalk(DWORD colour, short, const char* text, BOOL allowed) {
    if (OnSendChat(colour, text, allowed) == 0) m_lpFramework->SendChat(colour, text);
    return 1;
}

// 0 accepts and -1 refuses. Only kind 0 is answered, with the player who holds the seat; lookers
// never pass.
int uiGameArea::OnPlayerFilter(DWORD kind, UINT seat, DWORD, IPLAYER* player) {
    return kind == 0 && player && !player->IsLooker() && static_cast<UINT>(player->getSeat()) == seat ? 0 : -1;
}

int uiGameArea::OnPlayerData(UserId user, DWORD flags) {
    CCCardLogicSwitch::OnPlayerData(user, flags);
    // Nothing is drawn until the user's own player is known.
    if (GetSelfPlayer()) UpdatePlayerInfo(Logic().SeatedPlayer(user));
    return 0;
}

int uiGameArea::OnPlayerEnter(UserId user, BOOL relink) {
    CCCardLogicSwitch::OnPlayerEnter(user, relink);
    UpdatePlayerInfo(Logic().SeatedPlayer(user));
    // Only the user's own entry prepares the table; other people's entries just refresh their
    // details.
    if (const IPLAYER* self = GetSelfPlayer(); self && self->Id() == user) OnUserEntered(!self->IsLooker());
    return 0;
}

// The start comes last: its answer may be the deal.
void uiGameArea::OnUserEntered(bool playing) {
    Logic().ClearBaseCards();
    ClearExtras();
    // With automatic start the user is ready at once and sees no button. Without it, only an
    // offline game shows the button here, and a looker gets neither.
    if (playing && IsAutoStart()) {
        Show(kStartButton, false);
        m_lpFramework->SetReadyStart();
    } else if (playing && !m_lpFramework->IsOnlineGame()) {
        Logic().ShowBtn(kStartButton, true, true);
    }
}

int uiGameArea::OnPlayerLeave(UserId user, const char* reason) {
    CCCardLogicSwitch::OnPlayerLeave(user, reason);
    // Someone for whom no seated player is found leaves the table as it is.
    if (const IPLAYER* player = Logic().SeatedPlayer(user)) OnPlayerGone(*player);
    return 0;
}

// First clears what the table shows of the seat, then decides what the loss means for the user: a
// looker may have to go, while a player's game ends.
void uiGameArea::OnPlayerGone(const IPLAYER& player) {
    const short seat = player.getSeat();
    m_bPlayerEscaped = true;
    ShowHandCount(seat, false);
    ShowXiaoFuXing(seat, false);
    Show("Face_", false, seat);
    Show("CardSign_", false, seat);
    Write("KW_PLAYER_SCORE_", "", seat);

    if (Logic().IsUserLooking()) {
        // Lookers stay when another seat empties; only the loss of the one they watch closes the
        // table.
        if (GetMySeatNo() == seat) m_lpFramework->GameClientClose(kSecondsForALooker);
    } else if (GetSelfPlayer()) {
        // Asked before the table is cleared, because the answer depends on the current step.
        // Without a running game the leaving gets no notice.
        if (IsGameRunning()) ShowMoveText(platform::Format("【系统提示】%s 逃跑，游戏结束!", player.getNickName()));
        ShowEnd(nullptr, false);
        Logic().ClearTable();
    }
}

int uiGameArea::OnPlayerStart(UserId user, DWORD reserved) {
    CCCardLogicSwitch::OnPlayerStart(user, reserved);
    IPLAYER* player = nullptr;
    if (!m_lpFramework->GetPlayerData(user, player)) return 0;
    // Only the user's own start clears the remains of the last game, while the sound plays for
    // each player's.
    if (player == GetSelfPlayer()) {
        ClearExtras();
        Show("MessageBoxHint2", false);
        Show(kStartButton, false);
    }
    PlayEffect("Game.snd_OK");
    return 0;
}

int uiGameArea::OnPlayerTimer(UserId user, DWORD reserved, UINT seconds) {
    return CCCardLogicSwitch::OnPlayerTimer(user, reserved, seconds);
}

int uiGameArea::OnGameTimer(UINT id, UINT secondsLeft) {
    // The base class takes a wider id than this callback delivers.
    CCCardLogicSwitch::OnGameTimer(static_cast<long long>(id), secondsLeft);
    return 0;
}
