/*
 * Pins down the byte layout of the protocol's records. Requests are filled in, written as whole
 * frames and compared with bodies spelled out field by field; replies go the other way, from a
 * hand-made body through Decode. The replies are also tried at their size limits, just beyond them
 * and cut short, since their lengths come from the network. Written() yields a frame with its
 * four-byte header, while Read() takes the body without it.
 */
#include <gtest/gtest.h>

#include "Body.h"
#include "Lobby/Protocol/Codec.h"
#include "Lobby/Protocol/GameRecords.h"
#include "Lobby/Protocol/LobbyRecords.h"
#include "Lobby/Protocol/RoomRecords.h"
#include "Platform/ServiceSettings.h"

using namespace ZQProtocol::V10;
using namespace ZQProtocol::V10::Game;

namespace {

// The result is empty when the decoder refuses the body.
template <class Reply>
std::optional<Reply> Read(const Body& body) {
    return ZQProtocol::Decode<Reply>(body.bytes.data(), static_cast<int>(body.bytes.size()));
}

std::string Written(const auto& request) {
    ZQProtocol::SendBuffer buffer;
    const std::span<char> frame = ZQProtocol::BuildFrame(request, buffer);
    // The frame points into the local buffer, so it is copied out before that goes away.
    return {frame.begin(), frame.end()};
}

std::string Letters(std::size_t count) {
    return std::string(count, 'a');
}

// The two digests are those of `openssl md5`.
TEST(Records, LobbyConnectIsSignedOverNameHeightAndIdentity) {
    LobbyVN::PlayerConnect request;
    request.clientKind = 2;
    request.loginKind = 1;
    request.brandId = 10;
    request.userName = "ann";
    request.password = "pw";
    request.identity = "beef";
    request.systemVersion = 1207;
    request.areaTypeId = 304;
    request.screenWidth = 960;
    request.screenHeight = 640;
    Body body;
    // Zeros stand where the request has fields that the test leaves unset. They still take their
    // place, so a field that moves or changes its width shifts the bytes behind it.
    body.U8(2).U8(1).U32(10).Text("ann").Text("pw").Text("beef").U32(1207).Zeros(5).U32(304).U32(960).U32(640);
    body.Zeros(8).Text("").Hex("9fb0503bf5a1889d5c22a08bd657b89a").Text("");
    EXPECT_EQ(Written(request), Frame(10101, body.bytes));
}

TEST(Records, RoomConnectIsSignedOverItsImage) {
    RoomClient::PlayerConnect request;
    request.anonymous = 1;
    request.player = {3, 77};
    request.userId = "ann";
    request.secondName = "se";
    request.roomSession = platform::CountingBytes<16>();
    request.thirdText = "thi";
    request.deviceName = "nick";
    request.platform = 2;
    request.systemVersion = 1207;
    Body body;
    // The digest sits in the middle of the body, behind the session and ahead of the last texts.
    body.U8(1).U32(3).U32(77).Text("ann").Text("se").Counting(16).Hex("b6746b521f2b85a484c9d4f9e3d6ba7e");
    body.Text("thi").Text("nick").U8(2).U32(1207);
    EXPECT_EQ(Written(request), Frame(11001, body.bytes));
}

TEST(Records, OverlongTextsAreCutSoThatEveryRequestFitsItsFrame) {
    const std::string endless = Letters(3000);
    LobbyVN::PlayerConnect login;
    login.userName = login.password = login.identity = login.extraText = login.secondExtraText = endless;
    EXPECT_NO_THROW(Written(login));
    LobbyVN::ReqTempSessionID session;
    session.userId = session.identity = endless;
    EXPECT_NO_THROW(Written(session));
    RoomClient::PlayerConnect room;
    room.userId = room.secondName = room.thirdText = room.deviceName = endless;
    EXPECT_NO_THROW(Written(room));
    GameClient::ClientToServerMessage message;
    message.length = 3072;
    // 4 bytes of frame header, 2 of message number, 2 of length and 3072 of data.
    EXPECT_EQ(Written(message).size(), 3080u);
}

TEST(Records, ChatOfAnyLengthThatWeWriteIsReadBack) {
    // A length up to 254 fits the one-byte prefix; 255 there announces a two-byte length, so 254
    // and 255 lie on either side of the change. At 499 the two-byte character would end at 501,
    // past the limit of 500.
    for (const std::size_t length : {0, 244, 245, 254, 255, 499}) {
        ChatMsg chat;
        chat.numericId = 7;
        // The Chinese character is cut off whole when it crosses the limit.
        chat.text = Letters(length) + (length == 499 ? "\xD0\xC2" : "");
        // Read() wants the bare body, so the four header bytes go.
        const auto read = Read<ChatMsg>(Body().Raw(Written(chat).substr(4)));
        ASSERT_TRUE(read) << length;
        EXPECT_EQ(read->text, Letters(length));
        EXPECT_EQ(read->numericId, 7u);
    }
}

// Expects a body with a count of limit to be read, one with limit + 1 to be refused, and the first
// one to be refused again without its last byte. For RespKey that means 32 bytes, 33 bytes, and a
// count of 32 with 31 bytes behind it.
template <class Reply>
void ExpectLimit(int limit, auto bodyFor) {
    SCOPED_TRACE(typeid(Reply).name());
    Body body = bodyFor(limit);
    EXPECT_TRUE(Read<Reply>(body));
    EXPECT_FALSE(Read<Reply>(bodyFor(limit + 1)));
    body.bytes.pop_back();
    EXPECT_FALSE(Read<Reply>(body));
}

TEST(Records, AFieldIsReadUpToItsBoundAndRefusedBeyondOrCutShort) {
    ExpectLimit<Encrypt::RespKey>(32, [](int n) { return Body().U8(n).Zeros(n); });
    ExpectLimit<PopupMsgBox>(100, [](int n) { return Body().U8(0).Text(Letters(n)).Zeros(12); });
    ExpectLimit<RespCheckClientVer>(250, [](int n) { return Body().U8(1).U32(0).Box(Letters(n)); });
    ExpectLimit<ChatMsg>(500, [](int n) { return Body().Zeros(13).Text(Letters(n)); });
    ExpectLimit<GameClient::ServerToClientMessage>(3072, [](int n) { return Body().U16(1).U16(n).Zeros(n); });
    // The count is one of entries, not bytes: 50 entries of 27 bytes make a body of 4 + 2 + 1350.
    ExpectLimit<LobbyVN::RespFileVer>(50, [](int n) { return Body().U32(0).U16(n).Zeros(n * 27); });
    ExpectLimit<RoomClient::TableInfo>(2000, [](int n) { return Body().Zeros(6).Text(Letters(n)).Zeros(3); });
    ExpectLimit<RoomClient::TableState>(67, [](int n) { return Body().Zeros(5).Text(Letters(n)); });
    ExpectLimit<RoomClient::RptAttUpdate>(10, [](int n) { return Body().Zeros(16).U8(n).Zeros(n * 4); });
    ExpectLimit<RoomClient::OtherTimeProps>(10, [](int n) { return Body().Zeros(8).U8(n).Zeros(n * 8); });
    ExpectLimit<RoomClient::RespPlayerPropsData>(99, [](int n) { return Body().Zeros(14).U8(n).Zeros(n * 8 + 1); });

    // The body holds more bytes than the length claims, so the bound has to refuse it, not the end
    // of the data. As a signed 16-bit number 0xFFFF would be -1 and slip under an upper bound.
    EXPECT_FALSE(Read<GameClient::ServerToClientMessage>(Body().U16(1).U16(0xFFFF).Zeros(70000)));
    EXPECT_FALSE(Read<PopupMsgBox>(Body().U8(0).U8(255).U16(1).Raw("t").Zeros(12))) << "a long prefix on a short text";
    // Unlike the fields above, an overlong chunk is cut to 3000 bytes and the record is still
    // read.
    EXPECT_EQ(Read<LobbyVN::RespFile>(Body().U8(0).Text("f").U32(1).U32(0).U32(5000).Zeros(5000))->chunk.size(), 3000u);
}

TEST(Records, TrailingFieldsAreReadOnlyWhenTheBodyGoesOn) {
    Body room;
    // Ends right after the box, the shortest form of this reply. The text of 300 letters needs the
    // long prefix, so the fields behind it also show that its length was read correctly.
    room.U8(1).U16(0).U16(15).U16(0).U32(101).Text("hall").Zeros(11).U16(42).Text(Letters(300)).Zeros(5).Box("no");
    EXPECT_EQ(Read<RoomClient::RespRoomInfo>(room)->box.text, "no");
    // Appends to the same body, so the box is now followed by the optional fields.
    const auto full = Read<RoomClient::RespRoomInfo>(room.Text("a").U16(1).U16(2).Text("b").U32(3).Text("end"));
    EXPECT_EQ(full->room.players, 42);
    EXPECT_EQ(full->extraValue, 3);
    EXPECT_EQ(full->lastText, "end");

    // The tenth byte tells what comes next: after 0 the last text follows at once, after 1 the
    // owner's two numbers come first. In the second body nothing follows the owner, and it is read
    // all the same.
    EXPECT_EQ(Read<RoomClient::TableInfo>(Body().Zeros(9).U8(0).Text("end"))->lastText, "end");
    const auto owned = Read<RoomClient::TableInfo>(Body().Zeros(9).U8(1).U32(10).U32(77));
    EXPECT_EQ(owned->owner.player, (RoomClient::PlayerId{10, 77}));
}

}  // namespace
