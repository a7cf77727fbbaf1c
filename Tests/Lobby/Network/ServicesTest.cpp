/*
 * Plays a player's path through the lobby against a scripted peer: login, rooms, a game, a dropped
 * link and purchases. A test starts a request through lobby or HttpInvoke, waits with Hear or
 * Until, and only then reads the cache, the table or the peer's own record. Hear takes the
 * beginning of a report and gives back the reports up to it, so one call can also check their
 * order. peer.Tell sets how the peer behaves and peer.Ask tells what it received; a fault set with
 * "on" is undone with "serve" before the next one.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Lobby/Web/HttpInvoke.h"
#include "PeerTest.h"

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int kRelinkBox = 3;

class Services : public PeerTest {
protected:
    void LoadProducts() {
        HttpInvoke::ObtainProductsList();
        ASSERT_EQ(Hear("products"), Lines{"products:5"});
    }

    std::string LogAndFiles() {
        std::ostringstream all;
        for (const std::string& line : java.log.Lines()) all << line << '\n';
        for (const auto& entry : std::filesystem::recursive_directory_iterator(java.DataFolder())) {
            // Empty files are skipped because inserting a buffer that yields no characters sets
            // the stream's failbit, and all later output would be lost.
            if (entry.is_regular_file() && entry.file_size() > 0) all << std::ifstream(entry.path()).rdbuf();
        }
        return all.str();
    }
};

// A session as bytes, as hexadecimal digits, and as the end of its text form.
Lines SpellingsOf(const std::string& hex) {
    std::string bytes;
    // Two digits make one byte: "4a" is read in base 16 as 74, the character 'J'.
    for (std::size_t at = 0; at < hex.size(); at += 2) bytes += char(std::stoi(hex.substr(at, 2), nullptr, 16));
    // Of 32 digits these are the last twelve, at 20 to 31; fewer than 20 digits would make substr
    // throw.
    std::string textEnd = hex.substr(20, 12);
    std::ranges::transform(textEnd, textEnd.begin(), toupper);
    return {bytes, hex, textEnd};
}

}  // namespace

TEST_F(Services, AGuestLogsInWhenEveryByteComesAlone) {
    peer.Tell("trickle on");
    lobby.Login("", "", ILobby::USERTYPE_ANONYMOUS);
    EXPECT_EQ(Hear("login"), Lines{"login:0:"});
    // ElementsAre fixes the order as well as the set, so an extra, missing or early message fails
    // the test.
    EXPECT_THAT(peer.Ask().received, ElementsAre("1", "11", "10113", "10115", "10101", "10117", "10119"));

    HttpInvoke::ObtainRoomInfo();
    Hear("count:4");
    RoomInfoX room;
    ASSERT_TRUE(lobby.GetRoomInfo(1, room));
    // The report awaited above says 4 while the count is 5, so the two numbers must not be
    // exchanged.
    EXPECT_EQ(lobby.GetRoomCount(), 5);
    EXPECT_EQ(room.name, "初级场");
    EXPECT_EQ(room.players, 124);
}

TEST_F(Services, EachAccountTypeLogsInUnderItsOwnBrandAndKind) {
    // Each row holds the type, then the brand and login kind that the peer must see. KELP and FERN
    // share brand 10 and differ only in kind, 1 against 0, so both values are compared.
    const std::tuple<ILobby::USERTYPE, std::uint32_t, int> cases[] = {
        {ILobby::USERTYPE_KELP, 10, 1},     {ILobby::USERTYPE_MOSS, 1, 0},    {ILobby::USERTYPE_FERN, 10, 0},
        {ILobby::USERTYPE_ANONYMOUS, 3, 3}, {ILobby::USERTYPE_TARLO, 100, 0}, {ILobby::USERTYPE_RUSK, 1156, 0},
        {ILobby::USERTYPE_VORIN, 22, 0},
    };
    for (const auto& [type, brand, kind] : cases) {
        lobby.Login(peer.kUser, peer.kPassword, type);
        ASSERT_EQ(Hear("login"), Lines{"login:0:"}) << type;
        const support::PeerReport report = peer.Ask();
        EXPECT_EQ(std::pair(report.brand, report.loginKind), std::pair(brand, kind)) << type;
    }
}

TEST_F(Services, EveryFailedLoginReachesTheScreen) {
    // Each row pairs a fault with the beginning of the report it must cause. The garbage rows name
    // no code, so any failure will do for them.
    const std::pair<std::string, std::string> cases[] = {
        {"1 refuse", "login:6"},     {"11 drop", "login:6"},      {"10115 refuse", "login:1"},
        {"10101 refuse", "login:4"}, {"10101 garbage", "login:"}, {"10119 drop", "login:6"},
        {"10119 garbage", "login:"},
    };
    for (const auto& [fault, report] : cases) {
        SCOPED_TRACE(fault);
        peer.Tell("on " + fault);
        lobby.Login(peer.kUser, peer.kPassword, ILobby::USERTYPE_TARLO);
        // For "10101 garbage" the wait ends at any login report, a success included, so success
        // has to be ruled out here.
        EXPECT_THAT(Hear(report), Not(Contains("login:0:")));
        lobby.CancelLogin();
        // Takes the part before the space, so "10115 refuse" becomes "on 10115 serve" and the next
        // row meets its own fault alone.
        peer.Tell("on " + fault.substr(0, fault.find(' ')) + " serve");
    }

    lobby.Login(peer.kUser, "not the password", ILobby::USERTYPE_TARLO);
    Hear("login:4");
    // A normal login must still work after all the failures above.
    LogIn();
    peer.Tell("shut");
    lobby.Login(peer.kUser, peer.kPassword, ILobby::USERTYPE_TARLO);
    EXPECT_EQ(Hear("login"), Lines{"login:6:"});
}

TEST_F(Services, AWholeGameIsCarriedAndItsScoreKept) {
    LogIn();
    SitDown();
    Send(msgPlayerStart{});
    // The condition also drives the game: each time it is tried, the peer is told to advance once
    // more before the table is looked at.
    Until("the end of the game", [&] {
        peer.Tell("advance 1");
        return table.Got(FWXY_ENDING);
    });
    EXPECT_TRUE(table.Got(msgHandCard::kId));
    EXPECT_TRUE(table.Got(msgPlayCard::kId));

    lobby.LeaveGame();
    lobby.LoadUserInfo();
    Hear("user");
    PlayerInfoX user;
    lobby.GetUserInfo(user);
    // The score must have moved from its starting 10000, or the comparison with the peer could
    // pass without any result having been carried.
    EXPECT_NE(user.score, 10000);
    EXPECT_EQ(user.score, peer.Ask().score);
    EXPECT_EQ(peer.Ask().Count("11101"), 1) << "what is sent just before a close must still go out";
}

TEST_F(Services, WhatTheRoomPushesIsKeptAndTheLinkStands) {
    const GameDataCache& cache = *GameDataCache::sharedCache();
    LogIn();
    EXPECT_EQ(peer.Ask().Count("11351"), 2) << "the second at the end of the room's batch";

    lobby.EnterRoom(1);
    EXPECT_THAT(Hear("sit:0"), Contains("count:-1"));
    EXPECT_EQ(cache.playerInfoForBrand(100, 70001).netSpeed, 42);
    EXPECT_THAT(cache.getExpandAttribute(), ElementsAre(11, 12));
    // The size is asserted first because reading element 0 of an empty list is undefined.
    ASSERT_EQ(cache.getPropsIDs().size(), 1u);
    EXPECT_EQ(std::pair(cache.getPropsIDs()[0].id, cache.getPropsIDs()[0].count), std::pair(31, 3));
    ASSERT_EQ(cache.getTimePropsID().size(), 1u);
    EXPECT_EQ(std::pair(cache.getTimePropsID()[0].id, cache.getTimePropsID()[0].expiry), std::pair(41, 999u));
    const std::pair<std::function<void()>, const char*> dumps[] = {
        {[&] { cache.printPropsData(); }, "money 5, charm 6, contribution 7"},
        {[&] { cache.printPropsInfo(); }, "player 100/70001: charm 6, contribution 7"},
        {[&] { cache.printTimePropsInfo(); }, "prop 41 until 999"},
    };
    for (const auto& [dump, line] : dumps) {
        // Cleared for each dump, so that a line found was written by this dump and not by an
        // earlier one.
        java.log.Clear();
        dump();
        EXPECT_TRUE(java.log.Contains(line)) << line;
    }

    lobby.SetGame(&table);
    Hear("room:0");
    Until("the start button", [&] { return table.Got(FWXY_SHOWBTN); });
    // From here on the log holds only what follows the change of seat, so the quick start found
    // below belongs to it.
    java.log.Clear();
    lobby.ChangeSeat();
    Until("the other seat", [&] { return java.log.Contains("[Room] >>> 换位"); });
    EXPECT_TRUE(java.log.Contains("[Room] >> 快速开始"));
    // Still one link: the change of seat must not have opened another.
    EXPECT_EQ(peer.Ask().links, 1);
}

TEST_F(Services, ADroppedLinkRaisesTheBoxAndStopsTheHeartbeat) {
    LogIn();
    SitDown();
    Send(msgPlayerStart{});
    clock.Advance(10s);
    // Shows that the beat runs while the link stands; without this the silence checked after the
    // drop would prove nothing.
    UntilReceived("2");

    peer.Tell("drop");
    Until("the box", [&] { return !java.boxes.empty(); });
    EXPECT_EQ(java.boxes.at(0).id, kRelinkBox);
    EXPECT_THAT(java.boxes.at(0).buttons, ElementsAre("重连", "取消"));
    java.log.Clear();
    // Six times the span that was enough for a beat above, so one still running would show in the
    // log.
    clock.Advance(60s);
    java.Deliver();
    EXPECT_FALSE(java.log.Contains("sendHeartBeat"));

    // Forgets the first deal, whose msgHandCard would otherwise satisfy the wait below before the
    // relinked room has sent anything.
    table.messageIds.clear();
    lobby.RelinkRoom();
    Hear("sit:0");
    lobby.SetGame(&table);
    Until("the kept hand", [&] { return table.Got(msgRelinkEnter::kId) && table.Got(msgHandCard::kId); });
}

TEST_F(Services, APurchaseRunsThroughItsStates) {
    LogIn();
    LoadProducts();
    lobby.PayProduct(1);
    // Payments are not approved yet, so the purchase ends in state 2, the peer hears of the
    // cancelling and the score stays as it was.
    EXPECT_THAT(Hear("purchase:2"), ElementsAre("purchase:4", "purchase:0", "purchase:2"));
    UntilReceived("cancel");
    EXPECT_EQ(peer.Ask().score, 10000);

    java.approvePayments = true;
    lobby.PayProduct(1);
    EXPECT_THAT(Hear("verdict"), ElementsAre("purchase:4", "purchase:0", "purchase:1", "verdict:1:13000:8"));
    // The verdict's 13000 on top of the starting 10000.
    EXPECT_EQ(peer.Ask().score, 23000);
}

TEST_F(Services, ABrokenPurchaseNeverLeavesTheStoreWaiting) {
    java.approvePayments = true;
    LogIn();
    LoadProducts();
    // Where the purchase breaks decides the report: a failed order ends in purchase:5, while a
    // failure at 10111 or at the receipt comes after payment and ends in an empty verdict.
    const std::pair<std::string, std::string> cases[] = {
        {"order refuse", "purchase:5"},    {"order status 500", "purchase:5"},    {"order reply {}", "purchase:5"},
        {"10111 refuse", "verdict:0:0:0"}, {"10111 drop", "verdict:0:0:0"},       {"receipt refuse", "verdict:0:0:0"},
        {"receipt drop", "verdict:0:0:0"}, {"receipt reply {}", "verdict:0:0:0"},
    };
    for (const auto& [fault, report] : cases) {
        SCOPED_TRACE(fault);
        peer.Tell("on " + fault);
        lobby.PayProduct(0);
        Hear(report);
        peer.Tell("on " + fault.substr(0, fault.find(' ')) + " serve");
    }
    EXPECT_EQ(peer.Ask().score, 10000);
    // Only the last three rows reach the receipt, and each may send it once; a retry or a receipt
    // from an earlier row would raise the count.
    EXPECT_EQ(peer.Ask().Count("receipt"), 3) << "a receipt is never repeated";
}

TEST_F(Services, NoPasswordOrSessionIsLoggedOrStoredInTheClear) {
    Lines secrets{peer.kPassword, "new&word"};
    // Run after each of the two logins, so that the sessions of both are searched for. A session
    // noted twice is only searched for twice.
    const auto noteSessions = [&] {
        for (const std::string& hex : peer.Ask().secrets) std::ranges::copy(SpellingsOf(hex), back_inserter(secrets));
    };
    java.approvePayments = true;
    HttpInvoke::ObtainGameInfo();
    HttpInvoke::ObtainRegisterCheck("小明");
    Hear("name:0");
    HttpInvoke::ObtainRegisterData("小明", "new&word", 1);
    Hear("register:0");

    lobby.Login(peer.kIncompleteUser, peer.kPassword, ILobby::USERTYPE_KELP);
    Hear("login:5");
    HttpInvoke::ObtainFillUp("小红", 0);
    Hear("fill-up:0");
    EXPECT_EQ(peer.Ask().nickname, "小红");
    noteSessions();

    LogIn();
    HttpInvoke::ObtainDailyPresent();
    Hear("present:0:500");
    SitDown();
    LoadProducts();
    lobby.PayProduct(0);
    Hear("verdict:1");
    noteSessions();

    // Each picture is stored by a thread of its own, through a temporary file that is then renamed.
    Until("the pictures", [&] {
        for (const char* product : {"beans.6", "beans.12", "beans.30", "beans.68", "beans.128"}) {
            if (!exists(java.DataFolder() / (std::string(product) + ".png"))) return false;
        }
        // A name still ending in .new means that a picture is being written, and the files must
        // not be gathered while they are being renamed.
        return std::ranges::none_of(std::filesystem::directory_iterator(java.DataFolder()),
                                    [](const auto& entry) { return entry.path().extension() == ".new"; });
    });
    const std::string kept = LogAndFiles();
    // Proves that the gathered text holds real stored data; in an empty text no secret would be
    // found and the test would pass for nothing.
    ASSERT_THAT(kept, HasSubstr("KW_DATA_TEMP_KEY"));
    for (const std::string& secret : secrets) EXPECT_EQ(kept.find(secret), kept.npos) << secret;
}
