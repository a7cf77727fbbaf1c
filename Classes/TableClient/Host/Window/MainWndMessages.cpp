// The table host's handling of the framework messages, and its list of players.
#include <cstdlib>

#include "Library/GUI/Resources/CPXML.h"
#include "Lobby/Data/DataAcq.h"
#include "Platform/SysFunc.h"
#include "TableClient/Host/Window/MainWnd.h"

using GCFW::MAKEUSERID;
using GCFW::UserId;

namespace {

// Applies framework messages to the table's state and keeps the list of players. OnPacketFramework
// picks a handler by id; the handler joins the two id fields into a user id and passes the event
// to the game, the chat, the buttons or the OnUser methods. Player data creates or updates
// entries, while an enter message only informs the game. The own user comes first into the list,
// and his leaving empties it. Seat, number and filter queries all search this list through
// FirstPlayer.
constexpr DWORD kWhite = 0xFFFFFFFF;
// Three players and their lookers; a server must not be able to fill the memory.
constexpr std::size_t kMostUsers = 1024;

// The reverse of About: brandId becomes the upper half of the id and numberId the lower. It works
// for any record that has these two fields.
UserId UserOf(const auto& message) {
    return MAKEUSERID(message.brandId, message.numberId);
}

// Takes the hook as a member pointer so that query and reply share one body. The order changes on
// the way: the record's second user becomes the hook's first argument.
template <class Hook>
void ForwardAction(GCFW::uiGameInterface* game, Hook hook, const auto& message) {
    if (!game) return;
    (game->*hook)(MAKEUSERID(message.secondBrandId, message.secondNumberId),
                  MAKEUSERID(message.firstBrandId, message.firstNumberId), static_cast<LONG>(message.action),
                  static_cast<LONG>(message.result));
}

}  // namespace

// Each case names just its handler, and Deliver gets the raw bytes and their length along with it.
// A new message needs a case here as well as a handler; ids without a case are dropped.
void MainWnd::OnPacketFramework(unsigned short id, const char* data, int length) {
    const auto to = [&](auto handler) { Deliver(*this, handler, data, length); };
    switch (id) {
        case FWXY_MESSAGEBOX: return to(&MainWnd::ON_FWXY_MESSAGEBOX);
        case FWXY_TABLEDATA: return to(&MainWnd::ON_FWXY_TABLEDATA);
        case FWXY_PLAYERITEM: return to(&MainWnd::ON_FWXY_PLAYERITEM);
        case FWXY_PLAYERDATA: return to(&MainWnd::ON_FWXY_PLAYERDATA);
        case FWXY_PLAYERDATAEX: return to(&MainWnd::ON_FWXY_PLAYERDATAEX);
        case FWXY_PLAYERENTER: return to(&MainWnd::ON_FWXY_PLAYERENTER);
        case FWXY_PLAYERLEAVE: return to(&MainWnd::ON_FWXY_PLAYERLEAVE);
        case FWXY_PLAYERSTART: return to(&MainWnd::ON_FWXY_PLAYERSTART);
        case FWXY_PLAYERTIMER: return to(&MainWnd::ON_FWXY_PLAYERTIMER);
        case FWXY_STARTED: return to(&MainWnd::ON_FWXY_STARTED);
        case FWXY_ENDING: return to(&MainWnd::ON_FWXY_ENDING);
        case FWXY_QUERYACTION: return to(&MainWnd::ON_FWXY_QUERYACTION);
        case FWXY_REPLAYACTION: return to(&MainWnd::ON_FWXY_REPLAYACTION);
        case FWXY_SHOWBTN: return to(&MainWnd::ON_FWXY_SHOWBTN);
        case FWXY_ADURL: return to(&MainWnd::ON_FWXY_ADURL);
        case FWXY_TALKMSG: return to(&MainWnd::ON_FWXY_TALKMSG);
        default: return;
    }
}

// The method is a set of bits tested in a fixed order, and the first match wins. A message with
// both the dialog and the moving text bit appears only as a dialog.
void MainWnd::ON_FWXY_MESSAGEBOX(const msgMessageBox& message) {
    const std::string text = platform::ToUtf8(message.title) + platform::ToUtf8(message.text);
    if (message.method & msgMessageBox::kDialog) {
        ShowDialogHint(TRUE, "HINT", text);
    } else if (message.method & msgMessageBox::kMovingText) {
        PushMovingMsg(text);
    } else if (message.method & msgMessageBox::kChatLine) {
        // User id 0 means that no player is speaking, so there is no place for a bubble and the
        // text runs across the screen. ShowChat still follows, which lets the game's hook see the
        // line.
        if (UserOf(message) == 0) PushMovingMsg(text);
        ShowChat(kWhite, text.c_str(), UserOf(message));
    } else if (message.method & msgMessageBox::kPhrase) {
        // The text holds a phrase index in digits: "7" leads to the eighth entry of m_talks, and
        // TalkAt refuses it if the list is shorter.
        ShowTalk(kWhite, static_cast<short>(ParseInteger(message.text)), UserOf(message));
    }
}

void MainWnd::ON_FWXY_TABLEDATA(const msgTableData& message) {
    // The values are assigned by position, so their order must match the fields of TTABLEDATA.
    m_tableData = {message.gameId,   message.roomId,   message.tableId,
                   message.roomMode, message.playType, message.reserved};
}

void MainWnd::ON_FWXY_PLAYERDATA(const msgPlayerData& message) {
    OnUserReset(UserOf(message), &message, nullptr);
}

void MainWnd::ON_FWXY_PLAYERDATAEX(const msgPlayerDataEx& message) {
    OnUserReset(UserOf(message), nullptr, &message);
}

void MainWnd::ON_FWXY_PLAYERENTER(const msgPlayerEnter& message) {
    OnUserEnter(UserOf(message), static_cast<BOOL>(message.relink));
}

void MainWnd::ON_FWXY_PLAYERLEAVE(const msgPlayerLeave& message) {
    OnUserLeave(UserOf(message), message.reason);
}

void MainWnd::ON_FWXY_PLAYERSTART(const msgPlayerStart& message) {
    OnUserStart(UserOf(message), message.reserved);
}

void MainWnd::ON_FWXY_PLAYERTIMER(const msgPlayerTimer& message) {
    OnUserTimer(UserOf(message), message.seconds, message.reserved1);
}

void MainWnd::ON_FWXY_STARTED(const msgStarted&) {
    m_gameRunning = true;
    // Starting and changing seats belong to the time between games. The ending message does not
    // bring these buttons back; ON_FWXY_SHOWBTN does.
    SetRender("KW_BTN_START_GAME", FALSE);
    SetRender("KW_BTN_CHANGE_SEAT", FALSE);
}

void MainWnd::ON_FWXY_ENDING(const msgEnding&) {
    m_gameRunning = false;
    DataAcq::add_dataacq(14, m_online ? 4 : 2);
}

void MainWnd::ON_FWXY_QUERYACTION(const msgQueryAction& message) {
    ForwardAction(m_gameArea, &GCFW::uiGameInterface::OnQueryAction, message);
}

void MainWnd::ON_FWXY_REPLAYACTION(const msgReplyAction& message) {
    ForwardAction(m_gameArea, &GCFW::uiGameInterface::OnReplyAction, message);
}

void MainWnd::ON_FWXY_SHOWBTN(const msgShowBtn& message) {
    // The game gets the raw button bits and can show its own buttons instead.
    if (m_gameArea && m_gameArea->OnShowBtn(message.buttons) != 0) return;
    const bool start = message.buttons & msgShowBtn::kStart;
    if (start) ShowBtn("KW_BTN_START_GAME", TRUE, TRUE);
    // A start bit offline shows the start button alone, and online both buttons. The match bit
    // without the start bit shows only the change of seat.
    if ((start && m_online) || (message.buttons & msgShowBtn::kMatch)) ShowBtn("KW_BTN_CHANGE_SEAT", TRUE, TRUE);
    // Runs last because the set of visible buttons has just changed.
    ArrangeCfgGui({}, "KW_BUFFER_ENTER_BTNS");
}

void MainWnd::ON_FWXY_TALKMSG(const msgTalkMsg& message) {
    // The answer of this hook is not used. To suppress a phrase, the game has to refuse it in
    // OnShowTalk, which ShowTalk calls next.
    if (m_gameArea)
        m_gameArea->OnTalkMsg(UserOf(message), message.kind, static_cast<LONG>(message.color), message.phrase);
    ShowTalk(message.color, message.phrase, UserOf(message));
}

// Creates the player on his first record and updates him on later ones. Records of others that
// come before the own one are dropped, not kept for later.
void MainWnd::OnUserReset(UserId user, const msgPlayerData* data, const msgPlayerDataEx* dataEx) {
    // Nobody has a place on the screen until the user's own seat is known.
    if (m_players.empty() && (m_self == 0 || user != m_self)) return;
    // A full list refuses newcomers but still updates those already in it.
    if (m_players.size() >= kMostUsers && !m_players.contains(user)) return;
    RefPtr<PlayerLibrary>& entry = m_players[user];
    if (!entry) entry = new PlayerLibrary;
    // Holds a reference of its own, because the hooks called below may lead to the entry's removal
    // from the map; the player then still exists for the last lines.
    const RefPtr<PlayerLibrary> player = entry;
    player->SetLpGameInterface(m_gameArea);
    player->Set(data);
    player->SetEx(dataEx);

    if (m_online && user == m_self) {
        SysFunc::SaveStringData("KW_DATA_CUR_SCORE", std::to_string(player->getPlayTypeScore()).c_str());
    }
    // The game is told after the data has been stored, so it reads the new values. A nonzero
    // answer means that it draws the player itself.
    if (m_gameArea && m_gameArea->OnPlayerData(user, 0) != 0) return;
    if (!player->IsLooker()) ShowFaceInfo(user, TRUE);
}

// Adds nobody to the list; that happens when the player's data arrives.
void MainWnd::OnUserEnter(UserId user, BOOL relink) {
    if (m_gameArea) m_gameArea->OnPlayerEnter(user, relink);
}

void MainWnd::OnUserLeave(UserId user, const char* reason) {
    if (m_self == 0) return;
    if (user != m_self) {
        // The farewell comes before the removal, since the game and the face display still look
        // the player up by his id.
        SeeOff(user, reason);
        m_players.erase(user);
        return;
    }
    // Walks over a copy, because a hook inside SeeOff may change m_players, which could break the
    // loop over the original.
    for (const auto& [id, player] : std::map(m_players)) SeeOff(id, reason);
    m_players.clear();
}

void MainWnd::SeeOff(UserId user, const char* reason) {
    if (m_gameArea && m_gameArea->OnPlayerLeave(user, reason) != 0) return;
    // Lookers get no face display in OnUserReset, so there is none to take away here.
    if (const IPLAYER* player = FindUserPtr(user); player && !player->IsLooker()) ShowFaceInfo(user, FALSE);
}

void MainWnd::OnUserStart(UserId user, DWORD reserved) {
    if (m_gameArea) m_gameArea->OnPlayerStart(user, reserved);
    const IPLAYER* player = FindUserPtr(user);
    // Only the visibility is taken away. The button stays enabled, so it is ready for use when it
    // is shown again.
    if (player && !player->IsLooker() && user == m_self) ShowBtn("KW_BTN_START_GAME", FALSE, TRUE);
}

void MainWnd::OnUserTimer(UserId user, UINT seconds, DWORD reserved) {
    // The hook takes the reserved value before the seconds, the reverse of the order here. Both
    // are unsigned numbers, so the compiler would not notice a mix-up.
    if (m_gameArea) m_gameArea->OnPlayerTimer(user, reserved, seconds);
}

// Sets the start countdown to 0, then reports the own user as ready. The start button is not
// touched here; OnUserStart hides it.
BOOL MainWnd::SetReadyStart() {
    SetStartElapse(0);
    SendPacketToServer(About<msgPlayerStart>(m_self));
    return TRUE;
}

BOOL MainWnd::GetTableData(GCFW::TTABLEDATA& out) {
    out = m_tableData;
    return TRUE;
}

void MainWnd::SetSelfUserID(LONG brandId, LONG numberId) {
    // The casts keep a negative number within 32 bits: -1 becomes 0xFFFFFFFF, and its sign does
    // not spread into the brand half of the id.
    m_self = MAKEUSERID(static_cast<DWORD>(brandId), static_cast<DWORD>(numberId));
}

BOOL MainWnd::GetSelfUserID(UserId& out) {
    // The id is written in any case, so after FALSE the caller finds 0 in out.
    out = m_self;
    return out != 0;
}

// The pointer is borrowed from the list's entry. Code that keeps it across a hook or a leave
// message needs a reference of its own.
GCFW::IPLAYER* MainWnd::FindUserPtr(UserId user) const {
    const auto entry = m_players.find(user);
    return entry == m_players.end() ? nullptr : entry->second.get();
}

// Walks the list in the order of user ids, so if several players match, the lowest id wins.
GCFW::IPLAYER* MainWnd::FirstPlayer(const std::function<bool(IPLAYER&)>& matches) const {
    for (const auto& [id, player] : m_players) {
        if (matches(*player)) return player;
    }
    return nullptr;
}

GCFW::IPLAYER* MainWnd::FindUserByPTNumID(long long number) const {
    return FirstPlayer([&](const IPLAYER& player) { return CHAR2INT64(player.getPTNumberID()) == number; });
}

// Reads decimal digits up to the first other character, so "123abc" gives 123. Null and text
// without leading digits both give 0.
long long MainWnd::CHAR2INT64(const char* text) {
    return text ? std::strtoll(text, nullptr, 10) : 0;
}

BOOL MainWnd::GetPlayerByFilter(DWORD kind, UINT value, DWORD value2, IPLAYER*& out) {
    out = FirstPlayer(
        [&](IPLAYER& player) { return !m_gameArea || m_gameArea->OnPlayerFilter(kind, value, value2, &player) == 0; });
    return out != nullptr;
}

BOOL MainWnd::GetPlayerData(UserId user, IPLAYER*& out) {
    out = FindUserPtr(user);
    return out != nullptr;
}

BOOL MainWnd::GetSelfPlayer(IPLAYER*& out) {
    out = m_self == 0 ? nullptr : FindUserPtr(m_self);
    return out != nullptr;
}

BOOL MainWnd::GetPlayingPlayerBySeat(short seat, IPLAYER*& out) {
    // A looker can carry a seat number too, so the seat alone does not identify who plays there.
    out = FirstPlayer([&](const IPLAYER& player) { return player.getSeat() == seat && !player.IsLooker(); });
    return out != nullptr;
}

BOOL MainWnd::GetPlayingUserIDBySeat(short seat, UserId& out) {
    IPLAYER* player = nullptr;
    // Leaves out untouched when nobody plays at the seat, so the caller must look at the result
    // first.
    if (!GetPlayingPlayerBySeat(seat, player)) return FALSE;
    out = player->Id();
    return out != 0;
}

std::string MainWnd::KeyAt(const char* prefix, const IPLAYER& player) const {
    // The server's seat is turned into the place as seen from this screen. With the prefix
    // "KW_TEXT_CHAT_BUBBLE_" and local place 2 the key is "KW_TEXT_CHAT_BUBBLE_2". Without a game
    // area each player maps to place 0.
    return platform::Format("%s%d", prefix, m_gameArea ? m_gameArea->GetLocalBySeat(player.getSeat()) : 0);
}
