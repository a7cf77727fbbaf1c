// A user at the table, as the table screen and the card logic see one. Here the nick name and the platform id are
// UTF-8.
#pragma once

#include "Platform/Types.h"
#include "TableServer/Framework/IUser.h"

namespace GCFW {

// The brand id in the high half, the number id in the low half. 0 is nobody.
using UserId = std::uint64_t;

constexpr UserId MAKEUSERID(std::uint64_t brandId, std::uint64_t numberId) {
    return brandId << 32 | numberId;
}

class IPLAYER : public IUser {
public:
    virtual const char* GetTitleMoney() const = 0;
    virtual const char* GetTitleScore() const = 0;
    virtual const char* GetTitleExp() const = 0;
    // Escapes are not counted.
    virtual int GetRoundCount() const = 0;
    virtual BOOL IsMale() const = 0;
    virtual BOOL IsFemale() const = 0;
    // A tagPlayerState.
    virtual short GetPlayState() const = 0;
    virtual float GetWinPro() const = 0;
    virtual float GetLosePro() const = 0;
    virtual float GetDrawPro() const = 0;
    virtual float GetEscapePro() const = 0;

    UserId Id() const { return MAKEUSERID(getBrandID(), getNumberID()); }
};

}  // namespace GCFW
