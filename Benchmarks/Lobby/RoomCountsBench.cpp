// A refresh of the room counts as the site screen takes it, every minute while it shows, and the listing of the rooms
// when it opens: an ordinary list and reply beside the largest that the guards let through, the Java part running. The
// site asks the lobby for each room, as the screen does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Lobby/Data/GameDataCache.h"
#include "Lobby/Data/RoomList.h"
#include "Lobby/ILobby.h"
#include "Lobby/Web/NativeHttpWrap.h"
#include "Support/TestJava.h"

namespace {

// The most that the Java part hands over as a reply.
constexpr std::size_t kLargestReply = 1 << 20;
// As many as an ordinary list of the largest size holds, a room of seven attributes taking some hundred bytes, and
// no more than one game may list.
constexpr int kOrdinaryRooms = std::min(static_cast<int>(RoomList::kLargestList / 100), RoomList::kMostRooms);
constexpr int kMostRooms = RoomList::kMostRooms;

class Site final : public ISite {
public:
    explicit Site(ILobby& lobby) : m_lobby(lobby) {}

    int OnRoomInfo(int room) override {
        RoomInfoX info;
        if (m_lobby.GetRoomInfo(room, info)) shown += info.players;
        return 1;
    }
    int OnRespRoom(int, const std::string&) override { return 1; }
    int OnUserInfo() override { return 1; }
    int OnDailyPresent(int, int, const std::string&) override { return 1; }

    long long shown = 0;

private:
    ILobby& m_lobby;
};

// Each room listed, beside the list and its game.
std::string List(int rooms) {
    std::string xml = "<?xml version='1.0' encoding='GBK'?><games><game keyword='ddz' treeid='33' nodeid='3070'>";
    for (int room = 0; room < rooms; ++room) {
        xml += "<r caption='\xD0\xC2\xCA\xD6\xB3\xA1" + std::to_string(room) + "'/>";
    }
    return xml + "</game></games>";
}

// A count for each room.
std::string OrdinaryCounts(int rooms) {
    std::string reply = "33:3070";
    for (int room = 0; room < rooms; ++room) reply += ":" + std::to_string(room % 300) + ":r";
    return reply;
}

// As many counts as the reply may hold, far more than there are rooms.
std::string LargestCounts() {
    std::string reply = "33:3070";
    while (reply.size() + 4 <= kLargestReply) reply += ":1:r";
    return reply;
}

struct Stage {
    explicit Stage(const std::string& list) {
        cache.set_keyword("ddz");
        if (!cache.setRoomList(list.data(), list.size(), "GBK")) throw std::runtime_error("the list was refused");
        lobby.SetSite(&site);
    }
    ~Stage() {
        lobby.SetSite(nullptr);
        NativeHttpWrap::Release(HTTP_ROOMINFO);
        ILobby::ReleaseLobby(&lobby);
    }

    support::TestJava java;
    GameDataCache& cache = *GameDataCache::sharedCache();
    ILobby& lobby = *ILobby::CreateLobby();
    Site site{lobby};
};

void Refresh(benchmark::State& state, int rooms, const std::string& reply) {
    Stage stage(List(rooms));
    for (auto _ : state) {
        NativeHttpWrap::instance(HTTP_ROOMINFO)->OnHttpResult(nullptr, 0, reply.data(), reply.size());
        stage.java.log.Clear();
    }
    state.counters["rooms"] = stage.lobby.GetRoomCount();
    state.counters["kilobytes"] = static_cast<double>(reply.size()) / 1024;
}

void RefreshOrdinaryRoomCounts(benchmark::State& state) {
    Refresh(state, kOrdinaryRooms, OrdinaryCounts(kOrdinaryRooms));
    state.SetLabel("target a frame: 16 ms");
}
BENCHMARK(RefreshOrdinaryRoomCounts)->Unit(benchmark::kMicrosecond);

void RefreshLargestRoomCounts(benchmark::State& state) {
    Refresh(state, kMostRooms, LargestCounts());
    state.SetLabel("target a frame: 16 ms");
}
BENCHMARK(RefreshLargestRoomCounts)->Unit(benchmark::kMillisecond);

void ListLargestRoomList(benchmark::State& state) {
    Stage stage(List(kMostRooms));
    for (auto _ : state) {
        const int rooms = stage.lobby.GetRoomCount();
        for (int room = 0; room < rooms; ++room) stage.site.OnRoomInfo(room);
        stage.java.log.Clear();
    }
    state.counters["rooms"] = stage.lobby.GetRoomCount();
    state.SetLabel("target a frame: 16 ms");
}
BENCHMARK(ListLargestRoomList)->Unit(benchmark::kMillisecond);

}  // namespace
