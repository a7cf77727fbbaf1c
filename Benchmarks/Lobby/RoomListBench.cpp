// Reading the room list: the worst that the guards let through beside an ordinary one of as many attributes. The parser
// compares each attribute with every one before it in its element, so the worst list puts as many attributes into each
// element as it may, with names that differ only at their ends.
#include <benchmark/benchmark.h>

#include <string>

#include "Lobby/Data/RoomList.h"

namespace {

constexpr int kMostAttributesOfAnElement = RoomList::kMostAttributesOfAnElement;
constexpr int kMostAttributes = RoomList::kMostAttributes;
// Seven to a room, with the game's three.
constexpr int kRooms = (kMostAttributes - 3) / 7;
// The longest names that keep the worst list within the 1.2 MB that the lobby downloads.
constexpr std::size_t kLongestNames = 32;

std::string Room(int id) {
    const std::string number = std::to_string(id);
    return "<room playtype='1' ip='10.0.0." + std::to_string(id % 250) + "' port='" + std::to_string(40000 + id) +
           "' id='" + number + "' caption='\xD0\xC2\xCA\xD6\xB3\xA1" + number + "' maxplayers='300' config=''/>";
}

std::string List(const std::string& rooms) {
    return "<?xml version='1.0' encoding='GBK'?><games><game keyword='ddz' treeid='33' nodeid='3070'>" + rooms +
           "</game></games>";
}

std::string WorstList(std::size_t nameSize) {
    const std::string prefix(nameSize, 'n');
    std::string rooms;
    for (int element = 0; element < (kMostAttributes - 3) / kMostAttributesOfAnElement; ++element) {
        rooms += "<room";
        for (int n = 0; n < kMostAttributesOfAnElement; ++n) rooms += " " + prefix + std::to_string(n) + "='1'";
        rooms += "/>";
    }
    return List(rooms);
}

std::string OrdinaryList() {
    std::string rooms;
    for (int id = 0; id < kRooms; ++id) rooms += Room(id);
    return List(rooms);
}

void Read(benchmark::State& state, const std::string& xml) {
    for (auto _ : state) {
        const auto list = RoomList::Parse(xml, "ddz");
        if (!list || !list->hasGame) state.SkipWithError("the list was refused");
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(xml.size()));
    state.counters["kilobytes"] = static_cast<double>(xml.size()) / 1024;
}

void ReadOrdinaryRoomList(benchmark::State& state) {
    Read(state, OrdinaryList());
    state.SetLabel("target about the worst list's time");
}
BENCHMARK(ReadOrdinaryRoomList)->Unit(benchmark::kMillisecond);

void ReadWorstRoomList(benchmark::State& state) {
    Read(state, WorstList(kLongestNames));
    state.SetLabel("target about an ordinary list's time");
}
BENCHMARK(ReadWorstRoomList)->Unit(benchmark::kMillisecond);

}  // namespace
