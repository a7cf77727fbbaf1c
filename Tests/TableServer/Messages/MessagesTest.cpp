/*
 * Pins the wire form of the message records against bytes written out by hand. ExpectWire encodes
 * a record, compares the bytes, decodes them again and compares the memory of both records. The
 * later tests cover packets that are too short, counts that exceed their field, and records whose
 * contents do not fit.
 */
#include <gtest/gtest.h>

#include "Platform/Text.h"
#include "TableServer/Messages/Bytes.h"
#include "TableServer/Messages/CardMessages.h"
#include "TableServer/Messages/FrameworkMessages.h"
#include "TableServer/Messages/GameMessages.h"

namespace {

using Cards = std::vector<wire::U8>;

// Records have no padding, so two are equal when their memory is.
template <class Record>
void ExpectWire(const Record& record, const std::string& expected) {
    SCOPED_TRACE(Record::kId);
    EXPECT_EQ(wire::Encode(record).bytes(), expected);
    // Decoding has to ignore whatever follows the record, so that a longer packet can still be
    // read.
    const auto decoded = wire::Decode<Record>(expected + "extra bytes");
    ASSERT_TRUE(decoded);
    using Memory = std::array<unsigned char, sizeof(Record)>;
    EXPECT_EQ(std::bit_cast<Memory>(*decoded), std::bit_cast<Memory>(record));
}

TEST(Messages, CardRecordsMatchTheirBytes) {
    const SeatCards three(Cards{3, 16, 29});
    // A play without cards ends after the zero count: type and value are left out. An msgOutCard
    // still sends its playCount then, 258 = 0x0102 as 2, 1.
    ExpectWire(msgPlayCard{.seat = 2}, Bytes({2, 0}));
    ExpectWire(msgPlayCard{.seat = 1, .cards = three, .type = 9, .value = 5}, Bytes({1, 3, 3, 16, 29, 9, 5}));
    ExpectWire(msgOutCard{.seat = 1, .playCount = 258}, Bytes({1, 0, 2, 1}));
    ExpectWire(msgOutCard{.cards = three, .type = 9, .value = 5, .playCount = 1}, Bytes({0, 3, 3, 16, 29, 9, 5, 1, 0}));
    ExpectWire(msgHandCard{.seat = 2, .cards = SeatCards(Cards(54, 55))}, Bytes({2, 54}) + std::string(54, 55));
    // 300 cards exceed a one-byte count, so the marker 0xFF comes first and then 0x012C with its
    // low byte in front.
    ExpectWire(msgAllCard{.cards = DeckCards(Cards(300, 7))}, Bytes({0xFF, 0x2C, 1}) + std::string(300, 7));
    ExpectWire(msgRespPowerEx{.step = 5, .seat = 1, .answer = 2}, Bytes({5, 1, 2}));
    ExpectWire(msgMultData{.value = 4, .which = msgMultData::kRob}, Bytes({4, 0, 2}));
}

TEST(Messages, ResultInterleavesTheFlagsOfEachSeat) {
    const msgResult result{.scores = {240, -120, 1},
                           .callPoint = 1,
                           .bomb = 2,
                           .rob = 3,
                           .open = 4,
                           .spring = 5,
                           .antiSpring = 6,
                           .specBase = 7,
                           .task = {2, 0, 0},
                           .smallFortune = {0, 1, 0},
                           .valid = 1};
    // Scores take eight bytes, so -120 is 0x88 followed by seven 0xFF. The multipliers take two
    // bytes each, and then task and smallFortune alternate by seat: 2, 0 for seat 0, 0, 1 for seat
    // 1 and 0, 0 for seat 2.
    ExpectWire(result, Bytes({240, 0, 0, 0, 0, 0, 0, 0}) + Bytes({0x88}) + std::string(7, '\xFF') +
                           Bytes({1, 0, 0, 0, 0, 0, 0, 0}) + Bytes({1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0}) +
                           Bytes({2, 0, 0, 1, 0, 0}) + Bytes({0, 1}));
}

TEST(Messages, FrameworkRecordsMatchTheirBytes) {
    msgMessageBox box{.brandId = 1, .numberId = 1000, .method = 4, .style = 5, .action = 6, .delay = 7, .color = 8};
    // A title of 63 characters has a one-byte length, while 255 is the marker itself and so forces
    // the longer prefix on the text.
    const std::string title(63, 't');
    const std::string text(255, 'x');
    platform::CopyText(box.title, title);
    platform::CopyText(box.text, text);
    ExpectWire(box, Bytes({1, 0, 0, 0, 0xE8, 3, 0, 0, 4, 5, 6, 7, 0, 0, 0, 8, 0, 0, 0, 63}) + title +
                        Bytes({0xFF, 0xFF, 0}) + text);
    // Both arrays carry a count of their own besides the record's count.
    ExpectWire(msgPlayerItem{.count = 2, .items = {38, 37}, .values = {2, 70}}, Bytes({2, 2, 38, 37, 2, 2, 70}));
    ExpectWire(msgTalkMsg{.color = 9, .brandId = 1, .numberId = 2, .phrase = -1},
               Bytes({0, 9, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF}));
}

TEST(Messages, FieldsThatOlderSendersLeaveOutReadAsZero) {
    const std::string whole(wire::Encode(msgPlayerData{.seat = 2, .ip = 9, .robot = 1, .anonymity = true}).bytes());
    // The record may stop right after the seat, at 105 of its 133 bytes; one byte less cuts into
    // what is required.
    constexpr std::size_t kUpToSeat = 105;
    ASSERT_EQ(whole.size(), 133u);
    EXPECT_TRUE(wire::Decode<msgPlayerData>(whole).value().anonymity);
    const msgPlayerData older = wire::Decode<msgPlayerData>(whole.substr(0, kUpToSeat)).value();
    EXPECT_EQ(older.seat, 2);
    EXPECT_EQ(older.ip, 0u);
    EXPECT_FALSE(wire::Decode<msgPlayerData>(whole.substr(0, kUpToSeat - 1)));
    // One byte is not enough for the two-byte playCount, so the stray 9 is dropped and the field
    // reads as zero.
    EXPECT_EQ(wire::Decode<msgOutCard>(Bytes({1, 0, 9})).value().playCount, 0);
}

TEST(Messages, ShortOrOverlongPacketsDoNotDecode) {
    const std::string filler(400, 'x');
    EXPECT_FALSE(wire::Decode<msgPlayCard>(nullptr, 5));
    EXPECT_FALSE(wire::Decode<msgPlayCard>(Bytes({1})));
    // With cards present both type and value are required, and here the value is missing.
    EXPECT_FALSE(wire::Decode<msgPlayCard>(Bytes({1, 3, 3, 16, 29, 9})));
    // The filler supplies more than enough bytes, so these packets fail because of their counts:
    // 55 cards for a hand of at most 54, 25 for bases of at most 24, and 0x0145 = 325 for a deck.
    EXPECT_FALSE(wire::Decode<msgHandCard>(Bytes({1, 55}) + filler));
    EXPECT_FALSE(wire::Decode<msgBaseCard>(Bytes({25}) + filler));
    EXPECT_FALSE(wire::Decode<msgAllCard>(Bytes({0xFF, 0x45, 1}) + filler));
    EXPECT_FALSE(wire::Decode<msgPlayerLeave>(std::string(8, '\0') + Bytes({64}) + filler));
    // The marker byte alone would fit a 256-byte field; the length behind it does not.
    EXPECT_FALSE(wire::Decode<msgAdUrl>(Bytes({0, 0xFF, 0, 1}) + filler));
}

TEST(Messages, WritingNeverLeavesTheFieldOrThePacket) {
    msgPlayerLeave unterminated;
    std::ranges::fill(unterminated.reason, 'x');
    // The reason has no terminator, so writing stops at 63 characters, the most that the field can
    // hold with one.
    EXPECT_EQ(wire::Encode(unterminated).size(), 8u + 1 + 63);
    // A packet of 20 bytes cannot take the record, and the result is empty instead of cut short.
    EXPECT_FALSE(wire::Encode<20>(unterminated));

    // Of the 30 cards the first 24 fit and the rest are dropped.
    msgBaseCard base{.cards = BaseCards(Cards(30, 1))};
    EXPECT_EQ(base.cards.size(), 24u);
    base.cards.assign(Cards{2});
    // Assigning a shorter list replaces the count too, so none of the former cards are sent.
    EXPECT_EQ(wire::Encode(base).bytes(), Bytes({1, 2}));
}

}  // namespace
