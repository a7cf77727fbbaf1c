/*
 * Hosts the game module in the test's own process and carries packets both ways. The entry points
 * hand their call to the table and then drain the queue that sendSocketMessage filled meanwhile. A
 * client called during delivery may send again; its packets join the same queue, and the outermost
 * Drain delivers them.
 */
#include "TableHost/TestTable.h"

#include <cstdarg>
#include <utility>

#include "Platform/Text.h"
#include "TableServer/Game/GameModule.h"
#include "TableServer/Logic/DouDiZhu/SCardLogicEx.h"

namespace support {

std::vector<std::uint16_t> TestUser::Ids() const {
    std::vector<std::uint16_t> ids;
    for (const TablePacket& packet : inbox) ids.push_back(packet.id);
    return ids;
}

// The base takes ownership, and m_game stays a plain pointer to the same object. The cast relies
// on the module creating a CGameLogic.
TestTable::TestTable(const std::string& configuration) : m_game(static_cast<CGameLogic*>(CreateGameLogicObject())) {
    CreateTable(configuration, std::unique_ptr<IGameLogic>(m_game));
}

CSCardLogicEx& TestTable::Cards() {
    return *static_cast<CSCardLogicEx*>(m_game->GetLpCardLogic());
}

CCardDataEx& TestTable::Data() {
    return *Cards().getdata();
}

GameStepId TestTable::Step() {
    return Cards().CurrentStep();
}

RefPtr<TestUser> TestTable::Enter(short seat, std::int16_t state, bool robot) {
    const RefPtr<TestUser> user = new TestUser;
    user->SetUsrID(m_nextNumberId++);
    user->SetSeat(seat);
    user->SetStatus(state);
    user->SetRobot(robot);
    InsertPlayer(user, false);
    // A robot is started only if the logic accepted it. The user is returned in either case.
    if (LogicEnterPlayer(user) && robot) AutoStart(user);
    Drain();
    return user;
}

void TestTable::Reconnect(const RefPtr<TestUser>& user) {
    user->SetContinue(true);
    LogicEnterPlayer(user);
    Drain();
}

void TestTable::Leave(const RefPtr<TestUser>& user) {
    DeletePlayer(user);
    Drain();
}

void TestTable::ServerCommand(int code, const std::string& text) {
    m_game->onReciveServerCommand(nullptr, code, text);
    Drain();
}

void TestTable::Tick() {
    OnTimer();
    Drain();
}

void TestTable::SendBytes(const RefPtr<TestUser>& user, std::uint16_t id, std::string_view bytes) {
    ProcessPackage(user, id, bytes.data(), static_cast<int>(bytes.size()));
    Drain();
}

int TestTable::reportGameEnd(const TALLY* tallies, int count) {
    ++gamesEnded;
    lastTallies.assign(tallies, tallies + count);
    return CCTable::reportGameEnd(tallies, count);
}

void TestTable::debugString(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    lastLogLine = platform::FormatList(format, arguments);
    va_end(arguments);
    // The count hangs on the exact log text: if the logic words it differently, robotFallbacks
    // silently stays 0.
    if (lastLogLine == "ERROR:RobotPlayCard") ++robotFallbacks;
}

int TestTable::sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) {
    if (!user || user->isRobot()) return 0;
    // The bytes are copied because a queued packet outlives this call and the caller's buffer. The
    // cast holds since Enter creates the users as TestUser.
    Delivery delivery{static_cast<TestUser*>(user.get()), {id, std::string(data, length)}};
    deliversAtOnce ? Deliver(delivery) : m_queue.push_back(std::move(delivery));
    return 0;
}

void TestTable::Deliver(const Delivery& delivery) {
    // Stored before the handler runs, so that a client asking for Last already finds this packet.
    delivery.user->inbox.push_back(delivery.packet);
    if (delivery.user->onPacket) delivery.user->onPacket(delivery.packet);
}

void TestTable::Drain() {
    // A nested call returns at once, which keeps the order of sending. If the client answers A
    // while B is queued, the reply C is delivered after B.
    if (std::exchange(m_draining, true)) return;
    while (!m_queue.empty()) {
        // Taken out of the queue first, as the handler may add to it. The delivery's own reference
        // keeps the user alive even if the handler makes him leave.
        const Delivery delivery = std::move(m_queue.front());
        m_queue.pop_front();
        Deliver(delivery);
    }
    m_draining = false;
}

}  // namespace support
