/*
 * Feeds packets from players and lookers, and commands from the host, into a bare table and reads
 * back who was sent what. Fill clears the records once everybody is seated, so an expectation
 * covers what the test itself caused. The Relay tests cover records that are passed on, corrected,
 * dropped or logged. The Watching tests follow the leave a looker gets from the player at its own
 * seat, from the question through the answer to its loss.
 */
#include "Platform/ServiceSettings.h"
#include "TableServer/Framework/BareTable.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Relay = bare::Table;
using Watching = bare::Table;

TEST_F(Relay, MalformedPacketsAreLoggedAndChangeNothing) {
    Fill();
    // The last row claims 65548 bytes, and the buffer must really be that long. Cut to 16 bits
    // that length would be 12, so it shows that the length is checked before any narrowing.
    const std::string zeros(65536 + 12, '\0');
    const std::pair<int, int> packets[] = {
        {0, 12}, {256, 12}, {FWXY_PLAYERSTART, 11}, {FWXY_PLAYERSTART, 10241}, {FWXY_PLAYERSTART, zeros.size()}};
    for (const auto& [id, length] : packets) {
        Forget();
        host.ProcessPackage(users[0], id, zeros.data(), length);
        EXPECT_THAT(host.sent, IsEmpty()) << id << ", " << length;
        EXPECT_THAT(host.lines, testing::Contains(testing::StartsWith("Rev error:xyid=" + std::to_string(id))));
    }
    Forget();
    // A well-formed record that players have no business sending is dropped without a log line.
    Send(users[0], msgTableData{});
    EXPECT_THAT(host.lines, IsEmpty());
    EXPECT_THAT(host.sent, IsEmpty());
}

TEST_F(Relay, FullChatReachesEveryoneWholeAndUnderItsRealSender) {
    Fill();
    msgMessageBox chat{.brandId = 9, .numberId = 1002, .method = 4, .style = 5, .action = 6, .delay = 7};
    chat.color = 0xFFFF0000;
    // The title is 10 + 53 = 63 characters and the text 128 + 127 = 255. Quotes, semicolons,
    // equals signs and percent signs would come out changed if the record passed through a format
    // string or a configuration text.
    platform::CopyText(chat.title, "';Color='1" + std::string(53, '%'));
    platform::CopyText(chat.text, std::string(128, ';') + std::string(127, '='));
    Send(users[1], chat);

    // The sender claimed brand 9 and number 1002, but what goes out carries its real 1 and 1001.
    // The four deliveries are three players and the looker, so the sender hears itself too.
    chat.brandId = 1;
    chat.numberId = 1001;
    ASSERT_EQ(host.sent.size(), 4u);
    for (const auto& delivery : host.sent) EXPECT_EQ(delivery.bytes, wire::Encode(chat).bytes());
}

TEST_F(Relay, NestedSendLeavesTheOuterBroadcastIntact) {
    Fill();
    // While the first player is being served its copy, it sends a record of its own. The outer
    // broadcast must still carry phrase 7 to the third player, so the two sends cannot share a
    // buffer.
    host.onDelivery = [&](const bare::Delivery& delivery) {
        if (delivery.id == FWXY_TALKMSG && delivery.to == users[0]) Send(users[0], msgMessageBox{.text = "private"});
    };
    Send(users[1], msgTalkMsg{.numberId = 1002, .phrase = 7});
    EXPECT_EQ(Only<msgTalkMsg>(users[2]).phrase, 7);
    EXPECT_EQ(Only<msgTalkMsg>(users[2]).numberId, 1001u);
    EXPECT_THAT(Ids(looker), ElementsAre(FWXY_MESSAGEBOX));
}

TEST_F(Relay, HostShowsButtonsHintsAndBoxes) {
    Fill();
    logic->onReciveServerCommand(nullptr, SVRCMD_SHOWBTN, "startbtn=0;matchbtn=1");
    // An empty message shows nothing: each player checked below has exactly one record of its
    // kind.
    logic->onReciveServerCommand(nullptr, SVRCMD_HINT, "message=");
    logic->onReciveServerCommand(nullptr, SVRCMD_AUTOREADY, "");
    logic->onReciveServerCommand(users[1], SVRCMD_HINT, "message='" + std::string(300, 'x') + "'");
    EXPECT_EQ(Only<msgShowBtn>(users[2]).buttons, msgShowBtn::kMatch);
    EXPECT_EQ(Only<msgMessageBox>(users[1]).text, std::string(255, 'x'));
    EXPECT_EQ(Only<msgMessageBox>(users[1]).method, msgMessageBox::kMovingText);
    EXPECT_THAT(Ids(looker), IsEmpty());

    // A title of 64 characters arrives empty, not cut, while the text beside it is kept. Unlike
    // the hints above, this box reaches the looker.
    logic->onReciveServerCommand(nullptr, SVRCMD_MESSAGEBOX, "Text=hi;Title=" + std::string(64, 't'));
    EXPECT_STREQ(Only<msgMessageBox>(looker).title, "");
    EXPECT_STREQ(Only<msgMessageBox>(looker).text, "hi");
}

TEST_F(Relay, VideoIdsAreTakenOnlyFromTheirOwnersAndToldToNewcomers) {
    Fill("IsVideoGame=yes;VideoSvrPort=-1");
    // The first packet names another player's number, and the second comes from a looker under its
    // own number. Neither is passed on.
    Send(users[0], msgVideoID{.brandId = 1, .numberId = 1001, .videoId = 5});
    Send(looker, msgVideoID{.brandId = 1, .numberId = 1003, .videoId = 6});
    EXPECT_THAT(host.sent, IsEmpty());
    Send(users[0], msgVideoID{.brandId = 1, .numberId = 1000, .videoId = 7});
    EXPECT_EQ(Only<msgVideoID>(users[1]).videoId, 7u);

    host.DeletePlayer(users[2]);
    // The newcomer was not there when id 7 was announced, so the table must have kept it. The
    // configured port of -1 is told as 8906.
    const User newcomer = Enter(2);
    EXPECT_EQ(Only<msgVideoID>(newcomer).videoId, 7u);
    const auto login = Only<msgVideoLoginData>(newcomer);
    EXPECT_EQ(login.address, platform::Settings().videoAddress);
    EXPECT_EQ(login.password, platform::Settings().videoPassword);
    EXPECT_EQ(login.port, 8906u);
    EXPECT_EQ(login.channel, 404u);
    EXPECT_STREQ(login.name, "406");
}

TEST_F(Watching, OnlyTheWatchedPlayerGrantsAndWithdrawsLeave) {
    Fill();
    Send(looker, msgQueryAction{.action = kActionWatch});
    EXPECT_THAT(Ids(users[0]), ElementsAre(FWXY_QUERYACTION));

    msgReplyAction reply{.firstBrandId = 1, .firstNumberId = 1003, .action = kActionWatch, .result = 1};
    // The reply names the looker correctly, but one sender sits at another seat and the other is
    // the looker itself, so neither grants anything.
    Send(users[1], reply);
    Send(looker, reply);
    EXPECT_FALSE(logic->IsWatchLooker(looker));
    Send(users[0], reply);
    // Repeating the grant changes nothing, which is why "may watch" appears once in the events.
    Send(users[0], reply);
    EXPECT_TRUE(logic->IsWatchLooker(looker));
    reply.result = 0;
    Send(users[0], reply);
    EXPECT_FALSE(logic->IsWatchLooker(looker));
    EXPECT_THAT(logic->events, ElementsAre("may watch", "may not watch"));
}

TEST_F(Watching, StandingAnswerIsGivenWithoutAskingAndLeavesWithThePlayer) {
    Fill();
    const msgQueryAction query{.firstNumberId = 11, .secondNumberId = 22, .action = kActionWatch};
    logic->SetWatchAllowType(users[0], WATCH_ALLOW_NONE);
    // The refused value 3 leaves the earlier setting in place, as the answer of 0 below shows.
    EXPECT_FALSE(logic->SetWatchAllowType(users[0], 3));
    Send(looker, query);
    EXPECT_EQ(Only<msgReplyAction>(looker).result, 0u);

    Forget();
    Send(users[0], msgReplyActionSetup{.action = kActionWatch, .setting = 1});
    Send(looker, query);
    EXPECT_EQ(Only<msgReplyAction>(looker).result, 1u);
    // The reply goes the other way round, so its first number is the query's second, 22.
    EXPECT_EQ(Only<msgReplyAction>(looker).firstNumberId, 22u);
    EXPECT_THAT(Ids(users[0]), IsEmpty());

    // The leave belonged to the player and not to the seat: whoever sits down at seat 0 next has
    // granted nothing.
    host.DeletePlayer(users[0]);
    Enter(0);
    EXPECT_FALSE(logic->IsWatchLooker(looker));
}

}  // namespace
