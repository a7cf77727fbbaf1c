/*
 * Lists the rooms, asks the lobby for a seat and prepares the online table during the wait. Scene
 * changes leave their requests as stamps and flags in uiSite's static members, and OnUpdate serves
 * them. ShowEnter opens the waiting box and stamps the start of the wait. The lobby's answers
 * about a seat only set m_seat; FollowSeat reads it in the next frame and enters the game once the
 * table is built and the seat is granted, whichever comes first.
 */
#include "Screens/Online/SceneSite.h"

#include <algorithm>

#include "Engine/System/Log.h"
#include "Lobby/Web/HttpInvoke.h"
#include "Platform/Bridge/ITV.h"
#include "Platform/Bridge/WebInvoke.h"
#include "Platform/LobbyData.h"
#include "Platform/ServiceSettings.h"
#include "Platform/SysFunc.h"
#include "Screens/Account/CurrentUser.h"
#include "Screens/Base/Counters.h"
#include "Screens/Base/Elapsed.h"
#include "Screens/Online/SeatAnswers.h"

namespace {

constexpr const char* kRoomList = "KW_SITE_PANEL";
constexpr const char* kStoreButton = "KW_BTN_STORE";
constexpr const char* kGiftButton = "KW_BTN_RUSK_GIFT";

constexpr int kRoomCountRefreshMs = 60'000;
// Lets the screen be drawn before slow work begins.
constexpr int kSettleMs = 100;
constexpr int kSmallIndicator = 1;

// True once, when the screen has had time to settle since the stamp.
bool TakeIfDue(DWORD& stamp) {
    // A stamp that is not yet due is kept for a later frame, and one that is due is cleared, so a
    // request is served once. One made at tick 5000 is served in the first frame from about 5100
    // on.
    if (stamp == 0 || !HasElapsed(stamp, kSettleMs)) return false;
    stamp = 0;
    return true;
}

void OpenGiftPage() {
    const platform::ServiceSettings& settings = platform::Settings();
    const std::string url = platform::PageUrl(settings.ruskGiftUrl, settings.ruskGiftHost, "/index.php?m=act&id=232");
    WebInvoke::openURL(url.c_str());
}

}  // namespace

// Only leaves the request. ServeRequests makes the call to the lobby when the screen is updating.
void SceneSite::relinkRoom() {
    uiSite::ms_nFromScene = SCENE_RELINK;
    uiSite::ms_nRelinkRoom = GetTickCount();
}

bool SceneSite::Init() {
    // Set ahead of the base's Init, because uiSite::OnCreate chooses between the TV's waiting box
    // and the room list by this flag.
    if (uiSite::ms_nFromScene == SCENE_START) uiSite::ms_bLoadTV = true;
    return SceneCommon::Init();
}

void SceneSite::OnEnter() {
    SceneCommon::OnEnter();
    if (uiSite::ms_nFromScene == SCENE_STORE) uiSite::ms_bLoadScore = true;
}

void SceneSite::OnTransitionFinished() {
    SceneCommon::OnTransitionFinished();
    // Stamped only now, so the settling time runs from the end of the transition and loading does
    // not disturb it.
    if (uiSite::ms_nFromScene == SCENE_LOGINING) uiSite::ms_nLoadUser = GetTickCount();
}

uiSite::~uiSite() {
    // The message box and the filler both hold a pointer to this screen, so both must let go of it
    // before it is gone.
    MsgBoxInvoke::ReleaseListener(this);
    if (m_rooms) m_rooms->SetItemFiller({});
}

BOOL uiSite::OnCreate(LONG w, LONG h) {
    if (!uiRoot::OnCreate(w, h)) return FALSE;
    CreateLobby();
    m_rooms = Find<uiSitePanel>(kRoomList);
    ms_bLoadTV ? OpenForTv() : OpenRoomList();
    // Registered in two roles: rooms and user data come through ISite, the answers about a seat
    // through IRoom.
    m_siteRegistration.Register(this);
    m_roomRegistration.Register(this);
    return TRUE;
}

void uiSite::OpenForTv() {
    // No rooms are asked for on this path, so m_countsAskedAt stays 0 and the periodic refresh
    // stays off.
    ShowEnter(true);
    for (const char* key : {"KW_TEXT_NAME", "KW_TEXT_SCORE", "KW_PLAYER_SEX", kStoreButton, kGiftButton}) {
        Show(key, false);
    }
}

void uiSite::OpenRoomList() {
    // Goes before the request, because OnRoomInfo ignores any room beyond the size that m_counted
    // gets here.
    ListRooms();
    HttpInvoke::ObtainRoomInfo();
    m_countsAskedAt = GetTickCount() + 1;
    // Straight after a login the score is still to be loaded, so a placeholder stands in for it
    // until OnUserInfo brings the real one.
    ShowCurrentUser(ms_nFromScene == SCENE_LOGINING ? currentuser::kFetchingScore : nullptr);
    Show(kGiftButton, currentuser::Type() == ILobby::USERTYPE_RUSK);
}

// The panel makes the items of the rooms near its view alone, and has each filled as it makes it.
void uiSite::ListRooms() {
    if (!m_rooms || !g_lpLobby) return;
    const int count = std::max(g_lpLobby->GetRoomCount(), 0);
    // The flags and the filler must be in place before SetRoomCount, since the items it makes are
    // filled through ShowRoom, which reads the flags.
    m_counted.assign(static_cast<std::size_t>(count), false);
    m_rooms->SetItemFiller([this](UINT room) { ShowRoom(room); });
    m_rooms->SetRoomCount(static_cast<UINT>(count));
}

// A room shows "..." until its count comes, and then the count, with the sign of a full room.
void uiSite::ShowRoom(UINT room) {
    RoomInfoX info;
    if (!m_rooms || !g_lpLobby || !g_lpLobby->GetRoomInfo(static_cast<int>(room), info)) return;
    const bool counted = room < m_counted.size() && m_counted[room];
    if (uiBMText* name = m_rooms->GetTextName(room)) name->SetText(info.name.c_str());
    if (uiBMText* players = m_rooms->GetTextInfo(room)) {
        counted ? players->Format("(%d 人)", info.players) : players->SetText("...");
    }
    GUI* full = m_rooms->GetMaxLogo(room);
    // The sign is left alone until the count is known. After that, 200 players of at most 200 show
    // it and 199 hide it.
    if (full && counted) full->SetRender(info.players >= info.maxPlayers);
    m_rooms->ArrangeButton(room);
}

void uiSite::ShowEnter(bool show) {
    GUI* box = GetCfgGui("KW_MSGBOX_ENTER");
    if (!box) return;
    box->SetRender(show);
    // The stamp makes FollowSeat build the table after the settling time. Hiding the box sets it
    // to 0, which calls off a build that has not begun.
    m_waitingSince = show ? GetTickCount() + 1 : 0;
    if (!show) return SysFunc::RemoveLoadingView();
    const GUI* marker = GetCfgGui("KW_SITE_ENTER_ANI");
    const POINT place = (marker ? marker : box)->GetWorldPos();
    SysFunc::AddLoadingView(place.x, place.y, kSmallIndicator);
}

BOOL uiSite::OnUpdate(float) {
    RefreshRoomCounts();
    ServeRequests();
    FollowSeat();
    return TRUE;
}

void uiSite::RefreshRoomCounts() {
    if (m_countsAskedAt == 0 || !HasElapsed(m_countsAskedAt, kRoomCountRefreshMs)) return;
    // Stamped anew whether or not an answer ever comes, so a failed request is repeated a minute
    // later and not in every frame.
    m_countsAskedAt = GetTickCount();
    engine::Log("Update ObtainRoomInfo");
    HttpInvoke::ObtainRoomInfo();
}

void uiSite::ServeRequests() {
    if (TakeIfDue(ms_nLoadUser)) {
        engine::Log("LoadUserInfo");
        if (g_lpLobby) g_lpLobby->LoadUserInfo();
    }
    if (TakeIfDue(ms_nRelinkRoom)) {
        engine::Log("RelinkRoom");
        // The box goes up first, so the user sees the wait while the lobby reconnects; a failure
        // reaches OnRespRoom, which takes it down.
        ShowEnter(true);
        if (g_lpLobby) g_lpLobby->RelinkRoom();
    }
    if (std::exchange(ms_bLoadScore, false)) ShowStoredScore();
}

void uiSite::FollowSeat() {
    // A refusal is handled before the build, so closing the box clears the stamp and no table is
    // prepared for a lost seat.
    if (m_seat == Seat::Refused) {
        m_seat = Seat::Unanswered;
        return ShowEnter(false);
    }
    if (TakeIfDue(m_waitingSince)) {
        ISceneFlow::preScene(SCENE_ROOM, SCENE_GAME_ONLINE);
        m_tableIsBuilt = true;
    }
    // The two events may come in either order. A seat granted after 40 ms waits in m_seat until
    // the table is built, and a table built first waits for the grant. Both are reset, so the game
    // is entered once.
    if (m_tableIsBuilt && m_seat == Seat::Granted) {
        m_seat = Seat::Unanswered;
        m_tableIsBuilt = false;
        ShowEnter(false);
        ISceneFlow::goScene(SCENE_ROOM, SCENE_GAME_ONLINE, 0);
    }
}

// "KW_BTN_NEWCOMER_GIFT" has no service behind it.
void uiSite::OnControlCommand(const ControlCommand& command) {
    if (command.code != UICMD_BUTTON_CLICK) return;
    const std::string_view key = command.key;
    if (key == kRoomList) {
        // The whole of the index, for a game lists more rooms than a short can count.
        ChooseRoom(static_cast<int>(command.l));
    } else if (key == "KW_BTN_QUICK_START" && g_lpLobby) {
        QuickStart();
        counters::Count(counters::kQuickStart);
    } else if (key == "KW_MESSAGE_BOX_CLOSE") {
        CancelWait();
    } else if (key == "KW_BTN_BACK") {
        LeaveFor(SCENE_MAINMENU);
    } else if (key == "KW_BTN_SET") {
        LeaveFor(SCENE_SET);
    } else if (key == kStoreButton) {
        counters::Count(counters::kStoreOpened);
        LeaveFor(SCENE_STORE);
    } else if (key == "KW_BTN_DAILY_PRESENT") {
        HttpInvoke::ObtainDailyPresent();
    } else if (key == kGiftButton) {
        OpenGiftPage();
    }
}

void uiSite::ChooseRoom(int room) {
    if (room < 0 || !g_lpLobby) return;
    // The box opens ahead of the request. If EnterRoom fails at once, closing it also cancels the
    // building of the table. A room that needs a sign card keeps the box open while the card is
    // fetched.
    ShowEnter(true);
    if (g_lpLobby->IsNeedSignCard(room)) {
        HttpInvoke::ObtainSignCard(room);
    } else if (!g_lpLobby->EnterRoom(room)) {
        ShowEnter(false);
    }
    counters::Count(counters::kRoomChosen);
}

void uiSite::QuickStart() {
    // A result of 0 means that no seat is being sought, and closes a box that may be open. Callers
    // must have tested g_lpLobby.
    ShowEnter(g_lpLobby->QuickSitDown() != 0);
}

// A TV has no room list to go back to.
void uiSite::CancelWait() {
    if (ITV::isTV()) return;
    if (g_lpLobby) g_lpLobby->CancelEnterRoom();
    ShowEnter(false);
}

void uiSite::LeaveFor(int scene) {
    // Ends the wait first, so that the loading indicator does not stay over the next screen.
    ShowEnter(false);
    GoTo(scene);
}

// The lobby tells of every room at each refresh, but only the rooms whose items are made show anything yet.
int uiSite::OnRoomInfo(int room) {
    if (!m_rooms || room < 0 || static_cast<std::size_t>(room) >= m_counted.size()) return 1;
    // Set before the refill, because ShowRoom reads it to choose between the dots and the number.
    m_counted[static_cast<std::size_t>(room)] = true;
    m_rooms->RefillItem(static_cast<UINT>(room));
    return 1;
}

int uiSite::OnRespRoom(int code, const std::string& message) {
    constexpr const char* kTitle = "进入房间失败";
    // Only codes above kRoomEntered and up to kRoomRelinkCancelled end the wait. A cancelled
    // reconnection just closes the box, with no refusal and no message.
    if (code <= kRoomEntered || code > kRoomRelinkCancelled) return 1;
    ShowEnter(false);
    if (code == kRoomRelinkCancelled) return 1;

    // Recorded even if there is no message to show, so FollowSeat ends the attempt either way.
    m_seat = Seat::Refused;
    if (message.empty()) return 1;
    // This refusal offers a quick start instead of a plain notice, and the user's choice comes
    // back to OnMessageBoxNotify.
    if (code == kRoomHintFcgr) {
        MsgBoxInvoke::SysMessageBox(kTitle, message.c_str(), this, "快速开始|取消", boxes::kOfferQuickStart);
    } else {
        boxes::Tell(kTitle, message);
    }
    return 1;
}

void uiSite::OnMessageBoxNotify(int box, int button) {
    if (box == boxes::kOfferQuickStart && button == boxes::kFirstButton && g_lpLobby) QuickStart();
}

int uiSite::OnUserInfo() {
    if (!g_lpLobby) return 1;
    PlayerInfoX user;
    g_lpLobby->GetUserInfo(user);
    // Stored first, since ShowStoredScore takes no value and shows what is stored.
    currentuser::SetScore(user.score);
    ShowStoredScore();
    return 1;
}

int uiSite::OnDailyPresent(int code, int value, const std::string& message) {
    boxes::Tell("", message);
    // The message is shown for any code, but only code 0 adds the value to the score.
    if (code == 0) CreditScore(value);
    return 1;
}

int uiSite::OnRespSitDown(int code, const std::string& message) {
    // Does not change the screen itself, as the table may not be built yet; FollowSeat does so
    // when it is.
    if (code == kSitDownStarted) m_seat = Seat::Granted;
    if (TellSeatRefusal(code, message)) m_seat = Seat::Refused;
    return 1;
}
