/*
 * Reuses snapshots through a shared pool and decides who may watch a player's cards. A returned
 * snapshot joins the back of the pool and is reset when it is taken from the front, so the next
 * player starts with no admitted lookers and in the asking mode.
 */
#include "TableServer/Framework/Seats/LogicPlayer.h"

#include <algorithm>

std::vector<std::unique_ptr<CLogicPlayer>> CLogicPlayer::ms_listSleepLogicPlayers;

std::unique_ptr<CLogicPlayer> CLogicPlayer::GetOneLogicPlayer() {
    auto& pool = ms_listSleepLogicPlayers;
    if (pool.empty()) return std::make_unique<CLogicPlayer>();
    auto player = std::move(pool.front());
    pool.erase(pool.begin());
    player->reset();
    return player;
}

void CLogicPlayer::RecycleOneLogicPlayer(std::unique_ptr<CLogicPlayer> player) {
    if (player) ms_listSleepLogicPlayers.push_back(std::move(player));
}

void CLogicPlayer::ClearSleepLogicPlayers() {
    ms_listSleepLogicPlayers.clear();
}

void CLogicPlayer::reset() {
    CFrameworkPlayer::reset();
    m_watchAllowType = WATCH_ALLOW_ASK;
    m_allowedLookers.clear();
}

bool CLogicPlayer::SetWatchAllowType(std::uint8_t type) {
    // An unknown type is refused and the old one stays.
    if (type > WATCH_ALLOW_ALL) return false;
    m_watchAllowType = type;
    return true;
}

bool CLogicPlayer::AppendWatchLooker(RefPtr<IUser> looker) {
    // A looker must carry this player's seat number.
    if (!looker || looker->getSeat() != getSeat()) return false;
    m_allowedLookers.push_back(std::move(looker));
    return true;
}

bool CLogicPlayer::RemoveWatchLooker(RefPtr<IUser> looker) {
    const auto allowed = std::ranges::find(m_allowedLookers, looker);
    if (allowed == m_allowedLookers.end()) return false;
    m_allowedLookers.erase(allowed);
    return true;
}

bool CLogicPlayer::IsWatchLooker(RefPtr<IUser> looker) const {
    if (!looker) return false;
    // The list counts only in the asking mode: WATCH_ALLOW_NONE turns away even a listed looker.
    if (m_watchAllowType != WATCH_ALLOW_ASK) return m_watchAllowType == WATCH_ALLOW_ALL;
    return std::ranges::count(m_allowedLookers, looker) > 0;
}
