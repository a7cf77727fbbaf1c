/*
 * Plays whole logins against a scripted server and checks what the player's screen is told. The
 * fixture's helpers each carry the exchange one stage further: version check, player data, file
 * offer, then the packed room list in chunks. The order matters, because each stage answers what
 * the lobby sent in the one before. Outcomes are read as "login:code:text" lines from the screens,
 * as commands the server received, and from the lobby and its cache.
 */
#include <zlib.h>

#include "Engine/System/NextFrame.h"
#include "Lobby/Data/RoomList.h"
#include "OnlineTest.h"
#include "Platform/SysFunc.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr const char* kListName = "mobilegamelist.zip";
constexpr const char* kNoRoomList = "login:4:获取房间列表失败，请稍后重试。";

std::string Packed(const std::string& text) {
    // The bound is the worst case; compress overwrites size with the length really used, and the
    // rest is cut off.
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    return packed.substr(0, size);
}

Body PlayerData(int result) {
    Body body;
    // The escaped bytes are a name in GBK, which the lobby has to hand out as 小安.
    body.U8(result).U32(77).Text("ann").Text("pt").Text("55").Text("\xD0\xA1\xB0\xB2").U8(1).Zeros(8).Counting(16);
    return body.Zeros(20).Text("why").U32(0).U32(305).Zeros(9);
}

class Login : public OnlineTest {
protected:
    void ReachVersionCheck(const std::string& name = "ann", ILobby::USERTYPE type = ILobby::USERTYPE_MOSS) {
        lobby.Login(name, "s3cret", type);
        server.ShakeHands();
        server.Push(10114);
    }

    void ReachFileOffer() {
        ReachVersionCheck();
        server.Push(10116, Body().U32(0).U32(0));
        server.Push(10102, PlayerData(0));
        // Besides checking the four requests, this empties the record, so a test sees just the
        // commands that follow.
        EXPECT_THAT(server.TakeCommands(), ElementsAre(10113, 10115, 10101, 10117));
    }

    void Offer(const char* name, std::size_t size) {
        // Two files are offered. The 24 zero bytes stand where the second entry has its 16 zeros,
        // its size and a further number, so the first file has size 0.
        Body offer = Body().U32(9).U16(2).Zeros(24).U16(1).Text("other.zip");
        server.Push(10118, offer.Zeros(16).U32(size).U32(0).U16(2).Text(name));
    }

    void SendFile(const std::string& file, const char* name = kListName, std::size_t chunkSize = 100) {
        // Rounds up: 250 bytes in chunks of 100 make (250 + 99) / 100 = 3, the last one holding
        // 50. An empty file sends nothing.
        const std::size_t count = (file.size() + chunkSize - 1) / chunkSize;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string chunk = file.substr(i * chunkSize, chunkSize);
            server.Push(10120, Body().U8(0).Text(name).U32(count).U32(i).U32(chunk.size()).Raw(chunk));
        }
    }
};

TEST_F(Login, EndsWithTheRoomListEvenWhenEveryByteComesAlone) {
    server.readSize = 1;
    // The spaces make the unpacked text longer than 65536 bytes while the download stays small.
    const std::string file = Packed(kRoomList + std::string(70000, ' '));
    ReachFileOffer();
    Offer(kListName, file.size());
    // Of the two files offered, just number 2 is asked for.
    EXPECT_EQ(server.TakeLast().body, Body().U32(9).U32(1).U32(305).U16(2).bytes);
    SendFile("noise", "other.zip");
    // One byte short of the offered size, so the lobby asks for the file once more; the chunks of
    // the other file before it cause no request.
    SendFile(file.substr(1));
    EXPECT_THAT(server.TakeCommands(), ElementsAre(10119));
    SendFile(file);

    EXPECT_THAT(screens.Take(), ElementsAre("login:0:"));
    EXPECT_EQ(lobby.GetRoomCount(), 3);
    PlayerInfoX user;
    lobby.GetUserInfo(user);
    EXPECT_EQ(user.name, "小安");

    std::string device;
    SysFunc::GetUniqueIdentifier(device);
    // The password, the device identifier and the cached identity must not turn up in the log.
    for (const std::string& secret : Lines{"s3cret", device, cache.get_identify()}) {
        EXPECT_FALSE(java.log.Contains(secret)) << secret;
    }
}

TEST_F(Login, AGuestConnectsUnderOneBrandAndAsksForContentUnderAnother) {
    // A guest name such as yk123 is sent as it is, while ann is replaced by an empty text.
    for (const auto& [given, sent] : {std::pair{"yk123", "yk123"}, {"ann", ""}}) {
        ReachVersionCheck(given, ILobby::USERTYPE_ANONYMOUS);
        // The number here is 304, whereas the request for the room list carries 305.
        EXPECT_EQ(server.TakeLast().body, Body().U32(1).U32(304).U32(9418633).bytes);
        // Result 1 lets the login go on, as 0 does.
        server.Push(10116, Body().U32(1).U32(0));
        EXPECT_THAT(server.TakeLast().body,
                    StartsWith(Body().U8(2).U8(3).U32(3).Text(sent).Text("").Text(cache.get_identify()).bytes));
    }
}

TEST_F(Login, RefusalsReachTheScreenAndUnreadableRepliesDoNot) {
    ReachVersionCheck();
    for (const int result : {2, 4, 100}) server.Push(10116, Body().U32(result).U32(0));
    // Both bodies begin with a result of 0 but end too early. Neither may count as a success, so
    // no further request is sent.
    server.Push(10116, Body().U32(0));
    server.Push(10102, Body().Zeros(30));
    server.Push(10102, PlayerData(1));
    server.Push(10102, PlayerData(2));
    EXPECT_THAT(screens.Take(), ElementsAre("login:1:您的游戏版本太旧，请您升级以继续游戏。谢谢。",
                                            "login:1:请重新下载游戏，或联系客服人员。谢谢。",
                                            "login:4:请核对您的输入后重试。", "login:5:请补填用户信息"));
    EXPECT_THAT(server.TakeCommands(), ElementsAre(10113, 10115));
    // The value is kept even though both readable player replies were refusals.
    EXPECT_STREQ(cache.get_ptID(), "pt");
}

// A lobby that has grown: a game of the most rooms, each of seven attributes as ours are, and the first of as many
// as a room may carry, beside other games, one of whose rooms carries that many too, and the compact rooms of others
// filling the download.
TEST_F(Login, EndsWithTheLargestRoomListThatALobbyWrites) {
    std::string wide;
    // Seven are left out because each room below writes seven attributes of its own, which brings
    // room 0 to exactly the limit.
    for (int n = 0; n < RoomList::kMostAttributesOfAnElement - 7; ++n) wide += " a" + std::to_string(n) + "='1'";
    std::string xml = "<list><game keyword='other' treeid='1' nodeid='2'><room id='1'" + wide + "/></game>" +
                      "<game keyword='ZaDozUvOdu' treeid='33' nodeid='1'>";
    for (int room = 0; room < RoomList::kMostRooms; ++room) {
        const std::string id = std::to_string(room);
        xml += "<room playtype='1' ip='10.0.0." + std::to_string(room % 250) + "' port='" +
               std::to_string(40000 + room % 20000) + "' id='" + id + "' caption='\xD0\xC2\xCA\xD6\xB3\xA1" + id +
               "' maxplayers='300' config=''" + (room == 0 ? wide : "") + "/>";
    }
    xml += "</game><game keyword='more' treeid='2' nodeid='3'>";
    // The margin leaves space for the last room of 61 bytes and the closing tags of 14, so the
    // text stays within the limit.
    while (xml.size() < RoomList::kLargestList - 100) {
        xml += "<room id=\"1\" caption=\"\xD0\xC2\xCA\xD6\" ip=\"10.0.0.1\" port=\"9000\"></room>";
    }
    const std::string file = Packed(xml + "</game></list>");
    ReachFileOffer();
    Offer(kListName, file.size());
    SendFile(file, kListName, 3000);

    EXPECT_THAT(screens.Take(), ElementsAre("login:0:"));
    // Rooms of the other two games are not counted.
    ASSERT_EQ(lobby.GetRoomCount(), RoomList::kMostRooms);
    EXPECT_EQ(cache.Rooms().attributes.front().size(), static_cast<std::size_t>(RoomList::kMostAttributesOfAnElement));
    EXPECT_EQ(cache.Rooms().names.back(), "新手场" + std::to_string(RoomList::kMostRooms - 1));
}

TEST_F(Login, FailsWhenNoReadableRoomListComes) {
    const std::string good = Packed(kRoomList);
    // Every file arrives at its offered size, so it fails afterwards: not packed at all, cut
    // short, broken off inside a tag, or swollen by five million spaces.
    for (const std::string& file : {std::string("not packed"), good.substr(0, good.size() - 9), Packed("<list><game"),
                                    Packed(kRoomList + std::string(5'000'000, ' '))}) {
        ReachFileOffer();
        Offer(kListName, file.size());
        SendFile(file, kListName, 3000);
        EXPECT_THAT(screens.Take(), ElementsAre(kNoRoomList));
    }

    ReachFileOffer();
    Offer("unknown.zip", good.size());
    EXPECT_THAT(screens.Take(), ElementsAre(kNoRoomList));

    ReachFileOffer();
    // The offered size never matches, so each full copy is rejected. The first request and two
    // repeats are all that is sent; further copies change nothing and the failure is reported
    // once.
    Offer(kListName, good.size() - 1);
    for (int attempt = 0; attempt < 10; ++attempt) SendFile(good);
    EXPECT_THAT(server.TakeCommands(), ElementsAre(10119, 10119, 10119));
    EXPECT_THAT(screens.Take(), ElementsAre(kNoRoomList));
}

TEST_F(Login, ALinkThatNeverStoodIsReportedOnALaterFrameUnlessCancelled) {
    const auto expectReportNextFrame = [this] {
        // The failure must not reach the screen from inside the call to Login, but wait for the
        // frame tasks.
        EXPECT_THAT(screens.Take(), IsEmpty());
        engine::RunFrameTasks();
        EXPECT_THAT(screens.Take(), ElementsAre("login:6:"));
        EXPECT_THAT(TakeBoxes(), ElementsAre("网络异常:无法连接网络，请检查你的网络是否正常！"));
    };
    lobby.Login("ann", "pw", ILobby::USERTYPE_FERN);
    server.Push(1, Body().U32(0));
    expectReportNextFrame();

    server.refuses = true;
    lobby.Login();
    // The second login replaces the first, so two refused connects still give one report and one
    // box.
    lobby.Login("ann", "pw", ILobby::USERTYPE_FERN);
    expectReportNextFrame();

    lobby.Login();
    lobby.CancelLogin();
    engine::RunFrameTasks();
    EXPECT_THAT(screens.Take(), IsEmpty());
}

TEST_F(Login, APortTextOutsideThePortsFailsTheConnectAndIsNamed) {
    // Narrowing would turn some of these into usable ports: 4294967337 is 2^32 + 41 and would
    // become 41, and -1 would become 65535 in 16 bits. The last does not fit 64 bits.
    for (const char* port : {"65536", "-1", "4294967337", "99999999999999999999"}) {
        lobby.PreLogin("10.0.0.9", port);
        lobby.Login("ann", "pw", ILobby::USERTYPE_FERN);
        engine::RunFrameTasks();
        EXPECT_THAT(screens.Take(), ElementsAre("login:6:")) << port;
        EXPECT_THAT(TakeBoxes(), ElementsAre("网络异常:无法连接网络，请检查你的网络是否正常！"));
        EXPECT_TRUE(java.log.Contains(port)) << port;
    }
    EXPECT_THAT(server.connects, IsEmpty());

    lobby.PreLogin("10.0.0.9", "65535");
    lobby.Login("ann", "pw", ILobby::USERTYPE_FERN);
    EXPECT_THAT(server.connects, ElementsAre("10.0.0.9:65535"));
}

TEST_F(Login, AScreenMayEnterARoomFromInsideTheReport) {
    const std::string file = Packed(kRoomList);
    ReachFileOffer();
    Offer(kListName, file.size());
    // The reaction runs while the last chunk is still being handled, so a new connection starts
    // within the old one's callback and has to survive its return.
    screens.reaction = [this] { lobby.EnterRoom(0); };
    SendFile(file);

    EXPECT_EQ(lobby.GetUserType(), -1);
    EXPECT_TRUE(server.open);
    server.ShakeHands();
    EXPECT_THAT(server.TakeCommands(), ElementsAre(113));
}

}  // namespace
