// Which lookers may see a player's cards.
#include "TableServer/Framework/BaseLogic.h"

namespace {

// Values of `result` and `setting` in the watch packets. A result that is neither of them changes
// nothing in OnReplyAction, while OnReplyActionSetup takes a setting other than kGranted as
// WATCH_ALLOW_ASK.
constexpr std::uint32_t kRefused = 0;
constexpr std::uint32_t kGranted = 1;

bool IsPlayer(const RefPtr<IUser>& user) {
    return user && !user->IsLooker();
}

// A missing player reads as WATCH_ALLOW_ASK, so an empty seat or a bad seat number never counts as
// open to all.
std::uint8_t AllowTypeOf(const CLogicPlayer* player) {
    if (!player) return WATCH_ALLOW_ASK;
    return player->GetWatchAllowType();
}

}  // namespace

// Answers a looker who asks to see cards. The setting of the player at the looker's seat decides:
// WATCH_ALLOW_ASK passes the question on to that player, whose answer comes back through
// OnReplyAction, and other settings are answered here at once. A request from a seated player is
// ignored.
int CBaseLogic::OnQueryAction(RefPtr<IUser> user, const msgQueryAction& record) {
    if (record.action != kActionWatch || !user || !user->IsLooker()) return 0;
    const std::uint8_t type = GetWatchAllowType(user);
    if (type == WATCH_ALLOW_ASK) {
        // With nobody at the seat the user is null, and the send then does nothing.
        SendStreamPacket_OnePlayer(GetPlayerUser(user->getSeat()), record);
        return 0;
    }
    // The reply goes the other way from the query, so the two id pairs change places.
    const msgReplyAction reply{.firstBrandId = record.secondBrandId,
                               .firstNumberId = record.secondNumberId,
                               .secondBrandId = record.firstBrandId,
                               .secondNumberId = record.firstNumberId,
                               .action = kActionWatch,
                               .result = type == WATCH_ALLOW_ALL ? kGranted : kRefused};
    SendStreamPacket_OnePlayer(user, reply);
    return 0;
}

// Takes a player's verdict on one looker, whom the first id pair names. The list and the notice
// change only when the verdict differs from the present state, so a second grant in a row does
// nothing.
int CBaseLogic::OnReplyAction(RefPtr<IUser> user, const msgReplyAction& record) {
    if (record.action != kActionWatch || !IsPlayer(user)) return 0;
    const RefPtr<IUser> looker = GetLookerUser(record.firstBrandId, record.firstNumberId);
    // A player decides only about lookers at his own seat.
    if (!looker || looker->getSeat() != user->getSeat()) return 0;
    const bool allowed = IsWatchLooker(looker);
    if (record.result == kGranted && !allowed) {
        AppendWatchLooker(looker);
        OnLookerWatchAllowTypeChange(looker, true);
    } else if (record.result == kRefused && allowed) {
        RemoveWatchLooker(looker);
        OnLookerWatchAllowTypeChange(looker, false);
    }
    return 0;
}

int CBaseLogic::OnReplyActionSetup(RefPtr<IUser> user, const msgReplyActionSetup& record) {
    if (record.action != kActionWatch || !IsPlayer(user)) return 0;
    const std::uint8_t type = record.setting == kGranted ? WATCH_ALLOW_ALL : WATCH_ALLOW_ASK;
    // Without a change there is no notice either.
    if (type == GetWatchAllowType(user)) return 0;
    SetWatchAllowType(user, type);
    OnPlayerWatchAllowTypeChange(user, type);
    return 0;
}

// The host moves `cursor` on from looker to looker, and those at other seats are passed over. The
// cursor is a copy, so a caller goes on by passing in the looker it was last given.
RefPtr<IUser> CBaseLogic::GetNextLookerAtSeat(short seat, RefPtr<IUser> cursor) {
    while (GetTable() && GetTable()->getNextSeeer(cursor)) {
        if (cursor->getSeat() == seat) return cursor;
    }
    return nullptr;
}

RefPtr<IUser> CBaseLogic::GetNextLookerAtPlayer(std::uint32_t brandId, std::uint32_t numberId, RefPtr<IUser> cursor) {
    const CLogicPlayer* player = GetLogicPlayer(brandId, numberId);
    return player ? GetNextLookerAtSeat(player->getSeat(), cursor) : nullptr;
}

// Checks the range before the lookup: with four seats, -1 and 4 both give null.
CLogicPlayer* CBaseLogic::PlayerAtValidSeat(short seat) {
    return seat >= 0 && seat < GetMaxPlayers() ? GetLogicPlayer(seat) : nullptr;
}

// A looker carries the seat number of the player he watches, which is the link between the two.
CLogicPlayer* CBaseLogic::PlayerWatchedBy(const IUser* looker) {
    return looker ? GetLogicPlayer(looker->getSeat()) : nullptr;
}

bool CBaseLogic::SetWatchAllowType(short seat, std::uint8_t type) {
    CLogicPlayer* player = PlayerAtValidSeat(seat);
    return player && player->SetWatchAllowType(type);
}

bool CBaseLogic::SetWatchAllowType(std::uint32_t brandId, std::uint32_t numberId, std::uint8_t type) {
    CLogicPlayer* player = GetLogicPlayer(brandId, numberId);
    return player && player->SetWatchAllowType(type);
}

bool CBaseLogic::SetWatchAllowType(RefPtr<IUser> user, std::uint8_t type) {
    return user && SetWatchAllowType(user->getSeat(), type);
}

std::uint8_t CBaseLogic::GetWatchAllowType(short seat) {
    return AllowTypeOf(PlayerAtValidSeat(seat));
}

std::uint8_t CBaseLogic::GetWatchAllowType(std::uint32_t brandId, std::uint32_t numberId) {
    return AllowTypeOf(GetLogicPlayer(brandId, numberId));
}

std::uint8_t CBaseLogic::GetWatchAllowType(RefPtr<IUser> user) {
    return AllowTypeOf(user ? PlayerAtValidSeat(user->getSeat()) : nullptr);
}

bool CBaseLogic::AppendWatchLooker(RefPtr<IUser> looker) {
    CLogicPlayer* player = PlayerWatchedBy(looker);
    return player && player->AppendWatchLooker(looker);
}

bool CBaseLogic::RemoveWatchLooker(RefPtr<IUser> looker) {
    CLogicPlayer* player = PlayerWatchedBy(looker);
    return player && player->RemoveWatchLooker(looker);
}

bool CBaseLogic::IsWatchLooker(RefPtr<IUser> looker) {
    const CLogicPlayer* player = PlayerWatchedBy(looker);
    return player && player->IsWatchLooker(looker);
}
