// Reading the room list, with the Java part running to turn the texts from the Chinese charset: the slowest lists that
// the guards let through beside an ordinary list of the largest size. Each shape spends as much of the list's bounds
// as it may on what costs the reader most: elements, attributes, texts and other nodes, each in as few bytes as the
// parser takes them, values that must go through Java, deep nesting, long captions, and the rooms of many games; our
// game holds the most rooms it may, and other games the rest. Each counts how many times an ordinary list, read in
// turn with it, its read takes. Beside them, the login's last frame with an ordinary list of the largest size.
#include <benchmark/benchmark.h>
#include <time.h>
#include <zlib.h>

#include <optional>
#include <string>

#include "Lobby/Clients/RoomListDownload.h"
#include "Lobby/Data/GameDataCache.h"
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
// Where the rooms beyond the most that our game may list go.
constexpr std::string_view kOtherGame = "</game><game keyword='other' treeid='34' nodeid='3071'>";

support::TestJava& Java() {
    static support::TestJava java;
    return java;
}

const platform::XmlLimits kLimits = {.comparisonsOfACount = RoomList::kComparisonsOfACount};

platform::XmlShape Shape(std::string_view xml) {
    return platform::MeasureXml(xml, platform::XmlBytes::Legacy);
}

std::string Room(int id) {
    const std::string number = std::to_string(id);
    return "<room playtype='1' ip='10.0.0." + std::to_string(id % 250) + "' port='" + std::to_string(40000 + id) +
           "' id='" + number + "' caption='\xD0\xC2\xCA\xD6\xB3\xA1" + number + "' maxplayers='300' config=''/>";
}

// Our game with the most rooms, and another with as many as the size leaves.
std::string OrdinaryList() {
    std::string xml(kHead);
    for (int id = 0;; ++id) {
        const std::string room = (id == RoomList::kMostRooms ? std::string(kOtherGame) : "") + Room(id);
        if (xml.size() + room.size() + kTail.size() > kLargestList) break;
        xml += room;
    }
    return xml + std::string(kTail);
}

// As many of `unit`, which holds `roomsOfAUnit` rooms, as the list's bounds let it hold inside our game, and once our
// game holds the most rooms, of `beyond` inside another.
std::string Densest(std::string_view unit, std::size_t roomsOfAUnit = 1, std::string_view beyond = {}) {
    const std::string ours(unit), others(beyond.empty() ? unit : beyond),
        firstOfOthers = std::string(kOtherGame) + others;
    const platform::XmlShape without = Shape(std::string(kHead) + std::string(kTail));
    // What each adds to a list.
    const auto added = [&](const std::string& next) {
        const platform::XmlShape with = Shape(std::string(kHead) + next + std::string(kTail));
        return platform::XmlShape{.elements = with.elements - without.elements,
                                  .counts = with.counts - without.counts,
                                  .comparisons = with.comparisons - without.comparisons};
    };
    const platform::XmlShape ofOurs = added(ours), ofOthers = added(others), ofFirstOfOthers = added(firstOfOthers);

    std::string xml(kHead);
    platform::XmlShape shape = without;
    std::size_t rooms = 0;
    bool inOthers = false;
    for (;;) {
        const bool toOthers = inOthers || rooms + roomsOfAUnit > static_cast<std::size_t>(RoomList::kMostRooms);
        const std::string& next = !toOthers ? ours : inOthers ? others : firstOfOthers;
        const platform::XmlShape& more = !toOthers ? ofOurs : inOthers ? ofOthers : ofFirstOfOthers;
        platform::XmlShape longer = shape;
        longer.elements += more.elements;
        longer.counts += more.counts;
        longer.comparisons += more.comparisons;
        if (xml.size() + next.size() + kTail.size() > kLargestList || longer.elements > RoomList::kMostElements ||
            platform::ChargedCounts(longer, kLimits) > RoomList::kMostCounts) {
            break;
        }
        xml += next;
        shape = longer;
        inOthers = toOthers;
        if (!toOthers) rooms += roomsOfAUnit;
    }
    return xml + std::string(kTail);
}

// As many attributes as an element may carry, with names of one or two letters, or of `length` letters that differ
// only at their ends.
std::string MostAttributes(std::string_view value, std::size_t length = 1) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int kOneLetter = static_cast<int>(kLetters.size());
    const auto letter = [&](int at) { return kLetters[static_cast<std::size_t>(at % kOneLetter)]; };
    std::string room = "<r";
    for (int n = 0; n < RoomList::kMostAttributesOfAnElement; ++n) {
        const std::string end =
            n < kOneLetter ? std::string(1, letter(n)) : std::string{letter(n / kOneLetter), letter(n)};
        room += " " + std::string(length > end.size() ? length - end.size() : 0, 'n') + end + "=" + std::string(value);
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
    state.counters["counts"] = static_cast<double>(platform::ChargedCounts(Shape(xml), kLimits));
    if (besideAnOrdinary) state.counters["timesTheOrdinary"] = spent / ordinary;
}

void ReadOrdinaryRoomList(benchmark::State& state) {
    Read(state, OrdinaryList(), false);
    state.SetLabel("the measure of the others");
}
BENCHMARK(ReadOrdinaryRoomList)->Unit(benchmark::kMillisecond);

// Each list is read a few times, beside as many ordinary ones, so that one slow turn of either sways the figure little.
constexpr int kTurns = 3;

void ReadRoomList(benchmark::State& state, const std::string& xml) {
    Read(state, xml, true);
    state.SetLabel("3 times an ordinary list");
}
// Each attribute as short as the parser takes it.
BENCHMARK_CAPTURE(ReadRoomList, ManyAttributes, Densest(MostAttributes("1")))
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
// Each value a Chinese character, which only Java converts.
BENCHMARK_CAPTURE(ReadRoomList, ManyChineseValues, Densest(MostAttributes(kChinese)))
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
// The parser compares each attribute with every one before it in its element.
BENCHMARK_CAPTURE(ReadRoomList, LongAlikeNames, Densest(MostAttributes("1", 64)))
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
// As many rooms as a list may hold, with the attributes that are left to each.
BENCHMARK_CAPTURE(ReadRoomList, ManyRooms, Densest("<r a=1 b=1 c=1 d=1/>"))
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, ManyRoomsOfChineseValues,
                  Densest("<r caption=" + std::string(kChinese) + " a=" + std::string(kChinese) +
                          " b=" + std::string(kChinese) + " c=" + std::string(kChinese) + "/>"))
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, BareRooms, Densest("<r/>"))->Iterations(kTurns)->Unit(benchmark::kMillisecond);
// Each text between the rooms is a node of its own.
BENCHMARK_CAPTURE(ReadRoomList, RoomsBetweenTexts, Densest("<r a=1/>x"))
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, OtherNodes, Densest("<!>x", 0))->Iterations(kTurns)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadRoomList, ShortChineseCaptions, Densest("<r caption=" + std::string(kChinese) + "/>"))
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
// Captions far longer than a room's name may be, which the conversion cuts.
BENCHMARK_CAPTURE(ReadRoomList, LongCaptions, Densest("<r caption='" + std::string(4096, '\xD0') + "'/>"))
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
// References that the parser decodes.
BENCHMARK_CAPTURE(ReadRoomList, References, Densest(MostAttributes("'&#20013;&amp;'")))
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
// As deep as the guard lets a list nest.
BENCHMARK_CAPTURE(ReadRoomList, DeepNesting, Densest("<a>" + MostAttributes("1") + "</a>"))
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
// The rooms of every game with our keyword are ours.
BENCHMARK_CAPTURE(ReadRoomList, ManyGames,
                  Densest(MostAttributes("1") + "</game><game keyword='ddz'>", 1,
                          MostAttributes("1") + "</game><game keyword='other'>"))
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);

std::string Packed(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    packed.resize(size);
    return packed;
}

// The frame in which the last piece of the list arrives unpacks it and reads it into the lobby's cache.
void LoginWithTheLargestList(benchmark::State& state) {
    Java();
    const std::string xml = OrdinaryList(), packed = Packed(xml);
    GameDataCache& cache = *GameDataCache::sharedCache();
    cache.set_keyword("ddz");
    for (auto _ : state) {
        const auto text = RoomListDownload::Inflate(packed);
        if (!text || !cache.setRoomList(text->data(), text->size(), "GBK")) {
            return state.SkipWithError("the list was refused");
        }
    }
    state.counters["kilobytes"] = static_cast<double>(xml.size()) / 1024;
    state.counters["packedKilobytes"] = static_cast<double>(packed.size()) / 1024;
    state.counters["rooms"] = static_cast<double>(cache.Rooms().names.size());
    state.SetLabel("the login's last frame");
}
BENCHMARK(LoginWithTheLargestList)->Unit(benchmark::kMillisecond);

}  // namespace
