// Reading the room list, with the Java part running to turn the captions from the Chinese charset: the worst lists
// that the guards let through beside an ordinary one. Each shape aims where the guards and what they guard could
// disagree: as many attributes in each element as may be, deep nesting, rooms without attributes or between texts,
// short Chinese captions and long ones. Each is as dense and as large as the bounds let it be, and is judged per byte.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "Lobby/Data/RoomList.h"
#include "Support/TestJava.h"

namespace {

constexpr int kMostAttributesOfAnElement = RoomList::kMostAttributesOfAnElement;
constexpr int kMostAttributes = RoomList::kMostAttributes;
constexpr std::size_t kLargestList = RoomList::kLargestList;
constexpr std::size_t kBytesOfACount = RoomList::kBytesOfACount;
// Those that the head and the tail of every list below hold.
constexpr int kHeadAttributes = 5;
constexpr int kHeadTags = 5;
// Seven to a room.
constexpr int kRooms = (kMostAttributes - kHeadAttributes) / 7;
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

int Count(std::string_view text, char c) {
    return static_cast<int>(std::ranges::count(text, c));
}

// `open` and `close` around as many of `filler` as the tags, twice, and the attributes that they hold must pay for.
std::string Densest(std::string_view open, char filler, std::string_view close) {
    std::string unit(open);
    const std::size_t bytes = kBytesOfACount * (2 * Count(open, '<') + Count(open, '=') + 2 * Count(close, '<'));
    unit.append(bytes - std::min(bytes, open.size() + close.size()), filler);
    return unit + std::string(close);
}

// As many of `unit` as the bounds let a list hold beside `head` and `tail`.
std::string Repeated(std::string_view unit, std::string_view head = {}, std::string_view tail = {}) {
    std::string rooms(head);
    int tags = kHeadTags + Count(head, '<') + Count(tail, '<');
    int attributes = kHeadAttributes + Count(head, '=') + Count(tail, '=');
    while (tags + Count(unit, '<') <= RoomList::kMostTags && attributes + Count(unit, '=') <= kMostAttributes &&
           kHead.size() + rooms.size() + unit.size() + tail.size() + kTail.size() <= kLargestList) {
        rooms += unit;
        tags += Count(unit, '<');
        attributes += Count(unit, '=');
    }
    return List(rooms + std::string(tail));
}

std::string OrdinaryList() {
    std::string rooms;
    for (int id = 0; id < kRooms; ++id) rooms += Room(id);
    return List(rooms);
}

// The parser compares each attribute with every one before it in its element, so this list puts as many into each
// element as it may, with names that differ only at their ends, as long as the attributes' bytes allow.
std::string ManyAttributes() {
    const std::string prefix(kBytesOfACount - std::min<std::size_t>(kBytesOfACount, 7), 'n');
    std::string room = "<room";
    for (int n = 0; n < kMostAttributesOfAnElement; ++n) room += " " + prefix + std::to_string(10 + n) + "='1'";
    return Repeated(Densest(room, ' ', "/>"));
}

// As deep as the guard lets a list nest, around as many empty elements as it may hold.
std::string DeepNesting() {
    // Beneath the list and the game, and above the empty elements.
    const int levels = RoomList::kDeepestNesting - 3;
    std::string open, close;
    for (int level = 0; level < levels; ++level) {
        open += Densest("<a", ' ', ">");
        close += "</a>";
    }
    return Repeated(Densest("<r", ' ', "/>"), open, close);
}

std::string BareRooms() {
    return Repeated(Densest("<r", ' ', "/>"));
}

// Each text between the rooms is a node of its own, without a tag.
std::string RoomsBetweenTexts() {
    return Repeated(Densest("<r/>", 'x', ""));
}

std::string RoomsOfOneAttribute() {
    return Repeated(Densest("<r a='1'", ' ', "/>"));
}

// A conversion for every attribute that the list may hold, each caption a single Chinese character.
std::string ShortChineseCaptions() {
    return Repeated(Densest("<r caption='" + std::string(kChinese) + "'", ' ', "/>"));
}

// Captions far longer than a room's name may be, which the conversion cuts, filling the download.
std::string LongCaptions() {
    constexpr std::size_t kCaption = 4096;
    std::string caption;
    while (caption.size() < kCaption) caption += kChinese;
    return Repeated("<r caption='" + caption + "'/>");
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
BENCHMARK_CAPTURE(ReadRoomList, RoomsBetweenTexts, RoomsBetweenTexts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, RoomsOfOneAttribute, RoomsOfOneAttribute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, ShortChineseCaptions, ShortChineseCaptions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, LongCaptions, LongCaptions)->Unit(benchmark::kMillisecond);

}  // namespace
