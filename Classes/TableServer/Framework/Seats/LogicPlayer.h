// A seat's snapshot together with who may watch that player's cards.
#pragma once

#include <memory>
#include <vector>

#include "TableServer/Framework/Seats/FrameworkPlayer.h"

enum : std::uint8_t { WATCH_ALLOW_ASK = 0, WATCH_ALLOW_NONE = 1, WATCH_ALLOW_ALL = 2 };

class CLogicPlayer : public CFrameworkPlayer {
public:
    // Snapshots are recycled through one pool for the whole process.
    static std::unique_ptr<CLogicPlayer> GetOneLogicPlayer();
    static void RecycleOneLogicPlayer(std::unique_ptr<CLogicPlayer> player);
    static void ClearSleepLogicPlayers();

    void reset() override;

    bool SetWatchAllowType(std::uint8_t type);
    std::uint8_t GetWatchAllowType() const { return m_watchAllowType; }
    bool AppendWatchLooker(RefPtr<IUser> looker);
    bool RemoveWatchLooker(RefPtr<IUser> looker);
    bool IsWatchLooker(RefPtr<IUser> looker) const;

private:
    static std::vector<std::unique_ptr<CLogicPlayer>> ms_listSleepLogicPlayers;

    std::uint8_t m_watchAllowType = WATCH_ALLOW_ASK;
    std::vector<RefPtr<IUser>> m_allowedLookers;
};
