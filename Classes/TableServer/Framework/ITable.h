// What a table logic asks of its host, which seats the users and carries their packets. A host may deliver at once,
// so any of these calls can lead back into the logic before it returns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "TableServer/Framework/IUser.h"

// One player's row in the result of a game.
struct TALLY {
    enum Result : std::int32_t { kNone = 0, kWin = 1, kLoss = 2, kDraw = 3, kEscaped = 4 };

    std::uint32_t brandId = 0;
    std::uint32_t numberId = 0;
    std::int32_t result = kNone;
    std::int64_t scoreChange = 0;
    std::int64_t servicePay = 0;
    char detailFlag = 0;  // '1' when there is a detail text.
    char detail[267]{};
    std::int64_t doubledScoring = 0;
};

struct APPEAL;

// Why a user is removed. The logic is told, but treats them alike.
enum LeaveReason : int { kLeaveUnexplained = 0, kLeaveForced = 1, kLeaveBetweenGames = 64 };

class ITable {
public:
    virtual ~ITable() = default;

    virtual std::uint32_t getGameID() = 0;
    virtual const char* getGameName() = 0;
    virtual std::uint32_t getRoomID() = 0;
    virtual const char* getRoomName() = 0;
    virtual std::uint16_t getTableID() = 0;
    virtual const char* getTableName() = 0;
    virtual std::uint16_t getRoomMode() = 0;
    virtual std::uint16_t getPlayType() = 0;
    virtual const char* getPlayTypeDesc() = 0;
    virtual bool isTypeScoreLimitAboveZero() = 0;
    virtual std::uint16_t getChairs() = 0;

    // A missing key reads as 0 or as the empty text.
    virtual int getLuaIntValue(std::string_view configuration, std::string_view key) = 0;
    virtual std::string getLuaStrValue(std::string_view configuration, std::string_view key) = 0;
    virtual int callExpandFuction(int code, const std::string& text, std::string& result) = 0;

    virtual RefPtr<IUser> getUser(std::uint32_t brandId, std::uint32_t numberId) = 0;
    virtual RefPtr<IUser> getPlayer(short seat) = 0;
    // Start with a null cursor. After the last user, or one who has left, these return false and leave it alone.
    virtual bool getNextPlayer(RefPtr<IUser>& cursor) = 0;
    virtual bool getNextSeeer(RefPtr<IUser>& cursor) = 0;
    virtual int getPlayerCount() = 0;

    virtual int reportPlayerStart(RefPtr<IUser> user) = 0;
    virtual int reportGameStart(std::int64_t* gameNumber) = 0;
    virtual int reportPlayerEnd(RefPtr<IUser> user, const TALLY* tally) = 0;
    virtual int reportGameEnd(const TALLY* tallies, int count) = 0;
    virtual int punishUser(RefPtr<IUser> user, const TALLY* tally) = 0;
    virtual int chargeUser(RefPtr<IUser> user, std::int64_t amount, const std::string& reason) = 0;
    virtual int calcAward(RefPtr<IUser> user, const std::string& name, const std::string& text,
                          std::int64_t& amount) = 0;

    // The host calls onUserWillLeave and then drops the user.
    virtual int reqRemoveUser(RefPtr<IUser> user, int reason, int extra) = 0;
    virtual int reqEndGameTable(RefPtr<IUser> user, int reason, int extra) = 0;
    virtual int reqChangeToSeeer(RefPtr<IUser> user, int seat, std::string& error) = 0;
    virtual int reqChangeToPlayer(RefPtr<IUser> user, int seat, const std::string& text, std::string& error) = 0;
    virtual int occupySeat(short seat, bool occupied) = 0;
    virtual int xChangePlayerSeat(RefPtr<IUser> first, RefPtr<IUser> second) = 0;

    virtual int saveFP(const char* data, int length, APPEAL* appeal) = 0;
    [[gnu::format(printf, 2, 3)]] virtual void debugString(const char* format, ...) = 0;
    virtual void writeGameInfo(RefPtr<IUser> user, int index, const std::string& text) = 0;
    virtual int doChangeUserToRobot(RefPtr<IUser> user, int level) = 0;
    virtual int doCancelUserFromRobot(RefPtr<IUser> user) = 0;
    virtual int reqSendGameCommand(RefPtr<IUser> user, int code, const std::string& text, std::uint32_t extra) = 0;
    virtual int reqDoServerCommnad(RefPtr<IUser> user, int code, const std::string& text, std::uint32_t extra) = 0;

    // The bytes are valid only during the call.
    virtual int sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) = 0;

    virtual int getIntValue(const std::string& key) = 0;
    virtual std::string getStrValue(const std::string& key) = 0;
    virtual int filterWords(char* text, int length) = 0;
    virtual std::string& getLuaString() = 0;
    virtual bool canContinueGame(RefPtr<IUser> user) = 0;
    // What passes the host's filter comes back as SVRCMD_MESSAGEBOX.
    virtual int userFilterChatMsg(RefPtr<IUser> user, const char* text, int extra) = 0;
};
