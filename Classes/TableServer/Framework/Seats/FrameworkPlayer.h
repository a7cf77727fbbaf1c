// The table's snapshot of a seated user, with the seat's play state. It outlives the user's place at the host, so that
// one who escapes can still be scored and announced.
#pragma once

#include "TableServer/Framework/IUser.h"
#include "TableServer/Messages/FrameworkMessages.h"

class ITable;

// The FalseName setting under which nobody's nick name is shown.
inline constexpr int kHideNames = 1;

// Both overwrite a record from the live object and do nothing when that is null.
void GetPlayerMsg(msgPlayerData& record, RefPtr<IUser> user);
void GetTableMsg(msgTableData& record, ITable* table);

// Holds copies and no reference to the user, so the getters answer with the values of the last
// UpdatePlayer, however the user has changed since.
class CFrameworkPlayer {
public:
    virtual ~CFrameworkPlayer() = default;

    virtual void reset();
    // Keeps the play state.
    void UpdatePlayer(RefPtr<IUser> user, int falseName);
    // Both numbers go into the compared id, so an equal number under another brand is a different
    // player.
    bool ComparePlayer(std::uint32_t brandId, std::uint32_t numberId) const {
        return MakeUserID(getBrandID(), getNumberID()) == MakeUserID(brandId, numberId);
    }

    std::uint32_t getBrandID() const { return m_data.brandId; }
    std::uint32_t getNumberID() const { return m_data.numberId; }
    // Points into the snapshot's own buffer, as the other text getters do: a refresh or reset
    // changes the text, and the pointer dies with the snapshot.
    const char* getNickName() const { return m_data.nickName; }
    const char* getPTNumberID() const { return m_data.ptNumberId; }
    char getSex() const { return m_data.sex; }
    std::uint32_t getVipID() const { return m_data.vipId; }
    std::int64_t getBankRich() const { return m_data.bankRich; }
    std::uint32_t getRight() const { return m_data.right; }
    std::uint32_t getCharm() const { return m_data.charm; }
    std::uint32_t getContribution() const { return m_data.contribution; }
    std::uint32_t getYuanBao() const { return m_data.yuanBao; }
    std::uint32_t getFamily() const { return m_data.family; }
    std::uint16_t getFamilyDatePower() const { return m_data.familyDatePower; }
    std::uint32_t getFaceID() const { return m_data.faceId; }
    // The detail text of a tally starts with this score, while the limits on winning and losing
    // use the live user's.
    std::int64_t getPlayTypeScore() const { return m_data.playTypeScore; }
    std::int64_t getGameRich() const { return m_data.gameRich; }
    std::int64_t getGameScore() const { return m_data.gameScore; }
    std::int64_t getGameDou() const { return m_data.gameDou; }
    std::uint32_t getGameExp() const { return m_data.gameExp; }
    std::uint32_t getWin() const { return m_data.win; }
    std::uint32_t getLose() const { return m_data.lose; }
    std::uint32_t getDraw() const { return m_data.draw; }
    std::uint32_t getEscape() const { return m_data.escape; }
    std::int16_t getState() const { return m_data.state; }
    // Tallies index their per-seat amounts with it, so it must be a valid seat by then.
    std::int16_t getSeat() const { return m_data.seat; }
    std::int32_t isClientEntered() const { return m_data.clientEntered; }
    std::uint32_t getIP() const { return m_data.ip; }
    const char* getIPName() const { return m_data.ipName; }
    std::uint16_t getNetSpeed() const { return m_data.netSpeed; }
    std::uint32_t getClientType() const { return m_data.clientType; }
    std::uint32_t getHardWareFlag() const { return m_data.hardWareFlag; }
    std::uint32_t getLeftBreakCount() const { return m_data.leftBreakCount; }
    std::int32_t isRobot() const { return m_data.robot; }
    bool isAnonymity() const { return m_data.anonymity; }

    // Kept in the extra record, where UpdatePlayer touches just the ids. A player marked as
    // escaped gets no tally when the game is played to its end.
    void SetPlayState(tagPlayerState state) { m_dataEx.playState = state; }
    tagPlayerState GetPlayState() const { return m_dataEx.playState; }
    // Changes the snapshot alone; the next UpdatePlayer puts the user's own score back.
    void SetEscapePlayTypeScore(std::int64_t score) { m_data.playTypeScore = score; }

    const msgPlayerData& Data() const { return m_data; }
    const msgPlayerDataEx& DataEx() const { return m_dataEx; }

private:
    msgPlayerData m_data;
    // The ids repeated from m_data, and the play state.
    msgPlayerDataEx m_dataEx;
};
