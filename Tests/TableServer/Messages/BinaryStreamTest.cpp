/*
 * Pins the byte layout of the binary streams and what they do at the edges of their buffer. Over
 * attaches a reader or writer to a string, Failure turns a thrown biosexception into its code, and
 * the tests compare the bytes, the codes and the position that length() reports afterwards.
 */
#include <gtest/gtest.h>

#include "TableServer/Messages/Bytes.h"
#include "TableServer/Stream/BinaryStream.h"

namespace {

// The stream works directly on the string's memory, so the string has to outlive it and must not
// be resized meanwhile. A writer cannot grow it either: tests size the buffer beforehand.
template <class Stream>
Stream Over(std::string& buffer, bool bigEndian = false) {
    Stream stream(bigEndian);
    stream.attach(buffer.data(), static_cast<long>(buffer.size()));
    return stream;
}

// The code of the stream's exception, or 0.
int Failure(auto&& action) {
    try {
        // Exceptions of other types pass through and fail the test.
        action();
    } catch (const biosexception& failure) {
        return failure.code;
    }
    return 0;
}

// A `long` is four bytes on the wire although it is eight here; only `long long` takes eight.
TEST(BinaryStream, IntegersTakeTheirWireWidthInEitherByteOrder) {
    const std::pair<bool, std::string> orders[] = {
        {false, Bytes({1, 0xFE, 0xFF, 4, 3, 2, 1, 0xFD, 0xFF, 0xFF, 0xFF, 0xD, 0xC, 0xB, 0xA, 8, 7, 6, 5, 4, 3, 2, 1})},
        {true, Bytes({1, 0xFF, 0xFE, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFD, 0xA, 0xB, 0xC, 0xD, 1, 2, 3, 4, 5, 6, 7, 8})},
    };
    const std::tuple<bool, std::int16_t, std::uint32_t, long, unsigned long, long long> sent{
        true, -2, 0x01020304, -3, 0x0A0B0C0D, 0x0102030405060708};
    for (const auto& [bigEndian, expected] : orders) {
        std::string buffer(expected.size(), '\0');
        auto out = Over<bostream>(buffer, bigEndian);
        // The fold writes the values from left to right: 1 + 2 + 4 + 4 + 4 + 8 = 23 bytes, exactly
        // the size of the buffer.
        std::apply([&](auto... values) { (out << ... << values); }, sent);
        EXPECT_EQ(buffer, expected);

        auto in = Over<bistream>(buffer, bigEndian);
        std::remove_const_t<decltype(sent)> received;
        std::apply([&](auto&... values) { (in >> ... >> values); }, received);
        EXPECT_EQ(received, sent);
    }
}

TEST(BinaryStream, TextPrefixWidensWithTheLength) {
    // 0xFF announces a two-byte length and 0xFFFF in that place a four-byte one. Hence 255 no
    // longer fits the single byte, and 65534 already takes the widest form although two bytes
    // could hold it.
    const std::pair<std::size_t, std::string> cases[] = {
        {0, Bytes({0})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0})},
    };
    for (const auto& [length, prefix] : cases) {
        const std::string text(length, 'x');
        std::string buffer(prefix.size() + length, '?');
        // The buffer has room for the prefix and the characters but not for a terminator, so none
        // may be written.
        Over<bostream>(buffer) << text.c_str();
        EXPECT_TRUE(buffer == prefix + text) << length;

        std::string received(length, '?');
        Over<bistream>(buffer) >> received.data();
        EXPECT_TRUE(received == text) << length;
    }
}

TEST(BinaryStream, BoundedTextThatDoesNotFitStepsBackOverItsLastLengthField) {
    // The same length of 4 in its three widths; the position is where its last field starts,
    // behind the markers.
    const std::pair<std::string, long> cases[] = {
        {Bytes({4}), 0}, {Bytes({0xFF, 4, 0}), 1}, {Bytes({0xFF, 0xFE, 0xFF, 4, 0, 0, 0}), 3}};
    for (const auto& [prefix, position] : cases) {
        std::string buffer = prefix + "abcd";
        char field[5] = {'?', '?', '?', '?', '?'};
        auto in = Over<bistream>(buffer);
        // Four characters need five bytes with their terminator, so a field of 4 is one too small.
        EXPECT_THROW(in.readcstring(field, 4), zqproexception);
        EXPECT_EQ(in.length(), position);
        EXPECT_THROW(in.readcstring(field, 0), zqproexception);

        Over<bistream>(buffer).readcstring(field, 5);
        EXPECT_STREQ(field, "abcd");
    }
}

TEST(BinaryStream, RunningOutOfBytesThrowsAndMovesNothing) {
    std::string buffer = "a";
    auto in = Over<bistream>(buffer);
    std::uint16_t word = 7;
    char byte = 0;
    EXPECT_EQ(Failure([&] { in >> word; }), 2);
    EXPECT_EQ(Failure([&] { in.read(&byte, 0x80000000); }), 1);
    // This read succeeds because the two failures before it did not use up the single byte.
    EXPECT_EQ(Failure([&] { in >> byte; }), 0);
    EXPECT_EQ(Failure([&] { in >> byte; }), 1);
    EXPECT_EQ(word, 7);

    auto out = Over<bostream>(buffer);
    EXPECT_EQ(Failure([&] { out << word; }), 2);
    EXPECT_EQ(out.length(), 0);
    EXPECT_EQ(buffer, "a");
}

TEST(BinaryStream, SeekOutsideTheBufferThrowsAndLeavesNothingToRead) {
    std::string buffer = "abc";
    auto in = Over<bistream>(buffer);
    char byte = 0;
    in.seekg(0, bios::end);
    in.seekg(-2, bios::cur);
    in >> byte;
    EXPECT_EQ(byte, 'b');
    for (const long outside : {-1, 4}) {
        // The failed seek still moves the position, unlike a failed read, so the stream stays
        // unreadable until another seek. Position 3, the very end, is allowed.
        EXPECT_EQ(Failure([&] { in.seekg(outside, bios::beg); }), 1);
        EXPECT_EQ(in.length(), outside);
        EXPECT_EQ(Failure([&] { in >> byte; }), 1);
    }
    EXPECT_EQ(Failure([&] { Over<bostream>(buffer).seekp(1, bios::end); }), 2);
}

}  // namespace
