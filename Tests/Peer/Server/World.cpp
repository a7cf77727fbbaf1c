/*
 * Keeps what the peer's servers share about players and requests. The constructor seeds three
 * accounts, the lookups find one by its user id or its number, and Receive both records a request
 * and hands back the fault that is set for it.
 */
#include "Peer/Server/World.h"

#include <algorithm>

namespace peer {
namespace {

constexpr std::uint32_t kFirstNumericId = 70001;

}  // namespace

World::World() {
    AddAccount("player", "secret99", "牌桌常客");
    AddAccount("newcomer", "secret99", "").needsFillUp = true;
    AddAccount("television", ToHex(RandomBytes(kSessionSize)), "客厅玩家");
}

Account& World::AddAccount(const std::string& userId, const std::string& password, const std::string& nickname) {
    // Worked out before the account is added, so the numbers run 70001, 70002, 70003 in the order
    // of adding. They stay unique only while no account is removed.
    const auto numericId = static_cast<std::uint32_t>(kFirstNumericId + accounts.size());
    Account& account = accounts.emplace_back();
    account.userId = userId;
    account.password = password;
    account.nickname = nickname;
    account.numericId = numericId;
    return account;
}

Account* World::FindAccount(const std::string& userId) {
    const auto found = std::ranges::find(accounts, userId, &Account::userId);
    return found == accounts.end() ? nullptr : &*found;
}

Account& World::AccountNumbered(std::uint32_t numericId) {
    const auto found = std::ranges::find(accounts, numericId, &Account::numericId);
    Require(found != accounts.end(), "no account has that number");
    return *found;
}

Fault World::Receive(const std::string& request) {
    received.push_back(request);
    // Faults are looked up and not used up, so one stays in force for each later request of that
    // name.
    const auto fault = faults.find(request);
    return fault == faults.end() ? Fault() : fault->second;
}

}  // namespace peer
