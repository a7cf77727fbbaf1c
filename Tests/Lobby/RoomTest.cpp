/*
 * Drives the lobby through visits to a room while the test answers as the room's server. A visit
 * goes through the key exchange, the version check and the room login, which Admit() plays in that
 * order, and then sends a queue request. From there the tests push packets and compare what the
 * screens hear, what the client sends and where it connects. Reports read "what:value:value", and
 * texts on the wire are in the Chinese charset while the screens get UTF-8. Connections, packets
 * and reports pile up until they are taken, so the order of the Take calls matters.
 */
#include "Engine/System/NextFrame.h"
#include "Lobby/Clients/GameEngine.h"
#include "Lobby/ISceneFlow.h"
#include "OnlineTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Admit() hands this number to the client as its own, so a Player with another number is somebody
// else.
constexpr int kUser = 77;
// "满了" in the Chinese charset.
const std::string kFull = "\xC2\xFA\xC1\xCB";

// Of the two 64-bit numbers the second, 222, is read as the score; the last field, 6, is the face.
Body Player(int numericId, int table, int seat) {
    Body body;
    body.U32(10).U32(numericId).Text("account").Text("\xD0\xA1\xB0\xB2").U32(0).U8(1).U64(111).U64(222).Zeros(24);
    return body.Text("").U16(3).U16(table).U8(seat).Zeros(18).U32(6);
}

// The shortest body that is read as a table: the 3 is its number of seats, and the zeros include
// an empty text.
Body Table(int id, int state) {
    return Body().U16(id).U8(state).Zeros(2).U8(3).Zeros(4);
}

class Room : public OnlineTest {
protected:
    void SetUp() override { LoadRoomList(); }

    // Leaves what the client sends next to be taken.
    void Admit() {
        server.ShakeHands();
        EXPECT_EQ(server.TakeLast().body, Body().U32(20090420).bytes);
        // Code 0 with the client's own version lets it go on to the login.
        server.Push(114, Body().U8(0).U32(20090420));
        EXPECT_THAT(server.TakeCommands(), ElementsAre(11001));
        // The 32 counting bytes are the session that the client has to show again when the table
        // starts.
        server.Push(11002, Body().U8(0).U32(10).U32(kUser).Counting(32));
    }

    void Enter() {
        ASSERT_TRUE(lobby.EnterRoom(0));
        Admit();
    }

    bool HeartBeats() {
        server.TakeCommands();
        clock.Advance(10s);
        java.Deliver();
        // Wants exactly one beat in ten seconds, so a second timer left running fails as well as a
        // missing one.
        return server.TakeCommands() == std::vector{2};
    }
};

TEST_F(Room, BecomesTheGameConnectionOnceTheTableStarts) {
    Enter();
    EXPECT_THAT(server.connects, ElementsAre("10.0.0.1:40001"));
    // The queue request names the room by its id, 101, not by its place in the list.
    EXPECT_EQ(server.TakeLast().body, Body().U32(101).bytes);
    server.Push(11041, Body().U32(150));
    EXPECT_THAT(server.TakeCommands(), ElementsAre(11050));
    lobby.SitDown(0, 2);
    // Tables count from 0 in the lobby and from 1 on the wire, while seats are the same in both.
    EXPECT_EQ(server.TakeLast().body, Body().U8(1).U16(1).U8(2).Text("").bytes);

    // Sets the game screen from inside the "sit" report, while the packet that starts the table is
    // still being handled.
    screens.reaction = [this] { lobby.SetGame(&screens); };
    server.Push(11013);
    // The version goes back just as the client sent it, which counts as a match.
    const Body version = Body().Raw(server.TakeLast().body);
    server.Push(114, Body().U8(0).Raw(version.bytes));
    // The login for the table repeats the session and the player from Admit(), then the 150 from
    // packet 11041.
    EXPECT_EQ(server.TakeLast().body, Body().Counting(32).U32(10).U32(kUser).U32(150).bytes);
    server.Push(11103, Body().U8(0));
    // Claims 9 bytes but brings 5, so it is dropped and no "game" report appears for it.
    server.Push(11200, Body().U16(271).U16(9).Raw("short"));
    server.Push(11200, Body().U16(271).U16(2).Raw("ok"));
    server.Push(107, Body().Raw("hello"));
    server.Push(11104);
    // The 6 is the whole body of the second message: number, length and "ok", 2 bytes each.
    EXPECT_THAT(screens.Take(), ElementsAre("sit:0:", "room:0:", "game:11200:6", "chat:hello", "left"));

    EXPECT_EQ(lobby.SendPacket(271, "play", 4), 1);
    // One byte over the limit of 3072: nothing is sent, so the last packet is still "play".
    EXPECT_EQ(lobby.SendPacket(271, std::string(3073, 'x').c_str(), 3073), 0);
    EXPECT_EQ(server.TakeLast().body, Body().U16(271).U16(4).Raw("play").bytes);
    lobby.Send(Frame(107, "talk").data(), 8);
    EXPECT_EQ(server.TakeLast().body, "talk");
}

TEST_F(Room, KeepsTablesAndPlayersCurrentUntilTheNextConnect) {
    Enter();
    // Tables are kept in order of their numbers. Table 5 is first at place 0, moves to 1 when
    // table 2 comes in ahead of it, and is updated there when it is sent again.
    for (const int id : {5, 2, 5}) server.Push(11014, Table(id, 1));
    server.Push(11015, Body().U16(5).U8(4).Zeros(2));
    server.Push(11009, Player(kUser, 5, 1));
    server.Push(11027, Body().U8(9).U32(0).U16(2).U8(0).U32(10).U32(kUser));
    server.Push(11028, Body().U64(333).U64(444).Zeros(20).U32(10).U32(kUser));
    // A table report gives the place in the list, a seat report the table's number less one: table
    // 5 is "table:1" but "seat:4:1".
    EXPECT_THAT(screens.Take(),
                ElementsAre("table:0", "table:0", "table:1", "table:1", "seat:4:1", "user", "seat:1:0", "seat:1:0"));

    TableInfoX table;
    PlayerInfoX player;
    lobby.GetTableInfo(1, table);
    lobby.GetPlayerInfo(1, 0, player);
    EXPECT_EQ(std::tuple(lobby.GetTableCount(), lobby.GetSeatCount(), table.state), std::tuple(2, 3, 4));
    // One player put together from three packets: name and face from 11009, state 9 from 11027 and
    // score 444 from 11028.
    EXPECT_EQ(std::tie(player.name, player.state, player.face, player.score), std::tuple("小安", 9, 6, 444));

    server.Push(11038, Body().U32(0).U32(10).U32(kUser));
    EXPECT_THAT(screens.Take(), ElementsAre("seat:1:0"));
    EXPECT_THAT(cache.playerInfo(), IsEmpty());
    // A new connect empties the tables at once, before the server has answered.
    lobby.RelinkRoom();
    EXPECT_EQ(lobby.GetTableCount(), 0);
}

TEST_F(Room, RefusalsReachTheScreensInUtf8) {
    Enter();
    server.Push(114, Body().U8(2).U32(0).Box(kFull));
    server.Push(11002, Body().U8(1).Zeros(40).Box(kFull));
    server.Push(11008, Body().U8(1).Zeros(5).Box(kFull));
    server.Push(11017, Body().U8(1).Box(kFull));
    server.Push(11103, Body().U8(1));
    // The sit-down refusal comes with code 1 but is reported as 2. The last packet has no text, so
    // the client puts in a message of its own.
    EXPECT_THAT(screens.Take(), ElementsAre("room:2:满了", "room:1:满了", "room:1:满了", "sit:2:满了",
                                            "room:1:在进入游戏过程中出现错误。"));

    EXPECT_FALSE(lobby.EnterRoom(2)) << "it has no address";
    // The failed call leaves the current visit connected.
    EXPECT_TRUE(server.open);
}

TEST_F(Room, ARefusedRoomLoginReachesOnlyAScreenThatWaitsForIt) {
    const auto refuseLogin = [this] {
        server.ShakeHands();
        server.Push(114, Body().U8(0).U32(20090420));
        server.Push(11002, Body().U8(1).Zeros(40).Box(kFull));
    };
    lobby.LoadUserInfo();
    refuseLogin();
    EXPECT_THAT(screens.Take(), IsEmpty()) << "the site screen's own visit for the score";
    // Connects anew, which clears the recorded packets and the cipher, so the handshake can be
    // played from its start.
    lobby.RelinkRoom();
    refuseLogin();
    EXPECT_THAT(screens.Take(), ElementsAre("room:1:满了")) << "a reconnection that the player asked for";
}

TEST_F(Room, APortTextOutsideThePortsFailsTheConnect) {
    std::string list = kRoomList;
    // Forced into 16 bits, 70000 would become port 4464 and the client would connect to the wrong
    // place.
    list.replace(list.find("40001"), 5, "70000");
    ASSERT_TRUE(cache.setRoomList(list.data(), list.size(), "GBK"));
    ASSERT_TRUE(lobby.EnterRoom(0));
    // EnterRoom() has already returned true; the failure shows once the next frame's tasks run.
    engine::RunFrameTasks();
    EXPECT_THAT(server.connects, IsEmpty());
    ASSERT_EQ(java.boxes.size(), 1u);
    EXPECT_EQ(java.boxes[0].id, 3);
    EXPECT_TRUE(java.log.Contains("70000"));
}

TEST_F(Room, OnlyTheFirstPopUpAfterAQueueRequestIsReadAsHints) {
    // "||" parts the hints and the first "|" ends the name, so "FCGR|d|e" carries "d|e". HINT
    // opens a box, the unknown WHAT is passed over, and the others report codes 3 to 7. If a part
    // is no hint at all, like "plain" or the empty end of "FULL|a||", the whole text is reported
    // under code 1.
    const std::tuple<std::string, Lines, Lines> cases[] = {
        {"HINT|note||WHAT|x||FULL|" + kFull, {"room:3:满了"}, {":note"}},
        {"DOWN|a||BYCD|b||TPUP|c||FCGR|d|e", {"room:4:a", "room:5:b", "room:6:c", "room:7:d|e"}, {}},
        {"plain", {"room:1:plain"}, {}},
        {"FULL|a||", {"room:3:a", "room:1:FULL|a||"}, {}},
        {"FULL|", {"room:3:"}, {}},
        {"HINT|note||FULL|", {"room:3:"}, {":note"}},
    };
    for (const auto& [text, reports, boxes] : cases) {
        // Each round needs a new visit, because one queue request covers a single pop-up; the
        // second one leaves neither a report nor a box.
        Enter();
        server.Push(101, Body().Box(text));
        server.Push(101, Body().Box("FULL|again"));
        EXPECT_EQ(screens.Take(), reports);
        EXPECT_EQ(TakeBoxes(), boxes);
    }
}

TEST_F(Room, AReconnectedVisitReadsTheHintThatItsQueueRequestAwaits) {
    const std::function<void()> entries[] = {
        [this] { ASSERT_TRUE(lobby.EnterRoom(0)); },
        [this] { lobby.QuickSitDown(); },
    };
    for (const auto& enter : entries) {
        enter();
        Admit();
        EXPECT_THAT(server.TakeCommands(), ElementsAre(11351));
        server.Drop();
        lobby.RelinkRoom();
        // Stops after the handshake, so the hint arrives before the new connection has been
        // through the room login.
        server.ShakeHands();
        server.Push(101, Body().Box("FULL|x"));
        server.Push(101, Body().Box("FULL|again"));
        EXPECT_THAT(screens.Take(), ElementsAre("room:3:x")) << "entry " << &enter - entries;
    }
}

TEST_F(Room, ARetiredVisitConnectsNoMore) {
    const auto engine = std::make_shared<GameEngine>("101", false);
    engine->Retire();
    engine->start("10.0.0.1", "40001", true);
    // The address given in the call before must not serve this one either.
    engine->start();
    EXPECT_THAT(server.connects, IsEmpty());
}

TEST_F(Room, AQuickStartMovesOnWhenTheRoomRefuses) {
    lobby.QuickSitDown();
    Admit();
    // A quick start asks with 0 in place of a room id.
    EXPECT_EQ(server.TakeLast().body, Body().U32(0).bytes);
    server.Push(101, Body().Box("FULL|ignored"));
    // Both packets arrive in one read. The refusal makes the client connect to the next room, and
    // the rest of the old room's bytes must not count there. Both are enciphered first, since the
    // new connect resets the cipher.
    server.Deliver(server.Enciphered(11008, Body().U8(2).Zeros(5)) + server.Enciphered(11013, Body().U8(0)));
    EXPECT_THAT(server.connects, ElementsAre("10.0.0.1:40001", "10.0.0.2:5002"));
    EXPECT_THAT(screens.Take(), IsEmpty());
    Admit();
    EXPECT_THAT(server.TakeCommands(), ElementsAre(11351));
}

TEST_F(Room, TheAutomaticVisitEndsWithTheUsersScore) {
    lobby.LoadUserInfo();
    Admit();
    EXPECT_THAT(server.TakeCommands(), ElementsAre(11003, 11351));
    server.Push(106);
    server.Push(11004, Body().U8(0).U16(0).U16(15).Zeros(26));
    server.Push(106);
    // The two packets 106 and the 11004 between them lead to one more queue request, not two.
    EXPECT_THAT(server.TakeCommands(), ElementsAre(11351));
    server.Push(11009, Player(5, 0, 0));
    EXPECT_TRUE(server.open);
    // The visit is there for the user's own record, so another player's leaves it open and this
    // one closes it.
    server.Push(11009, Player(kUser, 0, 0));
    EXPECT_FALSE(server.open);

    PlayerInfoX user;
    lobby.GetUserInfo(user);
    EXPECT_EQ(user.score, 222);
    // The 15 comes from the second 16-bit number of packet 11004.
    EXPECT_STREQ(cache.get_gameID(), "15");
}

TEST_F(Room, TheHeartbeatEndsWithTheConnection) {
    const std::function<void()> endings[] = {
        [this] { server.Drop(); },
        [this] { lobby.CancelEnterRoom(); },
        [this] { lobby.LeaveRoom(); },
        [this] { lobby.Login("ann", "pw", ILobby::USERTYPE_FERN); },
    };
    // Enters afresh each time and sees a beat first, so the silence afterwards is due to the
    // ending.
    for (const auto& ending : endings) {
        Enter();
        EXPECT_TRUE(HeartBeats());
        ending();
        EXPECT_FALSE(HeartBeats()) << &ending - endings;
    }
}

TEST_F(Room, ALostLinkOffersToReconnect) {
    Enter();
    // Button 1 stays in the game scene, button 0 leads back to the site. The scene is set again in
    // each round because the answer may change it.
    for (const int button : {1, 0}) {
        ISceneFlow::ms_nLastScene = SCENE_GAME_ONLINE;
        server.Drop();
        ASSERT_EQ(java.boxes.size(), 1u);
        EXPECT_EQ(java.boxes[0].id, 3);
        java.AnswerBox(button);
        java.Deliver();
        EXPECT_EQ(ISceneFlow::ms_nLastScene, button == 0 ? SCENE_SITE : SCENE_GAME_ONLINE);
        lobby.RelinkRoom();
    }
    // Two lost links, but only one of the two answers leads to a report.
    EXPECT_THAT(screens.Take(), ElementsAre("room:8:"));
    EXPECT_THAT(server.connects, testing::Each("10.0.0.1:40001"));
}

}  // namespace
