/*
 * Hosts one game logic together with the users around it, and answers the calls that the logic
 * makes back into its table. A user is first inserted into the list and then offered to the logic,
 * which may refuse and so have the user dropped. Messages pass through ProcessPackage to the
 * logic, and what it sends leaves through sendSocketMessage to the server. The start and end of a
 * game merely switch users between the seated and the playing state. Since these calls nest, the
 * user list can change while an outer call is still running.
 */
#include "TableServer/Console/ConsoleTable.h"

#include <algorithm>

#include "TableServer/Console/IConsoleServer.h"
#include "TableServer/Console/TestServer.h"
#include "TableServer/Framework/ConfigText.h"

namespace {

constexpr char kStartButton[] = "startbtn=1";

bool IsLooker(const IUser* user) {
    return user->IsLooker();
}

// Playing passes as well as seated, so getPlayerCount does not drop when a game starts.
bool IsSeated(const IUser* user) {
    return user->getState() != USER_STATE_NONE && !user->IsLooker();
}

}  // namespace

bool CCTable::CreateTable(const std::string& configuration) {
    // The old logic's destructor has run before the new logic is constructed.
    DestroyTable();
    return CreateTable(configuration, std::unique_ptr<IGameLogic>(IConsoleServer::CreateGameLogic()));
}

bool CCTable::CreateTable(const std::string& configuration, std::unique_ptr<IGameLogic> logic) {
    // Stored before onCreate, so that calls the logic makes back into this table from there
    // already find it in place.
    m_logic = std::move(logic);
    if (!m_logic) return false;
    m_logic->onCreate(this, configuration);
    return true;
}

void CCTable::OnTimer() {
    if (m_logic) m_logic->OnTimer();
}

// Compares object addresses, not ids. The iterator must not be kept across an insertion or
// removal.
CCTable::Users::iterator CCTable::Find(const IUser* user) {
    return std::ranges::find(m_users, user, &RefPtr<CPlayer>::get);
}

void CCTable::Drop(const IUser* user) {
    if (const auto found = Find(user); found != m_users.end()) m_users.erase(found);
}

void CCTable::Command(const RefPtr<IUser>& user, int code, const std::string& text) {
    if (m_logic) m_logic->onReciveServerCommand(user, code, text);
}

bool CCTable::InsertPlayer(RefPtr<CPlayer> player, bool relink) {
    if (relink) return true;
    // Null and duplicates are refused. A duplicate entry would be counted twice and would survive
    // the single erase in Drop.
    if (!player || Find(player) != m_users.end()) return false;
    player->SetContinue(false);
    m_users.push_back(std::move(player));
    return true;
}

bool CCTable::LogicEnterPlayer(RefPtr<CPlayer> player) {
    if (!m_logic) return true;
    if (!player) return false;
    const bool looker = player->IsLooker();
    const bool relink = player->isContinue();
    std::string error;
    // Lookers have a test of their own. A relinking player skips the test, because the logic
    // admitted that player before.
    const bool admitted = looker ? m_logic->onTestSeeerEnter(player, player->getSeat(), error)
                                 : relink || m_logic->onTestPlayerEnter(player, player->getSeat(), relink, error);
    if (!admitted) {
        Drop(player);
        return false;
    }
    m_logic->onUserEntered(player, relink);
    // A looker has no game to start, and a relinking player may be in the middle of one.
    if (!looker && !relink) Command(player, SVRCMD_SHOWBTN, kStartButton);
    return true;
}

void CCTable::AutoStart(RefPtr<CPlayer> player) {
    Command(player, SVRCMD_AUTOREADY, kStartButton);
}

void CCTable::ProcessPackage(RefPtr<CPlayer> player, int id, const char* data, int length) {
    // A negative length has to be turned away here: -1 would pass the minimum below unchanged and
    // narrow to 65535.
    if (!m_logic || length < 0) return;
    // A length beyond 16 bits must not wrap round to one that the logic would accept.
    const auto narrowLength = static_cast<std::uint16_t>(std::min<int>(length, UINT16_MAX));
    m_logic->onSocketMessage(player, static_cast<std::uint16_t>(id), data, narrowLength);
}

void CCTable::DeletePlayer(RefPtr<CPlayer> player) {
    if (Find(player) == m_users.end()) return;
    // The reason depends on whether a game is going on for this player, so the state is read
    // before the removal starts.
    reqRemoveUser(player, player->getState() == USER_STATE_PLAYING ? kLeaveForced : kLeaveBetweenGames, 0);
}

void CCTable::DeleteAllPlayer() {
    if (m_logic) {
        // Walks a copy, because a logic that answers by removing a user would otherwise invalidate
        // the iteration. The list itself is cleared afterwards, so lookups during these calls
        // still find the users.
        for (const auto& user : Users(m_users)) m_logic->onUserWillLeave(user, kLeaveUnexplained, 0);
    }
    m_users.clear();
}

std::uint16_t CCTable::getChairs() {
    return IConsoleServer::GetMaxPlayerCount();
}

int CCTable::getLuaIntValue(std::string_view configuration, std::string_view key) {
    return config::IntValue(configuration, key);
}

std::string CCTable::getLuaStrValue(std::string_view configuration, std::string_view key) {
    return config::TextValue(configuration, key);
}

RefPtr<IUser> CCTable::getUser(std::uint32_t brandId, std::uint32_t numberId) {
    for (const auto& user : m_users) {
        if (user->HasIds(brandId, numberId) && !user->IsLooker()) return user;
    }
    return nullptr;
}

RefPtr<IUser> CCTable::getPlayer(short seat) {
    for (const auto& user : m_users) {
        if (user->getSeat() == seat && !user->IsLooker()) return user;
    }
    return nullptr;
}

bool CCTable::AdvanceCursor(RefPtr<IUser>& cursor, bool (*wanted)(const IUser*)) {
    auto from = m_users.begin();
    if (cursor) {
        from = Find(cursor);
        // A cursor whose user has left the table ends the walk, as there is no position to go on
        // from.
        if (from == m_users.end()) return false;
        ++from;
    }
    const auto next = std::find_if(from, m_users.end(), wanted);
    // The cursor keeps its last user when nothing more is found.
    if (next == m_users.end()) return false;
    cursor = *next;
    return true;
}

bool CCTable::getNextPlayer(RefPtr<IUser>& cursor) {
    return AdvanceCursor(cursor, IsSeated);
}

bool CCTable::getNextSeeer(RefPtr<IUser>& cursor) {
    return AdvanceCursor(cursor, IsLooker);
}

int CCTable::getPlayerCount() {
    return static_cast<int>(std::ranges::count_if(m_users, IsSeated));
}

int CCTable::reportGameStart(std::int64_t*) {
    for (const auto& user : m_users) {
        if (user->getState() == USER_STATE_SEATED) user->SetStatus(USER_STATE_PLAYING);
    }
    return 1;
}

int CCTable::reportGameEnd(const TALLY*, int) {
    // A copy, because a client may leave while it is offered the next game.
    for (const auto& user : Users(m_users)) {
        if (user->getState() != USER_STATE_PLAYING) continue;
        // Set back before the offer, because the offer may be answered at once and reportGameStart
        // moves only seated users on to playing.
        user->SetStatus(USER_STATE_SEATED);
        user->isRobot() ? AutoStart(user) : Command(user, SVRCMD_SHOWBTN, kStartButton);
    }
    return 1;
}

int CCTable::reqRemoveUser(RefPtr<IUser> user, int reason, int extra) {
    // The logic hears of it while the user is still listed, so its lookups work. The by-value
    // parameter keeps the object alive after Drop.
    if (m_logic) m_logic->onUserWillLeave(user, reason, extra);
    Drop(user);
    return 1;
}

int CCTable::xChangePlayerSeat(RefPtr<IUser> first, RefPtr<IUser> second) {
    const auto a = Find(first);
    const auto b = Find(second);
    if (a == m_users.end() || b == m_users.end()) return 0;
    // Saved because the next line overwrites it. With seats 0 and 2, the first user gets 2 and the
    // second gets the saved 0.
    const std::int16_t firstSeat = first->getSeat();
    (*a)->SetSeat(second->getSeat());
    (*b)->SetSeat(firstSeat);
    return 1;
}

int CCTable::sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) {
    return m_server ? m_server->sendSocketMessage(std::move(user), id, data, length) : 0;
}

int CCTable::userFilterChatMsg(RefPtr<IUser> user, const char* text, int) {
    if (text) Command(user, SVRCMD_MESSAGEBOX, text);
    return 0;
}
