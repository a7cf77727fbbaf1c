// A host for the Dou Di Zhu module, for tests, benchmarks and test peers. Unlike the console it serves any number of
// clients and lookers, queues their packets as a network would, and keeps what the logic logs and reports.
//
//     support::TestTable table("NumNotCallStart=2");
//     auto ann = table.Seat(0);
//     table.SeatRobot(1);
//     table.SeatRobot(2);
//     table.Send(ann, msgPlayerStart{});
//     EXPECT_EQ(ann->Last<msgHandCard>()->cards.size(), 17);
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TableServer/Console/ConsoleTable.h"
#include "TableServer/Game/GameLogic.h"

namespace support {

struct TablePacket {
    std::uint16_t id = 0;
    std::string bytes;

    // Empty when the packet is another record, or malformed.
    template <class Record>
    std::optional<Record> As() const {
        return id == Record::kId ? wire::Decode<Record>(bytes) : std::nullopt;
    }
    bool operator==(const TablePacket&) const = default;
};

class TestUser : public CPlayer {
public:
    std::int64_t getPlayTypeScore() const override { return score; }

    template <class Record>
    std::vector<Record> All() const {
        std::vector<Record> records;
        for (const TablePacket& packet : inbox) {
            if (const auto record = packet.As<Record>()) records.push_back(*record);
        }
        return records;
    }

    template <class Record>
    std::optional<Record> Last() const {
        const std::vector<Record> records = All<Record>();
        return records.empty() ? std::nullopt : std::optional(records.back());
    }

    std::vector<std::uint16_t> Ids() const;

    std::int64_t score = kStartingAmount;
    // Everything delivered so far. A long run clears it now and then.
    std::vector<TablePacket> inbox;
    // The user's client. It may send, and may make the user leave.
    std::function<void(const TablePacket&)> onPacket;
};

class TestTable : public CCTable {
public:
    explicit TestTable(const std::string& configuration = "");
    ~TestTable() override { DestroyTable(); }

    // Every one of these returns with the queue empty, unless it is called by a client.
    RefPtr<TestUser> Seat(short seat) { return Enter(seat, USER_STATE_SEATED, false); }
    // A robot is ready at once and after every game, and gets no packets.
    RefPtr<TestUser> SeatRobot(short seat) { return Enter(seat, USER_STATE_SEATED, true); }
    RefPtr<TestUser> Watch(short seat) { return Enter(seat, USER_STATE_LOOKER, false); }
    void Reconnect(const RefPtr<TestUser>& user);
    void Leave(const RefPtr<TestUser>& user);
    void ServerCommand(int code, const std::string& text = "");
    // The once-a-second tick. The caller moves the clock.
    void Tick();
    void SendBytes(const RefPtr<TestUser>& user, std::uint16_t id, std::string_view bytes);
    template <class Record>
    void Send(const RefPtr<TestUser>& user, const Record& record) {
        SendBytes(user, Record::kId, wire::Encode(record).bytes());
    }

    CGameLogic& Logic() { return *m_game; }
    CSCardLogicEx& Cards();
    CCardDataEx& Data();
    GameStepId Step();

    // What the host is like.
    bool deliversAtOnce = false;
    bool limitsScores = false;
    std::uint16_t playType = 1;

    // What the logic told it.
    int gamesEnded = 0;
    std::vector<TALLY> lastTallies;
    // Robot plays that the table refused and replaced by its simple move.
    int robotFallbacks = 0;
    std::string lastLogLine;

    std::uint16_t getPlayType() override { return playType; }
    bool isTypeScoreLimitAboveZero() override { return limitsScores; }
    int reportGameEnd(const TALLY* tallies, int count) override;
    void debugString(const char* format, ...) override;
    int sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) override;

private:
    struct Delivery {
        RefPtr<TestUser> user;
        TablePacket packet;
    };

    RefPtr<TestUser> Enter(short seat, std::int16_t state, bool robot);
    static void Deliver(const Delivery& delivery);
    void Drain();

    CGameLogic* m_game;  // Owned by the base.
    std::deque<Delivery> m_queue;
    bool m_draining = false;
    std::uint32_t m_nextNumberId = 1000;
};

}  // namespace support
