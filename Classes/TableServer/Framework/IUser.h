// A person at a table, as the table logic and the table client may read it. Its texts live as long as it does.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "TableServer/Framework/RefPtr.h"

enum : std::int16_t {
    USER_STATE_NONE = 0,
    USER_STATE_SEATED = 1,
    USER_STATE_PLAYING = 4,
    USER_STATE_LOOKER = 5,
};

struct CountProps {
    std::uint32_t id = 0;
    std::uint32_t count = 0;
};

struct TimeProps {
    std::uint32_t id = 0;
    std::int64_t expiry = 0;
};

constexpr std::uint64_t MakeUserID(std::uint64_t brandId, std::uint64_t numberId) {
    return (brandId << 32) + numberId;
}

class IUser : public RefCount {
public:
    virtual std::uint32_t getBrandID() const = 0;
    virtual std::uint32_t getNumberID() const = 0;
    virtual const char* getPTNumberID() const = 0;
    // GB18030.
    virtual const char* getNickName() const = 0;
    virtual char getSex() const = 0;
    virtual std::uint32_t getVipID() const = 0;
    virtual std::int64_t getBankRich() const = 0;
    virtual std::uint32_t getRight() const = 0;
    virtual std::uint32_t getCharm() const = 0;
    virtual std::uint32_t getContribution() const = 0;
    virtual std::uint32_t getAttribute(int index) const = 0;
    virtual std::uint32_t getYuanBao() const = 0;
    virtual std::uint32_t getFamily() const = 0;
    virtual std::uint16_t getFamilyDatePower() const = 0;
    virtual std::uint32_t getFaceID() const = 0;
    virtual std::list<CountProps> getCountProps() const = 0;
    virtual std::list<TimeProps> getTimeProps() const = 0;
    virtual std::int64_t getPlayTypeScore() const = 0;
    virtual std::int64_t getGameRich() const = 0;
    virtual std::int64_t getGameScore() const = 0;
    virtual std::int64_t getGameDou() const = 0;
    virtual std::uint32_t getGameExp() const = 0;
    virtual std::uint32_t getWin() const = 0;
    virtual std::uint32_t getLose() const = 0;
    virtual std::uint32_t getDraw() const = 0;
    virtual std::uint32_t getEscape() const = 0;
    virtual std::int32_t getIntValue(const std::string& key) const = 0;
    // May be null.
    virtual const char* getStrValue(const std::string& key) const = 0;
    virtual std::int32_t getGameInfo(int index) const = 0;
    virtual std::int16_t getState() const = 0;
    virtual std::int16_t getSeat() const = 0;
    // A level; 2 or more counts as entered.
    virtual std::int32_t isClientEntered() const = 0;
    virtual std::uint32_t getIP() const = 0;
    // May be null.
    virtual const char* getIPName() const = 0;
    virtual std::uint16_t getNetSpeed() const = 0;
    virtual std::uint32_t getClientType() const = 0;
    virtual std::uint32_t getHardWareFlag() const = 0;
    virtual std::uint32_t getLeftBreakCount() const = 0;
    virtual std::int32_t isRobot() const = 0;
    virtual bool isAnonymity() const = 0;
    virtual std::string& getLuaString() = 0;

    bool IsLooker() const { return getState() == USER_STATE_LOOKER; }
    bool HasIds(std::uint32_t brandId, std::uint32_t numberId) const {
        return getBrandID() == brandId && getNumberID() == numberId;
    }
};
