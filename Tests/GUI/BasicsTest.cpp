/*
 * Checks rectangle, clock and log helpers against fixed results, then the reading of attribute
 * text into typed values. The attribute cases go through Read, which packs the returned flag and
 * the resulting value into a pair. Found and Refused build the expected pair, so a single
 * comparison covers both halves. A refused text must leave the fallback behind.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Library/GUI/Basics/TickCount.h"
#include "Library/GUI/Basics/WriteLog.h"
#include "Library/GUI/Resources/CPXML.h"
#include "Support/TestScene.h"

namespace {

// The answer, and the value that was left.
template <class T>
std::pair<bool, T> Read(const char* text, T fallback) {
    T value{};
    const BOOL present = CPXML().Attribute(text, value, fallback);
    return {present, value};
}

template <class T>
std::pair<bool, T> Found(T value) {
    return {true, value};
}

template <class T>
std::pair<bool, T> Refused(T fallback) {
    return {false, fallback};
}

TEST(Rectangles, IntersectWhenTheyTouchButNotWhenOneIsEmpty) {
    const RECT square{0, 0, 10, 10}, touching{10, 0, 20, 10}, apart{11, 0, 20, 10}, line{3, 4, 3, 9};
    RECT overlap;
    EXPECT_TRUE(IntersectRect(&overlap, &square, &touching));
    EXPECT_FALSE(IntersectRect(&overlap, &square, &apart));
    EXPECT_FALSE(IntersectRect(&overlap, &square, &line));
    // The two failed calls left overlap alone: it still holds the result of the first, the shared
    // edge at x = 10 with zero width.
    EXPECT_EQ(overlap, (RECT{10, 0, 10, 10}));

    // Right 5 is less than left 10, a negative width, yet this does not count as empty.
    const RECT insideOut{10, 10, 5, 20};
    EXPECT_FALSE(IsRectEmpty(&insideOut));
    EXPECT_TRUE(EqualRect(nullptr, nullptr));
    EXPECT_FALSE(EqualRect(&square, nullptr));
}

TEST(TickCount, FollowsTheClockWhileTheProcessIsIdle) {
    support::TestClock clock;
    const DWORD before = GetTickCount();
    clock.Advance(std::chrono::seconds(3));
    EXPECT_EQ(GetTickCount() - before, 3000U);
}

TEST(WriteLog, CutsALongLineAtACharacterAndSendsItToThePlatform) {
    support::TestApp app;
    // 1022 bytes and a three-byte UTF-8 character make 1025, more than the line may hold, so the
    // whole character goes and not just a part of it.
    const std::string start(1022, 'a');
    EXPECT_EQ(WriteLog(0, "%s地主", start.c_str()), start);
    EXPECT_TRUE(app.log.Contains(start));
}

TEST(Attributes, OnlyFourTextsAreFalse) {
    for (const char* text : {"FALSE", "F", "0", "否"}) EXPECT_EQ(Read(text, TRUE), Found(FALSE)) << text;
    // Empty text is present and true here, whereas a DWORD refuses it below.
    for (const char* text : {"false", "00", " 0", "", "F|0"}) EXPECT_EQ(Read(text, FALSE), Found(TRUE)) << text;
}

TEST(Attributes, NumbersAreReadLeniently) {
    // A 7 means that the fallback was used and still reported as present, as for zz. The prefix
    // must be a small 0x: 0X1F stops after the zero. A leading zero does not mean octal. Nine hex
    // digits keep their low 32 bits, while 2^64 overflows 64 bits and yields all ones.
    const std::pair<const char*, DWORD> masks[] = {{"0x1f", 31},
                                                   {"0X1F", 0},
                                                   {"zz", 7},
                                                   {"-1", 0xFFFFFFFF},
                                                   {"0xFFC0C0C0", 0xFFC0C0C0},
                                                   {"010", 10},
                                                   {"0x", 7},
                                                   {"0xZZ", 7},
                                                   {"0x-5", 7},
                                                   {"0x0x5", 0},
                                                   {"0x123456789", 0x23456789},
                                                   {"0x10000000000000000", 0xFFFFFFFF}};
    for (const auto& [text, value] : masks) EXPECT_EQ(Read<DWORD>(text, 7), Found(value)) << text;
    EXPECT_EQ(Read<DWORD>("", 7), Refused<DWORD>(7));
    EXPECT_EQ(Read<BYTE>("300", 0), Found<BYTE>(44));
    EXPECT_EQ(Read<LONG>(" -12px", 0), Found(-12));
    EXPECT_EQ(Read("", 'q'), Found('q'));

    // A missing number becomes 0 and not the 1 of the fallback; a third one is ignored.
    const std::pair<const char*, POINT> points[] = {
        {"10px, -7", {10, -7}}, {"3,4,5", {3, 4}}, {"8", {8, 0}}, {",9", {0, 9}}};
    for (const auto& [text, value] : points) EXPECT_EQ(Read(text, POINT{1, 1}), Found(value)) << text;
}

TEST(Attributes, AlignmentWordsMatchExactly) {
    EXPECT_EQ(Read("CENTER", VER_ALIGN::TOP_TOP), Found(VER_ALIGN::CENTER_TOP));
    EXPECT_EQ(Read("居中", VER_ALIGN::TOP_TOP), Found(VER_ALIGN::CENTER_CENTER));
    EXPECT_EQ(Read("RX", HOR_ALIGN::LEFT_LEFT), Found(HOR_ALIGN::RIGHT_RIGHT));
    EXPECT_EQ(Read("TOP", TextLayout::Right), Found(TextLayout::Left));
    EXPECT_EQ(Read("1", TextLayout::Left), Found(TextLayout::Right));
    // Case matters, and TOP, which TextLayout accepts above, is refused for a horizontal
    // alignment.
    for (const char* text : {"center", "", "TOP", "LEFT_"}) {
        EXPECT_EQ(Read(text, HOR_ALIGN::LEFT_RIGHT), Refused(HOR_ALIGN::LEFT_RIGHT)) << text;
    }
}

TEST(Attributes, AMissingOneGivesTheDefault) {
    TiXmlElement element("button");
    element.SetAttribute("size", "4,5");
    const CPXML reader;
    SIZE size;
    EXPECT_TRUE(reader.GetAttribute(&element, "size", size, {}));
    EXPECT_EQ(size, (SIZE{4, 5}));
    EXPECT_FALSE(reader.GetAttribute(&element, "Size", size, {1, 2}));
    EXPECT_EQ(size, (SIZE{1, 2}));
    EXPECT_FALSE(reader.GetAttribute(nullptr, "size", size, {}));
}

}  // namespace
