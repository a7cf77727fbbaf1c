// The seat list, and the start and end of a game.
#include "TableServer/Framework/BaseLogic.h"

#include <algorithm>

#include "Engine/System/Log.h"
#include "Platform/Clock.h"
#include "TableServer/Framework/TableText.h"

CBaseLogic::~CBaseLogic() {
    // The list belongs to the class and not to this logic, so it would otherwise outlast it.
    CLogicPlayer::ClearSleepLogicPlayers();
}

int CBaseLogic::onCreate(ITable* table, const std::string& configuration) {
    // Comes first, because LogVersion prints only once GetTable has a table to give.
    CFrameworkLogic::onCreate(table, configuration);
    LogVersion();
    std::string type;
    GetLuaValue(configuration, "WaitLastReadyType", type, "");
    // Stays so for a missing setting or any text other than "1" and "2"; the last player then has
    // no time limit.
    m_waitType = WAIT_LAST_READY_NONE;
    if (type == "1") m_waitType = WAIT_LAST_READY_AUTOSTART;
    if (type == "2") m_waitType = WAIT_LAST_READY_AUTOEXIT;
    return 0;
}

void CBaseLogic::LogVersion(const char* extraLine) {
    static bool logged = false;
    // The table is tested first, so a call without one does not use up the single print. The flag
    // is static, which makes it once per process, not once per logic.
    if (!GetTable() || std::exchange(logged, true)) return;
    GetTable()->debugString("==基础逻辑版本==================");
    GetTable()->debugString("BaseLogicVersion: %s", "1.04.1201.00");
    if (extraLine) GetTable()->debugString("%s", extraLine);
    GetTable()->debugString("================================");
}

// The pointer is borrowed from the list and null for an empty seat. Do not hold it across a call
// that may remove the player.
CLogicPlayer* CBaseLogic::GetLogicPlayer(short seat) {
    const auto found = std::ranges::find(m_players, seat, &CLogicPlayer::getSeat);
    return found == m_players.end() ? nullptr : found->get();
}

CLogicPlayer* CBaseLogic::GetLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) {
    const auto found = FindPlayer(brandId, numberId);
    return found == m_players.end() ? nullptr : found->get();
}

CBaseLogic::Players::iterator CBaseLogic::FindPlayer(std::uint32_t brandId, std::uint32_t numberId) {
    return std::ranges::find_if(m_players,
                                [&](const auto& player) { return player->ComparePlayer(brandId, numberId); });
}

bool CBaseLogic::IsLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) {
    return GetLogicPlayer(brandId, numberId) != nullptr;
}

bool CBaseLogic::AppendLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) {
    const RefPtr<IUser> user = GetPlayerUser(brandId, numberId);
    if (!user) return false;
    // Already being listed counts as success and leaves the entry as it is; UpdateLogicPlayer is
    // the call that refreshes it.
    if (IsLogicPlayer(brandId, numberId)) return true;
    m_players.push_back(CLogicPlayer::GetOneLogicPlayer());
    m_players.back()->UpdatePlayer(user, GetSettings().falseName);
    return true;
}

bool CBaseLogic::RemoveLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) {
    const auto found = FindPlayer(brandId, numberId);
    if (found == m_players.end()) return false;
    // The object is handed back to CLogicPlayer before its emptied entry is erased, so pointers
    // from GetLogicPlayer no longer stand for this user.
    CLogicPlayer::RecycleOneLogicPlayer(std::move(*found));
    m_players.erase(found);
    Reset();
    return true;
}

bool CBaseLogic::UpdateLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) {
    CLogicPlayer* player = GetLogicPlayer(brandId, numberId);
    const RefPtr<IUser> user = GetPlayerUser(brandId, numberId);
    // Both sides are needed: the entry in this list and the user at the table.
    if (!player || !user) return false;
    player->UpdatePlayer(user, GetSettings().falseName);
    return true;
}

int CBaseLogic::GetLogicPlayerCountByPlayState(tagPlayerState state) {
    return static_cast<int>(std::ranges::count(m_players, state, &CLogicPlayer::GetPlayState));
}

// Answers 1 when all conditions for a start are met, otherwise 0. It may be called at any time, as
// a running game ends it at once.
int CBaseLogic::TestStartGame() {
    if (IsGameRunning() || PutOffStartTest()) return 0;
    const int seated = GetLogicPlayerCount();
    if (seated < GetMinPlayers()) return 0;
    const int ready = GetLogicPlayerCountByPlayState(PLAYER_STATE_READY);
    // Everyone seated has to be ready, not just the minimum: with a minimum of 3 and four seated,
    // three ready players do not start a game.
    if (ready == seated) {
        // Clients that answer at once may play the whole game from inside its first packets.
        DeferStartDuring([this] { StartGame(); });
        return 1;
    }
    // With a minimum of 3, the second ready player arms the wait, and the third makes ready equal
    // to seated and starts the game.
    if (ready + 1 == GetMinPlayers()) WaitForLastPlayer();
    return 0;
}

void CBaseLogic::StartGame() {
    engine::Log("TestStartGame(): Start Game");
    ChangePlayStates(PLAYER_STATE_READY, PLAYER_STATE_PLAYING);
    // Someone may leave on hearing that. The others then go on waiting.
    if (GetLogicPlayerCount() < GetMinPlayers()) return ChangePlayStates(PLAYER_STATE_PLAYING, PLAYER_STATE_READY);

    // Marked before the report and the packet go out, so that someone who leaves on hearing of
    // them already leaves a running game.
    MarkGameStarted();
    std::int64_t gameNumber = 0;
    GetTable()->reportGameStart(&gameNumber);
    SendStreamPacket_AllPlaying(msgStarted{});
    Reset();
    // From here on leaving is an escape, which has ended the game.
    if (IsGameRunning()) OnStartGame();
}

void CBaseLogic::ChangePlayStates(tagPlayerState from, tagPlayerState to) {
    // Works on a snapshot, because sending the data may make a client leave. The state is checked
    // at each player's turn, so one that has changed meanwhile is passed over.
    ForEachSnapshot([&](CFrameworkPlayer& player) {
        if (player.GetPlayState() != from) return;
        player.SetPlayState(to);
        SendPlayerDataEx(player.getBrandID(), player.getNumberID(), nullptr);
    });
}

void CBaseLogic::WaitForLastPlayer() {
    for (short seat = 0; seat < GetMaxPlayers(); ++seat) {
        const CLogicPlayer* player = GetLogicPlayer(seat);
        const RefPtr<IUser> user = GetPlayerUser(seat);
        // Passes over empty seats and players who are ready; the first one still merely seated is
        // the one to wait for.
        if (!player || !user || player->GetPlayState() != PLAYER_STATE_SEATED) continue;
        // A client may answer the timer at once; its game must not start before the wait is armed.
        DeferStartDuring([&] {
            if (m_waitType != WAIT_LAST_READY_NONE) SetPlayerTimer(user, GetWaitLastReadyTime());
            OnWaitLastReady(user);
        });
        // One player at most is waited for, the one in the lowest seat.
        return;
    }
}

void CBaseLogic::OnWaitLastReady(RefPtr<IUser> user) {
    if (!user || user->IsLooker()) return;
    // Keeps ids instead of the user, so that OnTimer can tell whether the player has left since.
    // The wait is recorded even for WAIT_LAST_READY_NONE, where its end brings no warning and no
    // action.
    m_wait = Wait{platform::WallSeconds(), user->getBrandID(), user->getNumberID()};
    if (m_waitType == WAIT_LAST_READY_NONE) return;
    const char* warning = m_waitType == WAIT_LAST_READY_AUTOSTART ? "请在规定时间内开始游戏,否则将自动开始游戏!"
                                                                  : "请在规定时间内开始游戏,否则将自动退出!";
    SendHintInfo(user, warning, TalkType::System, msgMessageBox::kMovingText);
}

int CBaseLogic::OnTimer() {
    // The limit itself still counts as in time: with 30 seconds allowed, nothing happens at 30 and
    // the wait ends at 31.
    if (!m_wait || platform::WallSeconds() - m_wait->since <= GetWaitLastReadyTime()) return 0;
    // Looked up before Reset, so that nothing after it depends on m_wait.
    const RefPtr<IUser> late = GetPlayerUser(m_wait->brandId, m_wait->numberId);
    // Runs before the late player is readied or removed, because either may lead to a new game or
    // a new wait.
    Reset();
    if (!late) return 0;
    if (m_waitType == WAIT_LAST_READY_AUTOSTART) AutoPlayerReady(late);
    if (m_waitType == WAIT_LAST_READY_AUTOEXIT) RemoveLatePlayer(late);
    return 0;
}

// Answers 1 when the player was readied, and 0 for null or a looker.
int CBaseLogic::AutoPlayerReady(RefPtr<IUser> user) {
    if (!user || user->IsLooker()) return 0;
    ReadyOnBehalfOf(user);
    return 1;
}

void CBaseLogic::RemoveLatePlayer(const RefPtr<IUser>& user) {
    // The caller's reference keeps the user alive, so the name can still be read for the notice.
    // Sent after the removal, the notice goes to those who remain.
    GetTable()->reqRemoveUser(user, kLeaveForced, 0);
    const std::string notice = table_text::NameIn("%s 在规定时间内未开始游戏，自动退出！", *user);
    SendStreamPacket_All(MakeHintBox(notice, GetTalkColor(TalkType::System), msgMessageBox::kMovingText));
}

bool CBaseLogic::EscapePlayer(RefPtr<IUser> user, const TALLY* tally) {
    // The tally has to carry this user's own ids; otherwise one player's result would be reported
    // for another.
    if (!user || !tally || !user->HasIds(tally->brandId, tally->numberId)) return false;
    CLogicPlayer* player = GetLogicPlayer(tally->brandId, tally->numberId);
    if (!player) return false;
    GetTable()->reportPlayerEnd(user, tally);
    GetTable()->occupySeat(player->getSeat(), true);
    // Turns the result into a positive cost: a scoreChange of -20 with a servicePay of 5 gives 5 +
    // 20 = 25.
    player->SetEscapePlayTypeScore(tally->servicePay - tally->scoreChange);
    return true;
}

int CBaseLogic::EndGame(const TALLY* tallies, int count) {
    if (!GetTable()) return 0;
    // Starts are held back until the ending packet is out. CCTable readies its robots from inside
    // reportGameEnd, and a new game could otherwise begin before the old one was announced as
    // over.
    DeferStartDuring([&] {
        ArrangePlayer();
        GetTable()->reportGameEnd(tallies, count);
        UpdatePlayer();
        OnEndGame();
        SendStreamPacket_All(msgEnding{});
    });
    return 1;
}

bool CBaseLogic::ExchangeSeat(short first, short second) {
    const RefPtr<IUser> firstUser = GetPlayerUser(first);
    const RefPtr<IUser> secondUser = GetPlayerUser(second);
    CLogicPlayer* firstPlayer = GetLogicPlayer(first);
    CLogicPlayer* secondPlayer = GetLogicPlayer(second);
    // Both seats need a user and a logic player; if one is missing, nothing has been changed yet.
    if (!firstUser || !secondUser || !firstPlayer || !secondPlayer) return false;
    // The table swaps first, because UpdatePlayer below takes its data from the users. A refusal
    // leaves the logic's list untouched.
    if (GetTable()->xChangePlayerSeat(firstUser, secondUser) == 0) return false;
    // Both pointers were fetched before the swap, so each is still paired with its own user,
    // whatever seat that user has now.
    firstPlayer->UpdatePlayer(firstUser, GetSettings().falseName);
    secondPlayer->UpdatePlayer(secondUser, GetSettings().falseName);

    // A client places the others by its own seat, so everyone learns that first.
    for (const bool toEveryone : {false, true}) {
        ForEachPlayer([&](const RefPtr<IUser>& user) {
            // In the first pass the user is the only receiver of its own data; in the second, null
            // addresses everyone.
            SendPlayerData(user->getBrandID(), user->getNumberID(), toEveryone ? nullptr : user);
        });
        ForEachLooker([&](const RefPtr<IUser>& looker) { SendLookerData(looker, toEveryone ? nullptr : looker); });
    }
    return true;
}
