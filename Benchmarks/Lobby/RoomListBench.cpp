// Reading the room list, with the Java part running to turn the texts from the Chinese charset: the slowest lists that
// the guards let through beside an ordinary list of the largest size. Each shape spends as much of the list's bounds
// as it may on what costs the reader most: elements, attributes, texts and other nodes, each in as few bytes as the
// parser takes them, values that must go through Java, deep nesting, long captions, and the rooms of many games. Each
// counts how many times an ordinary list, read in turn with it, its read takes.
#include <benchmark/benchmark.h>
#include <time.h>

#include <optional>
#include <string>

#include "Lobby/Data/RoomList.h"
#include "Platform/XmlNesting.h"
#include "Support/TestJava.h"

namespace {

constexpr std::size_t kLargestList = RoomList::kLargestList;
// A Chinese character in the list's charset.
constexpr std::string_view kChinese = "\xD0\xC2";

constexpr std::string_view kHead =
    "<?xml version='1.0' encoding='GBK'?><games><game keyword='ddz' treeid='33' nodeid='3070'>";
constexpr std::string_view kTail = "</game></games>";

support::TestJava& Java() {
    static support::TestJava java;
    return java;
}

platform::XmlShape Shape(std::string_view xml) {
    return platform::MeasureXml(xml, platform::XmlBytes::Legacy);
}

std::string Room(int id) {
    const std::string number = std::to_string(id);
    return "<room playtype='1' ip='10.0.0." + std::to_string(id % 250) + "' port='" + std::to_string(40000 + id) +
           "' id='" + number + "' caption='\xD0\xC2\xCA\xD6\xB3\xA1" + number + "' maxplayers='300' config=''/>";
}

std::string OrdinaryList() {
    std::string xml(kHead);
    for (int id = 0;; ++id) {
        const std::string room = Room(id);
        if (xml.size() + room.size() + kTail.size() > kLargestList) break;
        xml += room;
    }
    return xml + std::string(kTail);
}

// As many of `unit` as the list's bounds let it hold between `open` and `close`, inside our game.
std::string Densest(std::string_view unit, std::string_view open = {}, std::string_view close = {}) {
    // What the unit adds to a list.
    const std::string empty = std::string(kHead) + std::string(kTail);
    const platform::XmlShape without = Shape(empty),
                             with = Shape(std::string(kHead) + std::string(unit) + std::string(kTail));
    const std::size_t elements = with.elements - without.elements, counts = with.counts - without.counts;
    std::string xml = std::string(kHead) + std::string(open);
    const std::string end = std::string(close) + std::string(kTail);
    platform::XmlShape shape = Shape(xml + end);
    while (xml.size() + unit.size() + end.size() <= kLargestList &&
           shape.elements + elements <= RoomList::kMostElements && shape.counts + counts <= RoomList::kMostCounts) {
        xml += unit;
        shape.elements += elements;
        shape.counts += counts;
    }
    return xml + end;
}

// Sixteen attributes, with names of `length` letters that differ only at their ends.
std::string SixteenAttributes(std::string_view value, std::size_t length = 1) {
    std::string room = "<r";
    for (int n = 0; n < RoomList::kMostAttributesOfAnElement; ++n) {
        room += " " + std::string(length - 1, 'n') + static_cast<char>('a' + n) + "=" + std::string(value);
    }
    return room + "/>";
}

// The time this thread has run, which other work on the machine does not lengthen.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Milliseconds of this thread that a read of `xml` takes, list and all; nothing when the list is refused.
std::optional<double> TimedRead(const std::string& xml, std::size_t& rooms) {
    const double start = ThreadMilliseconds();
    {
        const auto list = RoomList::Parse(xml, "ddz");
        if (!list || !list->hasGame) return std::nullopt;
        rooms = list->names.size();
        benchmark::DoNotOptimize(list);
    }
    return ThreadMilliseconds() - start;
}

// Reads `xml` in each iteration and, out of the time that is measured, an ordinary list beside it: the two alternate,
// so that whatever else runs on the machine slows both alike.
void Read(benchmark::State& state, const std::string& xml, bool besideAnOrdinary) {
    Java();
    static const std::string kOrdinary = OrdinaryList();
    std::size_t rooms = 0;
    double spent = 0, ordinary = 0;
    for (auto _ : state) {
        const auto read = TimedRead(xml, rooms);
        if (!read) return state.SkipWithError("the list was refused");
        spent += *read;
        if (!besideAnOrdinary) continue;
        state.PauseTiming();
        std::size_t ordinaryRooms = 0;
        ordinary += TimedRead(kOrdinary, ordinaryRooms).value_or(0);
        state.ResumeTiming();
    }
    state.counters["kilobytes"] = static_cast<double>(xml.size()) / 1024;
    state.counters["rooms"] = static_cast<double>(rooms);
    state.counters["counts"] = static_cast<double>(Shape(xml).counts);
    if (besideAnOrdinary) state.counters["timesTheOrdinary"] = spent / ordinary;
}

void ReadOrdinaryRoomList(benchmark::State& state) {
    Read(state, OrdinaryList(), false);
    state.SetLabel("the measure of the others");
}
BENCHMARK(ReadOrdinaryRoomList)->Unit(benchmark::kMillisecond);

void ReadRoomList(benchmark::State& state, const std::string& xml) {
    Read(state, xml, true);
    state.SetLabel("3 times an ordinary list");
}
// Each attribute as short as the parser takes it.
BENCHMARK_CAPTURE(ReadRoomList, ManyAttributes, Densest(SixteenAttributes("1")))->Unit(benchmark::kMillisecond);
// Each value a Chinese character, which only Java converts.
BENCHMARK_CAPTURE(ReadRoomList, ManyChineseValues, Densest(SixteenAttributes(kChinese)))->Unit(benchmark::kMillisecond);
// The parser compares each attribute with every one before it in its element.
BENCHMARK_CAPTURE(ReadRoomList, LongAlikeNames, Densest(SixteenAttributes("1", 64)))->Unit(benchmark::kMillisecond);
// As many rooms as a list may hold, with the attributes that are left to each.
BENCHMARK_CAPTURE(ReadRoomList, ManyRooms, Densest("<r a=1 b=1 c=1 d=1/>"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, ManyRoomsOfChineseValues,
                  Densest("<r caption=" + std::string(kChinese) + " a=" + std::string(kChinese) +
                          " b=" + std::string(kChinese) + " c=" + std::string(kChinese) + "/>"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, BareRooms, Densest("<r/>"))->Unit(benchmark::kMillisecond);
// Each text between the rooms is a node of its own.
BENCHMARK_CAPTURE(ReadRoomList, RoomsBetweenTexts, Densest("<r a=1/>x"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, OtherNodes, Densest("<!>x"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, ShortChineseCaptions, Densest("<r caption=" + std::string(kChinese) + "/>"))
    ->Unit(benchmark::kMillisecond);
// Captions far longer than a room's name may be, which the conversion cuts.
BENCHMARK_CAPTURE(ReadRoomList, LongCaptions, Densest("<r caption='" + std::string(4096, '\xD0') + "'/>"))
    ->Unit(benchmark::kMillisecond);
// References that the parser decodes.
BENCHMARK_CAPTURE(ReadRoomList, References, Densest(SixteenAttributes("'&#20013;&amp;'")))
    ->Unit(benchmark::kMillisecond);
// As deep as the guard lets a list nest.
BENCHMARK_CAPTURE(ReadRoomList, DeepNesting, Densest("<a>" + SixteenAttributes("1") + "</a>"))
    ->Unit(benchmark::kMillisecond);
// The rooms of every game with our keyword are ours.
BENCHMARK_CAPTURE(ReadRoomList, ManyGames, Densest(SixteenAttributes("1") + "</game><game keyword='ddz'>"))
    ->Unit(benchmark::kMillisecond);

}  // namespace
