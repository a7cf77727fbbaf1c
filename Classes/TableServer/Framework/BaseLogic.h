// The seats of a table and the life of a game on them: the start when all are ready, the wait for the last player,
// escapes, the end, and which lookers may see whose cards. A game module derives from it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "TableServer/Framework/FrameworkLogic.h"
#include "TableServer/Framework/Seats/LogicPlayer.h"

// What becomes of the one player whom the others wait for in vain.
enum WaitLastReadyType : std::uint8_t {
    WAIT_LAST_READY_NONE = 0,
    WAIT_LAST_READY_AUTOSTART = 1,
    WAIT_LAST_READY_AUTOEXIT = 2,
};

class CBaseLogic : public CFrameworkLogic {
public:
    ~CBaseLogic() override;

    int onCreate(ITable* table, const std::string& configuration) override;
    int OnTimer() override;

    int OnQueryAction(RefPtr<IUser> user, const msgQueryAction& record) override;
    int OnReplyAction(RefPtr<IUser> user, const msgReplyAction& record) override;
    int OnReplyActionSetup(RefPtr<IUser> user, const msgReplyActionSetup& record) override;

    CLogicPlayer* GetLogicPlayer(short seat);
    CLogicPlayer* GetLogicPlayer(std::uint32_t brandId, std::uint32_t numberId);
    CFrameworkPlayer* GetFrameworkPlayer(short seat) override { return GetLogicPlayer(seat); }
    CFrameworkPlayer* GetFrameworkPlayer(std::uint32_t brandId, std::uint32_t numberId) override {
        return GetLogicPlayer(brandId, numberId);
    }
    bool AppendLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) override;
    bool RemoveLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) override;
    bool UpdateLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) override;
    bool IsLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) override;
    int GetLogicPlayerCountByPlayState(tagPlayerState state) override;
    int GetLogicPlayerCount() override { return static_cast<int>(m_players.size()); }

    int TestStartGame() override;
    bool EscapePlayer(RefPtr<IUser> user, const TALLY* tally) override;
    int EndGame(const TALLY* tallies, int count) override;
    virtual bool ExchangeSeat(short first, short second);
    virtual int OnWinLostResult() { return 1; }

    // The next looker at that seat after `cursor`, which starts null; null when there is none.
    virtual RefPtr<IUser> GetNextLookerAtSeat(short seat, RefPtr<IUser> cursor);
    virtual RefPtr<IUser> GetNextLookerAtPlayer(std::uint32_t brandId, std::uint32_t numberId, RefPtr<IUser> cursor);
    virtual bool SetWatchAllowType(short seat, std::uint8_t type);
    virtual bool SetWatchAllowType(std::uint32_t brandId, std::uint32_t numberId, std::uint8_t type);
    virtual bool SetWatchAllowType(RefPtr<IUser> user, std::uint8_t type);
    virtual std::uint8_t GetWatchAllowType(short seat);
    virtual std::uint8_t GetWatchAllowType(std::uint32_t brandId, std::uint32_t numberId);
    virtual std::uint8_t GetWatchAllowType(RefPtr<IUser> user);
    virtual bool AppendWatchLooker(RefPtr<IUser> looker);
    virtual bool RemoveWatchLooker(RefPtr<IUser> looker);
    virtual bool IsWatchLooker(RefPtr<IUser> looker);
    virtual void OnLookerWatchAllowTypeChange(RefPtr<IUser> looker, bool allowed) = 0;
    virtual void OnPlayerWatchAllowTypeChange(RefPtr<IUser> user, std::uint8_t type) = 0;

    virtual int GetPlayerCountByPlayState(tagPlayerState state) { return GetLogicPlayerCountByPlayState(state); }
    virtual void OnWaitLastReady(RefPtr<IUser> user);
    // In seconds.
    virtual int GetWaitLastReadyTime() { return 60; }
    virtual int AutoPlayerReady(RefPtr<IUser> user);

    // Gives up the wait for the last player.
    void Reset() { m_wait.reset(); }

protected:
    // Writes the version banner, once in the life of the process, with `extraLine` in it when there is one.
    void LogVersion(const char* extraLine = nullptr);
    void SetWaitLastReadyType(WaitLastReadyType type) { m_waitType = type; }

private:
    struct Wait {
        std::int64_t since;
        std::uint32_t brandId;
        std::uint32_t numberId;
    };

    using Players = std::vector<std::unique_ptr<CLogicPlayer>>;

    Players::iterator FindPlayer(std::uint32_t brandId, std::uint32_t numberId);
    CLogicPlayer* PlayerAtValidSeat(short seat);
    CLogicPlayer* PlayerWatchedBy(const IUser* looker);
    void StartGame();
    void ChangePlayStates(tagPlayerState from, tagPlayerState to);
    void WaitForLastPlayer();
    void RemoveLatePlayer(const RefPtr<IUser>& user);

    Players m_players;  // In order of arrival.
    WaitLastReadyType m_waitType = WAIT_LAST_READY_NONE;
    std::optional<Wait> m_wait;
};
