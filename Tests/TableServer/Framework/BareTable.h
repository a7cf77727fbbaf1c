// A table with no game at it, and a host that writes down all it is asked to send.
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "Support/TestClock.h"
#include "Support/TestJava.h"
#include "TableServer/Console/ConsoleTable.h"
#include "TableServer/Framework/BaseLogic.h"
#include "TableServer/Framework/TableText.h"

namespace bare {

// Appends a word to `events` as the framework calls it, so a test can compare the order of
// callbacks with a plain list.
class Logic : public CBaseLogic {
public:
    // Any packet of the game ends it, and the game then has a last step of its own.
    int OnGamePacket(RefPtr<IUser>, std::uint16_t, const char*, int) override {
        // EndGame runs to its end before "last step" is recorded. A start that showed up ahead of
        // that word would mean the next game began while this packet was still being handled.
        EndGame(nullptr, 0);
        events.push_back("last step");
        return 1;
    }
    void OnEnterGame(RefPtr<IUser>, bool looker) override { events.push_back(looker ? "looker" : "enter"); }
    void OnPlayerStart(RefPtr<IUser>) override {}
    void OnStartGame() override { events.push_back("start"); }
    void OnEndGame() override { events.push_back("end"); }
    void OnAbortGame() override { events.push_back("abort"); }
    void OnLookerExit(RefPtr<IUser>) override { events.push_back("looker left"); }
    void OnExitNormal(RefPtr<IUser>) override { events.push_back("left"); }
    void OnExitForc(RefPtr<IUser>) override { events.push_back("escaped"); }
    bool CanExitEarly(std::uint32_t, std::uint32_t) override { return mayExitEarly; }
    void OnLookerWatchAllowTypeChange(RefPtr<IUser>, bool allowed) override {
        events.push_back(allowed ? "may watch" : "may not watch");
    }
    void OnPlayerWatchAllowTypeChange(RefPtr<IUser>, std::uint8_t) override { events.push_back("watch setting"); }
    // With the same number as minimum and maximum, a game starts with three ready players and with
    // no other count.
    int GetMaxPlayers() override { return 3; }
    int GetMinPlayers() override { return 3; }
    void GetPlayerShowItems(std::span<std::uint8_t>, std::span<std::uint8_t>, std::uint8_t&) override {}

    std::vector<std::string> events;
    bool mayExitEarly = false;
};

// `to` is a bare pointer used to tell users apart. It stays valid because the fixture's `users`
// holds a handle on each user it made.
struct Delivery {
    const IUser* to;
    std::uint16_t id;
    std::string bytes;
};

class Host : public CCTable {
public:
    int sendSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) override {
        // A local copy is handed to the hook, not a reference into `sent`: the hook may cause
        // further sends, and the growing vector would move its elements. The explicit length keeps
        // zero bytes in the record.
        const Delivery delivery{user, id, std::string(data, length)};
        sent.push_back(delivery);
        if (onDelivery) onDelivery(delivery);
        return 0;
    }
    void debugString(const char* format, ...) override {
        std::va_list arguments;
        va_start(arguments, format);
        lines.push_back(platform::FormatList(format, arguments));
        va_end(arguments);
    }
    int occupySeat(short seat, bool occupied) override {
        // Only seats being given up are noted; a call that occupies a seat leaves no trace.
        if (!occupied) freedSeats.push_back(seat);
        return 0;
    }

    std::vector<Delivery> sent;
    std::vector<std::string> lines;
    std::vector<int> freedSeats;
    std::function<void(const Delivery&)> onDelivery;
};

class Table : public testing::Test {
protected:
    using User = RefPtr<CPlayer>;

    // The bare pointer is taken before the move, since the host receives the object. Opening a
    // second time points `logic` at the new one.
    void Open(const std::string& configuration = "") {
        auto made = std::make_unique<Logic>();
        logic = made.get();
        host.CreateTable(configuration, std::move(made));
    }

    // Number ids count from 1000.
    User Make(short seat, std::int16_t state = USER_STATE_SEATED) {
        User user = users.emplace_back(new CPlayer);
        // The new user is already counted in size(), so the first gets 999 + 1 = 1000.
        user->SetUsrID(999 + static_cast<std::uint32_t>(users.size()));
        user->SetUsrNickName(platform::ToGb("阿明"));
        user->SetSeat(seat);
        user->SetStatus(state);
        // This puts the user at the host's table without telling the logic. Enter does both, while
        // a test that needs a user the logic has not met calls Make alone.
        host.InsertPlayer(user, false);
        return user;
    }

    User Enter(short seat, std::int16_t state = USER_STATE_SEATED) {
        User user = Make(seat, state);
        host.LogicEnterPlayer(user);
        return user;
    }

    // Three players, of whom the first `ready` are ready, and then a looker at seat 0.
    void Fill(const std::string& configuration = "", int ready = 0) {
        // Players get the numbers 1000 to 1002 and match their index in `users` with their seat;
        // the looker is 1003 and also users[3]. With `ready` at 3 the game is running on return.
        Open(configuration);
        for (short seat = 0; seat < 3; ++seat) Enter(seat);
        looker = Enter(0, USER_STATE_LOOKER);
        for (int seat = 0; seat < ready; ++seat) Send(users[seat], msgPlayerStart{});
        Forget();
    }

    // `freedSeats` is not cleared, so it covers the whole test.
    void Forget() {
        host.sent.clear();
        host.lines.clear();
        logic->events.clear();
    }

    void Tick(int secondsLater) {
        // The clock jumps once and the timer fires once, so the seconds between are not seen one
        // by one.
        clock.Advance(std::chrono::seconds(secondsLater));
        host.OnTimer();
    }

    template <class Record>
    void Send(const User& from, const Record& record) {
        const auto packet = wire::Encode(record);
        host.ProcessPackage(from, Record::kId, packet.data(), static_cast<int>(packet.size()));
    }

    // Lists the ids in the order they were sent, which lets tests pin down whole sequences.
    std::vector<int> Ids(const IUser* to) const {
        std::vector<int> ids;
        for (const Delivery& delivery : host.sent) {
            if (delivery.to == to) ids.push_back(delivery.id);
        }
        return ids;
    }

    template <class Record>
    std::vector<Record> Received(const IUser* to) const {
        std::vector<Record> records;
        for (const auto& [user, id, bytes] : host.sent) {
            if (user == to && id == Record::kId) records.push_back(wire::Decode<Record>(bytes).value());
        }
        return records;
    }

    // Throws, and so fails the test, unless there is exactly one.
    template <class Record>
    Record Only(const IUser* to) const {
        const auto records = Received<Record>(to);
        if (records.size() != 1) {
            throw std::runtime_error(platform::Format("%zu records of id %d", records.size(), Record::kId));
        }
        return records.front();
    }

    // Members are built in this order and destroyed in reverse, so the clock and Java support
    // exist before the host and outlast it.
    support::TestClock clock;
    support::TestJava java;
    Host host;
    Logic* logic = nullptr;
    std::vector<User> users;
    User looker;
};

}  // namespace bare
