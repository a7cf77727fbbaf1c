// Reading the room list, with the Java part running to turn the captions from the Chinese charset: the worst lists
// that the guards let through beside an ordinary one. Each shape aims where the guards and what they guard could
// disagree: as many attributes in each element as may be, deep nesting, rooms without attributes, short Chinese
// captions and long ones. Each is as large as the bounds let it be, and is judged per byte.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "Lobby/Data/RoomList.h"
#include "Support/TestJava.h"

namespace {

constexpr int kMostAttributesOfAnElement = RoomList::kMostAttributesOfAnElement;
constexpr int kMostAttributes = RoomList::kMostAttributes;
constexpr std::size_t kLargestList = RoomList::kLargestList;
// Those that the head and the tail of every list below hold.
constexpr int kHeadAttributes = 5;
constexpr int kHeadTags = 5;
// The most rooms of an attribute each.
constexpr int kMostRooms = std::min(kMostAttributes - kHeadAttributes, RoomList::kMostTags - kHeadTags);
// Seven to a room.
constexpr int kRooms = (kMostAttributes - kHeadAttributes) / 7;
// The longest names that keep the worst list within the download.
constexpr std::size_t kLongestNames = 32;
// A Chinese character in the list's charset.
constexpr std::string_view kChinese = "\xD0\xC2";

constexpr std::string_view kHead =
    "<?xml version='1.0' encoding='GBK'?><games><game keyword='ddz' treeid='33' nodeid='3070'>";
constexpr std::string_view kTail = "</game></games>";

support::TestJava& Java() {
    static support::TestJava java;
    return java;
}

std::string Room(int id) {
    const std::string number = std::to_string(id);
    return "<room playtype='1' ip='10.0.0." + std::to_string(id % 250) + "' port='" + std::to_string(40000 + id) +
           "' id='" + number + "' caption='\xD0\xC2\xCA\xD6\xB3\xA1" + number + "' maxplayers='300' config=''/>";
}

std::string List(const std::string& rooms) {
    return std::string(kHead) + rooms + std::string(kTail);
}

// Adds rooms without attributes, each still a room to convert, up to the most tags that a list may hold.
std::string WithBareRooms(std::string rooms, int tags) {
    for (; tags < RoomList::kMostTags - kHeadTags; ++tags) rooms += "<r/>";
    return rooms;
}

std::string OrdinaryList() {
    std::string rooms;
    for (int id = 0; id < kRooms; ++id) rooms += Room(id);
    return List(rooms);
}

// The parser compares each attribute with every one before it in its element, so this list puts as many into each
// element as it may, with names that differ only at their ends.
std::string ManyAttributes() {
    const std::string prefix(kLongestNames, 'n');
    std::string rooms;
    for (int element = 0; element < (kMostAttributes - kHeadAttributes) / kMostAttributesOfAnElement; ++element) {
        rooms += "<room";
        for (int n = 0; n < kMostAttributesOfAnElement; ++n) rooms += " " + prefix + std::to_string(n) + "='1'";
        rooms += "/>";
    }
    return List(rooms);
}

// As deep as the guard lets a list nest, around as many empty elements as it may hold.
std::string DeepNesting() {
    // Beneath the list and the game, and above the empty elements.
    const int levels = RoomList::kDeepestNesting - 3;
    std::string open, close;
    for (int level = 0; level < levels; ++level) {
        open += "<a>";
        close += "</a>";
    }
    return List(WithBareRooms(open, 2 * levels) + close);
}

std::string BareRooms() {
    return List(WithBareRooms({}, 0));
}

// As many rooms and attributes as a list may hold, in as few bytes.
std::string RoomsOfOneAttribute() {
    std::string rooms;
    for (int room = 0; room < kMostRooms; ++room) rooms += "<r a='1'/>";
    return List(WithBareRooms(rooms, kMostRooms));
}

// A conversion for every attribute that the list may hold, each caption a single Chinese character.
std::string ShortChineseCaptions() {
    std::string rooms;
    for (int room = 0; room < kMostRooms; ++room) rooms += "<r caption='" + std::string(kChinese) + "'/>";
    return List(WithBareRooms(rooms, kMostRooms));
}

// Captions far longer than a room's name may be, which the conversion cuts, filling the download.
std::string LongCaptions() {
    constexpr std::size_t kCaption = 4096;
    std::string caption;
    while (caption.size() < kCaption) caption += kChinese;
    const std::string room = "<r caption='" + caption + "'/>";
    std::string rooms;
    while (kHead.size() + rooms.size() + room.size() + kTail.size() <= kLargestList) rooms += room;
    return List(rooms);
}

void Read(benchmark::State& state, const std::string& xml) {
    Java();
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
    state.SetLabel("target 20 ms, the measure of the others");
}
BENCHMARK(ReadOrdinaryRoomList)->Unit(benchmark::kMillisecond);

void ReadRoomList(benchmark::State& state, std::string (*shape)()) {
    Read(state, shape());
    state.SetLabel("target 1.5 times an ordinary list per byte");
}
BENCHMARK_CAPTURE(ReadRoomList, ManyAttributes, ManyAttributes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, DeepNesting, DeepNesting)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, BareRooms, BareRooms)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, RoomsOfOneAttribute, RoomsOfOneAttribute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, ShortChineseCaptions, ShortChineseCaptions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, LongCaptions, LongCaptions)->Unit(benchmark::kMillisecond);

}  // namespace
