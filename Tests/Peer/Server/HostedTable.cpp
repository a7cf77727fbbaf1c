/*
 * Seats one account's player with robots at the game's own table and carries messages between that
 * table and the player's link. The robots are seated on construction, while the player enters with
 * the first Attach; later ones reconnect. Scores are written back to the account when a game ends,
 * so they outlast the table.
 */
#include "Peer/Server/HostedTable.h"

#include <span>
#include <utility>

#include "Peer/Server/Links/Link.h"

namespace peer {
namespace {

struct Regular {
    const char* nickname;
    char sex;
    std::int64_t score;
};

constexpr Regular kRegulars[] = {
    {"小桥流水", '0', 18650}, {"王堃", '1', 42300}, {"春天来了", '0', 9720}, {"一手好牌", '1', 26480}};
constexpr std::uint32_t kFirstRobotId = 9001;
constexpr std::uint32_t kBlack = 0xFF000000;

class BrandedUser final : public support::TestUser {
public:
    BrandedUser(std::uint32_t brandId, std::uint32_t numericId, short seat, const Regular& person)
        : m_brandId(brandId) {
        SetUsrID(numericId);
        SetSeat(seat);
        SetStatus(USER_STATE_SEATED);
        SetUsrNickName(ToGbk(person.nickname));
        SetSex(person.sex);
        score = person.score;
    }

    std::uint32_t getBrandID() const override { return m_brandId; }
    std::int64_t getGameScore() const override { return score; }

private:
    std::uint32_t m_brandId;
};

}  // namespace

HostedTable::HostedTable(Account& account, const Room& room, short seat)
    : TestTable("BaseScoreType=0;BasePlayTypeScore=" + std::to_string(room.baseScore)),
      m_account(account),
      m_player(new BrandedUser(account.brandId, account.numericId, seat,
                               {account.nickname.c_str(), account.sex, account.score})) {
    // Needs m_player, whose seat is the one left free.
    SeatRobots();
}

HostedTable::~HostedTable() {
    // Done in the body, while the player and the robots still exist.
    DestroyTable();
}

void HostedTable::SeatRobots() {
    for (short seat = 0; seat < kSeats; ++seat) {
        if (seat == PlayerSeat()) continue;
        // The count runs on from one call to the next, so with two robots the first company is
        // regulars 0 and 1, the next 2 and 3, then 0 and 1 again.
        const std::uint32_t index = m_robotsSeated++ % std::size(kRegulars);
        const RefPtr<support::TestUser> robot =
            new BrandedUser(kHouseBrand, kFirstRobotId + index, seat, kRegulars[index]);
        robot->SetRobot(true);
        m_robots.push_back(robot);
        InsertPlayer(robot, false);
        LogicEnterPlayer(robot);
        AutoStart(robot);
    }
}

void HostedTable::Attach(Link& link) {
    m_link = &link;
    // False means that the player is already seated, so this is a return.
    if (InsertPlayer(m_player, false)) {
        LogicEnterPlayer(m_player);
        return;
    }
    Reconnect(m_player);
    // Between games a returning player needs the start button again.
    if (!IsPlaying()) Logic().onReciveServerCommand(m_player, SVRCMD_SHOWBTN, "startbtn=1");
}

void HostedTable::Detach(const Link& link) {
    // A link that has already been replaced must not cut off its successor.
    if (m_link == &link) m_link = nullptr;
}

void HostedTable::ChangeCompany() {
    // The member is emptied before anyone leaves, so that SeatRobots fills a fresh list.
    for (const auto& robot : std::exchange(m_robots, {})) Leave(robot);
    SeatRobots();
}

void HostedTable::LetRobotSay(const std::string& text) {
    const auto& robot = m_robots.front();
    if (m_link) m_link->Send(kChat, Writer().U8(1).U32(kBlack).U32(kHouseBrand).U32(robot->getNumberID()).Text(text));
}

int HostedTable::reportGameEnd(const TALLY* tallies, int count) {
    for (const TALLY& tally : std::span(tallies, count)) {
        const RefPtr<IUser> user = getUser(tally.brandId, tally.numberId);
        // The seated user and the account each keep a score, and both have to move.
        if (user) static_cast<support::TestUser&>(*user).score += tally.scoreChange;
        if (tally.numberId == m_account.numericId) m_account.score += tally.scoreChange;
    }
    return TestTable::reportGameEnd(tallies, count);
}

int HostedTable::sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) {
    // Messages to robots, or to a player who is away, are dropped and still count as sent.
    if (m_link && user.get() == m_player.get()) {
        m_link->Send(kToClient, Writer().U16(id).U16(length).Bytes({data, length}));
    }
    return 0;
}

}  // namespace peer
