/*
 * Checks what the lobby's data cache accepts, keeps and gives back: room lists, player records,
 * usage counters and the files of the last login and the password. The builders at the top make
 * XML that ends just at a bound of RoomList, so that the tests can set the last list accepted
 * beside the first one refused. Tests of the XML alone call RoomList directly, while the others
 * feed replies and records to the cache and look at the lobby, the log or the stored file. The
 * last test runs a whole session against a peer and compares folders before and after it.
 */
#include <fstream>
#include <functional>
#include <map>

#include "Engine/System/Files.h"
#include "Lobby/Data/DataAcq.h"
#include "Lobby/Data/DefaultSetting.h"
#include "Lobby/Data/RoomList.h"
#include "Lobby/Data/StoredPassword.h"
#include "Lobby/Web/HttpInvoke.h"
#include "Lobby/Web/NativeHttpWrap.h"
#include "Network/PeerTest.h"
#include "OnlineTest.h"
#include "Platform/SysFunc.h"
#include "Platform/Text.h"
#include "Support/ProcessLocale.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using DataCache = OnlineTest;

// Counts its own copy of `times` down, so zero gives an empty text.
std::string Repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

// Rooms as the lobby lists them.
std::string RealRooms(int rooms) {
    std::string xml;
    for (int room = 0; room < rooms; ++room) {
        xml += "<room caption='\xD0\xC2\xCA\xD6\xB3\xA1' id='" + std::to_string(100 + room) +
               "' ip='10.0.0.1' port='40001' maxplayers='300'/>";
    }
    return xml;
}

// As many of `room`, numbered from 1 at each "#", as a list of the download's size holds, in a game of keyword "k"
// beside `others` before it; beyond the most rooms of a game, the rest go to another game.
std::string Largest(std::string_view room, std::string_view others = {}, int* rooms = nullptr) {
    constexpr std::string_view kHead = "<?xml version='1.0' encoding='GBK'?>\n<list>";
    constexpr std::string_view kOurs = "<game keyword='k' treeid='33' nodeid='3070'>", kTail = "</game></list>";
    constexpr std::string_view kNext = "</game><game keyword='o'>";
    std::string xml = std::string(kHead) + std::string(others) + std::string(kOurs);
    // The loop has no end of its own: it stops at the first room that would not fit together with
    // the closing tags.
    for (int number = 1;; ++number) {
        std::string each(room);
        // Every "#" is replaced, since a room may carry its number twice, as in its id and in its
        // sign-up address.
        for (std::size_t at; (at = each.find('#')) != each.npos;) each.replace(at, 1, std::to_string(number));
        // A game with more rooms than the most would be refused, so the next room first closes our
        // game and opens another. The tags are part of `each`, so the check of the size below
        // counts them too.
        if (number == RoomList::kMostRooms + 1) each = std::string(kNext) + each;
        if (xml.size() + each.size() + kTail.size() > RoomList::kLargestList) break;
        xml += each;
        // Counts the rooms of our own game, so it stays at the most once the rooms go to the other
        // one.
        if (rooms) *rooms = std::min(number, RoomList::kMostRooms);
    }
    return xml + std::string(kTail);
}

// A room of `attributes` attributes beyond its id, address, port and caption, named with words of four letters.
std::string RoomOfAttributes(int attributes, std::string_view id = "#") {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
    std::string room = "<r id='" + std::string(id) + "' ip='1.1.1.1' port='1' caption='a'";
    // The last two letters count in base 26, so the names differ for up to 676 attributes: number
    // 0 is "xyaa", 26 is "xyba" and 59 is "xych".
    for (std::size_t n = 0; n < static_cast<std::size_t>(attributes); ++n) {
        room += std::string(" xy") + kLetters[n / kLetters.size() % kLetters.size()] + kLetters[n % kLetters.size()] +
                "='1'";
    }
    return room + "/>";
}

TEST_F(DataCache, KeepsTheRoomsAndIdsOfOurGameOnly) {
    LoadRoomList();
    EXPECT_THAT(cache.Rooms().names, ElementsAre("新手场", "match", "closed"));
    EXPECT_THAT(cache.Rooms().signUpUrls, ElementsAre("", "http://127.0.0.1:1/card?n=%d0%s%n&id=%s", ""));
    EXPECT_STREQ(cache.get_treeID(), "33");
    EXPECT_EQ(cache.get_playType(), 1);

    RoomInfoX info;
    // The counts stand in every second field from the third on, so this gives 1, 2 and 3 to the
    // three rooms. The next line replaces all of them: its empty field is passed over, 12 falls to
    // room 0, and room 1, left without a count, reads -1.
    cache.setRoomNum("a:b:1:c:2:d:3");
    cache.setRoomNum("a::b:12");
    ASSERT_TRUE(lobby.GetRoomInfo(0, info));
    EXPECT_EQ(std::pair(info.players, info.maxPlayers), std::pair(12, 300));
    ASSERT_TRUE(lobby.GetRoomInfo(1, info));
    EXPECT_EQ(info.players, -1);
    EXPECT_FALSE(lobby.GetRoomInfo(3, info));
}

TEST_F(DataCache, AnUnreadableRoomListLeavesTheOldOne) {
    LoadRoomList();
    // In turn: nothing at all, no root element, a list cut off in the middle, elements that are
    // never closed, and one tag with 40000 attributes that has no end.
    for (const std::string& xml : {std::string(), std::string("<!-- no root -->"), kRoomList.substr(0, 200),
                                   Repeated("<a>", 1999), Repeated("<a>", 300000), "<a " + Repeated("b=1 ", 40000)}) {
        EXPECT_FALSE(cache.setRoomList(xml.data(), xml.size(), "GBK")) << xml.substr(0, 20);
    }
    // The three rooms of the first load are still there, so a failed load must not clear the cache
    // before it has read the new text.
    EXPECT_EQ(lobby.GetRoomCount(), 3);
}

// The parser walks up to the document from every element that it reads, and a list has three levels: with one to
// spare, four.
TEST(RoomList, ANestingDeeperThanAListNeedsIsUnreadableButALongListIsNot) {
    constexpr int kDeepest = 4;
    // Read by its quotes, each of these tags closes itself. A reader that lets the character
    // reference run on to its semicolon takes the tag as open, and then 300 of them nest. The text
    // has to be refused in either case.
    EXPECT_FALSE(RoomList::IsReadable(Repeated("<a v='&#'/>#1;'>", 300) + Repeated("</a>", 300)));
    EXPECT_FALSE(RoomList::IsReadable(Repeated("<a>", kDeepest + 1) + Repeated("</a>", kDeepest + 1)));
    // Three levels around the rooms make four, the deepest allowed. The 3000 rooms stand side by
    // side and add nothing to the depth.
    EXPECT_TRUE(RoomList::IsReadable(Repeated("<a>", kDeepest - 1) + RealRooms(3000) + Repeated("</a>", kDeepest - 1)));
    // In an 8-bit locale the parser could fold 0xDD into the version's "i" and read past the measure's bracket.
    const std::string folded =
        "<?xml vers\xDDon='>'?><list>" + Repeated("<a>", static_cast<int>(RoomList::kMostElements) - 1);
    for (const char* locale : support::kLocales) {
        const support::ProcessLocale inLocale(locale);
        // Without the locale the check below would prove nothing about it, so a missing one fails
        // the test instead of being passed over.
        ASSERT_TRUE(inLocale) << locale << " is missing: scripts/setup makes it";
        EXPECT_FALSE(RoomList::IsReadable(folded)) << locale;
    }
}

// The parser compares each attribute with those before it in the element.
TEST(RoomList, AnElementOfFarMoreAttributesThanARoomCarriesIsUnreadable) {
    const auto room = [](int attributes) {
        std::string xml = "<room";
        for (int n = 0; n < attributes; ++n) xml += " a" + std::to_string(n) + "='room'";
        return xml + "/>";
    };
    constexpr int kMost = RoomList::kMostAttributesOfAnElement;
    // A thousand elements at the bound are readable, so the bound holds for one element and not
    // for the sum.
    EXPECT_TRUE(RoomList::IsReadable("<list>" + Repeated(room(kMost), 1000) + "</list>"));
    EXPECT_FALSE(RoomList::IsReadable("<list>" + room(kMost + 1) + "</list>"));
    // The element that is too wide comes after ten narrow ones, so it is not enough to look at the
    // first.
    EXPECT_FALSE(RoomList::IsReadable("<list>" + Repeated(room(2), 10) + room(kMost + 1) + "</list>"));
}

// Each node and each attribute costs the parser about the same however few bytes spell it, so the list bounds them
// in all, and its bytes.
TEST(RoomList, AListOfMoreElementsCountsOrBytesThanItsBoundsIsUnreadable) {
    const auto list = [](std::string_view inside) { return "<list>" + std::string(inside) + "</list>"; };
    constexpr int kMostElements = static_cast<int>(RoomList::kMostElements);
    // The list is an element itself, which leaves room for one fewer inside it.
    EXPECT_TRUE(RoomList::IsReadable(list(Repeated("<r/>", kMostElements - 1))));
    EXPECT_FALSE(RoomList::IsReadable(list(Repeated("<r/>", kMostElements))));

    // Elements of `attributes` attributes, each a count, and the compares of their names, with the list's own, and
    // comments for the rest.
    const auto ofCounts = [&](std::size_t counts, int attributes) {
        std::string room = "<r";
        for (int n = 0; n < attributes; ++n) room += " a" + std::to_string(n) + "=1";
        room += "/>";
        const auto each = static_cast<std::size_t>(attributes);
        // Each name is compared with those before it: seven attributes cost 0 + 1 + ... + 6 = 21
        // comparisons.
        const std::size_t comparisons = each * (each - 1) / 2;
        std::size_t rooms = 0;
        // Finds the most rooms whose charge stays within `counts`: one for the list, one for each
        // room and each attribute, and the comparisons. These are divided after they have been
        // summed over all rooms, so the rounding happens once and not in each room.
        while (1 + (rooms + 1) * (1 + each) + (rooms + 1) * comparisons / RoomList::kComparisonsOfACount <= counts) {
            ++rooms;
        }
        const std::size_t charged = 1 + rooms * (1 + each) + rooms * comparisons / RoomList::kComparisonsOfACount;
        // A comment costs one count, so the rest is filled up one by one and the list is charged
        // `counts` exactly. One count more must then tip it over.
        return list(Repeated(room, static_cast<int>(rooms)) + Repeated("<!---->", static_cast<int>(counts - charged)));
    };
    for (const int attributes : {7, RoomList::kMostAttributesOfAnElement}) {
        EXPECT_TRUE(RoomList::IsReadable(ofCounts(RoomList::kMostCounts, attributes))) << attributes;
        EXPECT_FALSE(RoomList::IsReadable(ofCounts(RoomList::kMostCounts + 1, attributes))) << attributes;
    }
    // Texts between the tags are nodes too.
    EXPECT_FALSE(RoomList::IsReadable(list(Repeated("<r/>x", static_cast<int>(RoomList::kMostCounts / 2)))));

    // Spaces fill the list to the last byte allowed, so a single space more, even after the
    // closing tag, is too much.
    const std::string filled = list(std::string(RoomList::kLargestList - list("").size(), ' '));
    EXPECT_TRUE(RoomList::IsReadable(filled));
    EXPECT_FALSE(RoomList::IsReadable(filled + " "));
}

// However densely a lobby writes its rooms, with as many games as it has, a list within the download and the most
// rooms of a game is read whole.
TEST_F(DataCache, EveryRoomListThatALobbyCouldWriteWithinTheDownloadIsRead) {
    const std::string kNewcomers = "\xD0\xC2\xCA\xD6";
    // The id, address, port and caption are four attributes already, so this room has exactly the
    // most that an element may carry.
    const std::string widest = RoomOfAttributes(RoomList::kMostAttributesOfAnElement - 4);
    const std::string signUp = "\n\t<room id='#' caption='" + kNewcomers +
                               "' ip='10.0.0.1' port='40001' maxplayers='300' playtype='1' "
                               "config='a=1;popupurl=http://10.0.0.1:8080/sign?room=#&amp;id=[NUMBERID]'/>";
    std::string games;
    for (int game = 0; game < 2000; ++game) {
        games += "<game keyword='g" + std::to_string(game) + "' treeid='1' nodeid='2'><room id='1' caption='" +
                 kNewcomers + "' ip='10.0.0.1' port='9000'/></game>";
    }
    const std::vector<std::pair<std::string, std::string>> shapes = {
        {"<room id=\"#\" caption=\"" + kNewcomers + "\" ip=\"10.0.0.1\" port=\"9000\"></room>", ""},
        {"<r id='#' ip='1.1.1.1' port='1' caption='a'/>", ""},
        {widest, ""},
        {signUp, ""},
        {"<room id='#' caption='" + kNewcomers + "' ip='10.0.0.1' port='9000'/>", games},
    };
    for (const auto& [room, others] : shapes) {
        int rooms = 0;
        const std::string xml = Largest(room, others, &rooms);
        // Shows that the list really is full: one more room would not have fitted. The 20 bytes
        // allow for the digits that take the place of "#".
        ASSERT_GT(xml.size() + room.size() + 20, RoomList::kLargestList) << room;
        const auto list = RoomList::Parse(xml, "k");
        ASSERT_TRUE(list) << room;
        EXPECT_EQ(list->names.size(), static_cast<std::size_t>(rooms)) << room;
        // The rooms are numbered from 1, so the last id equals their number. Together with the
        // size this shows that the end of our game was reached and none was lost on the way.
        EXPECT_EQ(list->attributes.back().at("id"), std::to_string(rooms)) << room;
        EXPECT_LE(rooms, RoomList::kMostRooms);
    }
}

// Lobbies add attributes to their rooms over the years, in every game of the list.
TEST_F(DataCache, RoomsOfManyAttributesAreReadInEveryGame) {
    const std::string xml = "<list><game keyword='o'>" + RoomOfAttributes(60, "1") + "</game><game keyword='k'>" +
                            RoomOfAttributes(60, "2") + "</game></list>";
    const auto list = RoomList::Parse(xml, "k");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->attributes.size(), 1u);
    // The 60 attributes and the four that each room has. The last of the 60, number 59, is "xych".
    EXPECT_EQ(list->attributes[0].size(), 64u);
    EXPECT_EQ(list->attributes[0].at("id"), "2");
    EXPECT_EQ(list->attributes[0].at("xych"), "1");
}

// The site shows every room of our game, so a list gives it no more than that; the other games' rooms are not ours.
TEST(RoomList, AGameOfMoreRoomsThanTheSiteShowsIsRefused) {
    // The other game's 1000 rooms come on top of ours in both lists, so the first one is accepted
    // although it holds more rooms in all than a game may have.
    const auto list = [](int ours) {
        return "<list><game keyword='k'>" + Repeated("<r/>", ours) + "</game><game keyword='o'>" +
               Repeated("<r/>", 1000) + "</game></list>";
    };
    const auto most = RoomList::Parse(list(RoomList::kMostRooms), "k");
    ASSERT_TRUE(most);
    EXPECT_EQ(most->names.size(), static_cast<std::size_t>(RoomList::kMostRooms));
    EXPECT_FALSE(RoomList::Parse(list(RoomList::kMostRooms + 1), "k"));
}

// The whole list goes through Java at once, and reads as if each text had gone alone.
TEST_F(DataCache, EveryCaptionReadsAsItsOwnConversionGivesIt) {
    const std::string_view kNewcomers = "\xD0\xC2\xCA\xD6\xB3\xA1";
    // Several captions end in the first half of a two-byte character. If the texts were simply
    // joined for the conversion, that byte would swallow the start of the next caption. "\xD0" and
    // "a" are written apart because the compiler would read the "a" as another hexadecimal digit.
    Lines captions = {std::string(kNewcomers),
                      "match",
                      "",
                      "\xD0",
                      "\xD0"
                      "a",
                      "a\xD0",
                      "\x80\xFF\xA1",
                      "\x81\x40\xFE\xFE",
                      "\xA1\xA1\xB0",
                      std::string(1500, 'a')};
    // Grows six bytes at a time to 3000. Every second copy below starts at its second byte, so
    // that its pairs are shifted and it reads as other characters.
    std::string longCaption;
    while (longCaption.size() < 3000) longCaption += kNewcomers;
    // Longer than a name may be, and enough of them to take several trips.
    for (int n = 0; n < 40; ++n) captions.push_back(longCaption.substr(n % 2));
    // The first room has no caption. It still takes a place with an empty name, so caption n
    // belongs to room n + 1 below.
    std::string xml = "<list><game keyword='k'><room id='1'/>";
    for (const std::string& caption : captions) xml += "<room caption='" + caption + "' id='2'/>";
    const auto list = RoomList::Parse(xml + "</game></list>", "k");

    ASSERT_TRUE(list);
    ASSERT_EQ(list->names.size(), captions.size() + 1);
    EXPECT_EQ(list->names[0], "");
    EXPECT_EQ(list->names[1], "新手场");
    EXPECT_EQ(list->names[2], "match");
    for (std::size_t room = 0; room < captions.size(); ++room) {
        EXPECT_EQ(list->names[room + 1], platform::ToUtf8(captions[room])) << room;
        EXPECT_EQ(list->attributes[room + 1].at("caption"), list->names[room + 1]) << room;
    }
    // The last caption has 2999 bytes, as its number 39 is odd, but its name must have been cut to
    // less than 1024.
    EXPECT_LT(list->names.back().size(), 1024u);
}

// Rooms named by a lobby that writes GBK and GB18030: their captions and attributes read as written.
TEST_F(DataCache, RoomCaptionsAndAttributesBeyondGb2312ReadWhole) {
    // The first caption needs GBK beyond GB2312, and the second begins with a character of four
    // bytes in GB18030. The digit 3 is written as \x33, as a plain one would be read as part of
    // the escape before it. The second rule is a four-byte character cut off after two bytes and
    // must give a single replacement character.
    const std::string xml =
        "<?xml version='1.0' encoding='GBK'?><list><game keyword='k'>"
        "<room caption='\x88\xF6\xB4\xCE\xCD\xF5\x88\xD2' id='1' rule='\xCC\xD5\x86\xB4\x33\xBA\xC5'/>"
        "<room caption='\x95\x32\x82\x36\xC8\xCB' id='2' rule='\x81\x30'/>"
        "<room caption='\xD0\xC2\xCA\xD6\xB3\xA1' id='3'/></game></list>";
    const auto list = RoomList::Parse(xml, "k");

    ASSERT_TRUE(list);
    EXPECT_THAT(list->names, ElementsAre("場次王堃", "𠀀人", "新手场"));
    EXPECT_EQ(list->attributes[0].at("rule"), "陶喆3号");
    EXPECT_EQ(list->attributes[1].at("rule"), "\uFFFD");
    EXPECT_EQ(list->attributes[1].at("id"), "2");
}

// The site asks for every room when it lists them and again at each refresh of the counts.
TEST_F(DataCache, ARefreshOfManyRoomCountsAnswersEachRoomButLogsOnlyTheFirst) {
    constexpr int kRooms = 100;
    std::string xml = "<list><game keyword='ZaDozUvOdu'>";
    for (int room = 0; room < kRooms; ++room) xml += "<r caption='r" + std::to_string(room) + "' maxplayers='9'/>";
    xml += "</game></list>";
    ASSERT_TRUE(cache.setRoomList(xml.data(), xml.size(), "GBK"));
    // Room n is given n players. The counts for 50 rooms more than the list has must do no harm.
    std::string counts = "tree:node";
    for (int room = 0; room < kRooms + 50; ++room) counts += ":" + std::to_string(room) + ":r" + std::to_string(room);
    screens.RegisterWith(lobby);
    // Emptied after the list is loaded, so that the lines counted below come from the refresh and
    // the questions that follow it.
    java.log.Clear();

    // The reply is handed straight to the handler of the room counts, without a request. The
    // screens registered above must then hear the count of the last room, 99, exactly once.
    NativeHttpWrap::instance(HTTP_ROOMINFO)->OnHttpResult(nullptr, 0, counts.data(), counts.size());
    EXPECT_EQ(std::ranges::count(screens.Take(), std::string("count:") + std::to_string(kRooms - 1)), 1);
    for (int room = 0; room < kRooms; ++room) {
        RoomInfoX info;
        ASSERT_TRUE(lobby.GetRoomInfo(room, info));
        EXPECT_EQ(std::tuple(info.name, info.maxPlayers, info.players),
                  std::tuple("r" + std::to_string(room), 9, room));
    }
    const auto logged = std::ranges::count_if(
        java.log.Lines(), [](const std::string& line) { return line.find("GetRoomInfo : ") != line.npos; });
    EXPECT_TRUE(java.log.Contains("GetRoomInfo : r0  num: 0"));
    // Each of the 100 rooms was asked for in the loop above, so fewer than 50 lines show that not
    // every answer is logged.
    EXPECT_LT(logged, kRooms / 2);
}

TEST_F(DataCache, GameInformationIsKeptInTheLastLoginFile) {
    // The fourth field is the version. The name after it has 256 letters, which leave no space for
    // a closing zero in its field of 256 bytes, so it is expected to be stored empty.
    cache.cacheWebData(("10.1.2.3:4010|x|y|2.5|" + std::string(256, 'n') + "|http://down|0|Other").c_str());
    const auto field = [](std::string_view text, std::size_t size) {
        return Body().Raw(text).Zeros(size - text.size()).bytes;
    };
    // The whole record is 904 bytes long, with each text padded with zeros to the width of its
    // field. The numbers are written least significant byte first.
    const std::string expected = field("10.1.2.3", 64) + field("4010", 64) + Body().U32(10).U32(304).Zeros(64).bytes +
                                 field("0", 64) + field("2.5", 64) + field("", 256) + field("http://down", 256) +
                                 field("Other", 64);
    EXPECT_EQ(engine::files::Read("config.cfg"), expected);

    // None of these may touch the file: an empty reply, a host that is no numeric address, an
    // address of three parts, and a port of 64 digits, one too many for its field with the closing
    // zero.
    for (const std::string& reply : Lines{"", "host:1|a|b|c", "1.2.3:4|a|b|c", "1.2.3.4:" + std::string(64, '5')}) {
        cache.cacheWebData(reply.c_str());
        EXPECT_EQ(engine::files::Read("config.cfg"), expected) << reply;
    }

    lobby.PreLogin("", "");
    lobby.Login("ann", "pw", ILobby::USERTYPE_FERN);
    // The login goes to the address from the first reply, so the refused ones have not changed the
    // settings in memory either.
    EXPECT_THAT(server.connects, ElementsAre("10.1.2.3:4010"));
}

TEST_F(DataCache, ADamagedLastLoginFileIsReadWithinItsFields) {
    // There is no zero anywhere in these bytes, so the reader has to end each text itself: 63
    // characters and the closing zero fill the field of 64.
    cache.applyLastLoginData(std::string(5000, '7'));
    EXPECT_EQ(cache.get_loginIP(), std::string(63, '7'));
    // The address and its zeros take 64 bytes, so "40" is the start of the port. The data ends
    // there, and the fields that it does not reach must read as empty or zero.
    cache.applyLastLoginData(Body().Raw("1.2.3.4").Zeros(57).Raw("40").bytes);
    EXPECT_STREQ(cache.get_loginIP(), "1.2.3.4");
    EXPECT_STREQ(cache.get_loginPort(), "40");
    EXPECT_EQ(cache.get_brandID(), 0u);
}

// The settings at hand stay when what stands under the name is no file of its own, or one beyond any record.
TEST_F(DataCache, ALastLoginFileOfAnotherKindIsNotRead) {
    namespace fs = std::filesystem;
    const support::TempFolder outside;
    // A whole record of 8 + 56 + 1 + 839 = 904 bytes, so nothing in its contents gives a reason to
    // refuse it.
    const std::string otherLogin = Body().Raw("10.9.9.9").Zeros(56).Raw("1").Zeros(839).bytes;
    const fs::path elsewhere = outside.Write("config.cfg", otherLogin);
    const fs::path file = engine::files::StoredPath(engine::files::kLastLoginFile);
    const std::pair<const char*, std::function<void()>> odd[] = {
        {"a link to a file outside", [&] { fs::create_symlink(elsewhere, file); }},
        {"a file too large",
         [&] {
             std::ofstream(file) << otherLogin;
             // The valid record is stretched with zeros to one byte more than the largest stored
             // file, which leaves its size as the reason to refuse it.
             fs::resize_file(file, engine::files::kLargestStoredFile + 1);
         }},
    };
    for (const auto& [kind, make] : odd) {
        // Clears what the round before left. Otherwise the second case would write through the
        // link of the first into the folder outside.
        fs::remove_all(file);
        make();
        cache.set_loginIP("127.0.0.1");
        cache.readLastLoginData();
        EXPECT_STREQ(cache.get_loginIP(), "127.0.0.1") << kind;
    }
}

TEST_F(DataCache, PlayersAreFoundBySeatAndBoundedInNumber) {
    using namespace ZQProtocol::V10::Game::RoomClient;
    const auto player = [](std::uint32_t numericId, Place place) {
        PlayerInfo info;
        info.player = {10, numericId};
        info.place = place;
        return info;
    };
    const auto seated = [this](int table, int seat) {
        return cache.playerInfoInTableSeat(table, seat).player.numericId;
    };

    // Player 2 is cached before player 1 at the same seat, so the answer 1 below comes from the
    // order of the keys and not from that of arrival.
    cache.cachePlayer(player(2, {3, 1}));
    cache.cachePlayer(player(1, {3, 1}));
    cache.cachePlayer(player(3, {1, 3}));
    EXPECT_EQ(seated(3, 1), 1u) << "the first in key order";
    // Moving player 1 to table 4 uncovers player 2 at the old seat. Player 2 then moves too, by
    // being cached again, and player 1 is removed, which leaves both earlier seats empty.
    cache.updatePlayerState({.place = {4, 0}, .player = {10, 1}});
    EXPECT_EQ(std::tuple(seated(3, 1), seated(4, 0)), std::tuple(2u, 1u));
    cache.cachePlayer(player(2, {5, 2}));
    cache.dumpInfoForBrandID(10, 1);
    EXPECT_EQ(std::tuple(seated(3, 1), seated(4, 0), seated(5, 2)), std::tuple(0u, 0u, 2u));
    EXPECT_EQ(seated(3 + 65536, 1), 0u);

    // Players 2 and 3 are still in the cache, so the loop below fills it to the last place. Its
    // numbers start at 100, which keeps 99 for a newcomer who finds no place.
    const std::uint32_t cached = 2;
    for (std::uint32_t id = 100; id < 100 + RoomCache::kMaxPlayers - cached; ++id)
        cache.cachePlayer(player(id, {9, 0}));
    cache.cachePlayer(player(99, {8, 0}));
    EXPECT_EQ(cache.playerInfoForBrand(10, 99).player.numericId, 0u) << "a player beyond the bound";
    EXPECT_EQ(seated(8, 0), 0u);
    // Player 3 is known already, so the new record takes the place of the old one and the size
    // does not grow. The old seat must be empty afterwards.
    cache.cachePlayer(player(3, {8, 0}));
    EXPECT_EQ(std::tuple(seated(8, 0), seated(1, 3)), std::tuple(3u, 0u)) << "a known player is still replaced";
    EXPECT_EQ(cache.playerInfo().size(), RoomCache::kMaxPlayers);
}

TEST_F(DataCache, AFullRoomStillKeepsTheUsersOwnRecordsAndSaysOnceThatItIsFull) {
    using namespace ZQProtocol::V10::Game::RoomClient;
    const auto fullNotices = [this] {
        return std::ranges::count_if(java.log.Lines(),
                                     [](const std::string& line) { return line.find("are full") != line.npos; });
    };
    const auto fill = [this](std::uint32_t brandId) {
        // Offers each of the three maps twice as many records as it may hold. The notice must
        // still come once for each map and not for every record refused.
        for (std::uint32_t id = 1; id <= 2 * RoomCache::kMaxPlayers; ++id) {
            PlayerInfo player;
            player.player = {brandId, id};
            player.place = {9, 0};
            cache.cachePlayer(player);
            cache.cachePropsInfo({.player = player.player});
            cache.cacheTimePropsInfo({.player = player.player});
        }
    };
    fill(20);
    EXPECT_EQ(fullNotices(), 3) << "once for each of the three maps";
    EXPECT_EQ(cache.playerInfo().size(), RoomCache::kMaxPlayers);

    const PlayerId user = {10, 77};
    // The cache has to know who the user is before the records come, for it is by these two
    // numbers that it tells them from a stranger's.
    cache.set_brandID(user.brandId);
    cache.set_numericID(user.numericId);
    cache.cachePlayer({.player = user, .place = {4, 2}});
    cache.cachePropsInfo({.player = user, .charm = 8});
    cache.cacheTimePropsInfo({.player = user, .timedProps = {{5, 6}}});
    EXPECT_EQ(cache.playerInfoForBrand(10, 77).player, user);
    EXPECT_EQ(cache.playerInfoInTableSeat(4, 2).player, user);
    // The size is still the most, so another player had to give way to the user.
    EXPECT_EQ(cache.playerInfo().size(), RoomCache::kMaxPlayers);
    EXPECT_EQ(fullNotices(), 3);
    cache.printPropsInfo();
    cache.printTimePropsInfo();
    EXPECT_TRUE(java.log.Contains("player 10/77: charm 8") && java.log.Contains("prop 5 until 6"));

    // Removing one player makes room in all three maps. Filling them again must bring three more
    // notices, six in all, and must not push out the user.
    cache.dumpInfoForBrandID(20, 1);
    fill(30);
    EXPECT_EQ(fullNotices(), 6) << "once more after there was room again";
    EXPECT_EQ(cache.playerInfoForBrand(10, 77).player, user);
}

TEST_F(DataCache, UsageCountersAreDueOnceADayUntilTheServiceHasAnswered) {
    DataAcq& counters = *DataAcq::sharedDataAcq();
    // The pair 1 and 2 is counted twice. The pair 7 and 2 is expected to be left out of the text
    // below, which lists group, item and count in the order of the groups.
    for (const auto& [group, item] : {std::pair{14, 5}, {1, 2}, {1, 2}, {7, 2}}) {
        DataAcq::add_dataacq(static_cast<short>(group), static_cast<short>(item));
    }
    std::string text;
    EXPECT_FALSE(counters.refresh_behaviorData(text));
    clock.Advance(24h);
    // No counters were under way, so this reply confirms nothing and they must still be due.
    cache.cacheWebData("a reply to a request without counters");
    ASSERT_TRUE(counters.refresh_behaviorData(text));
    EXPECT_EQ(text, "1'2'2,14'5'1");

    // Marks the counters as sent, so that the next reply confirms them and they are dropped. The
    // later text therefore holds just the one counted since, and not before another day has
    // passed.
    counters.set_isupping(true);
    cache.cacheWebData("any reply");
    DataAcq::add_dataacq(1, 1);
    EXPECT_FALSE(counters.refresh_behaviorData(text));
    clock.Advance(24h);
    EXPECT_TRUE(counters.refresh_behaviorData(text));
    EXPECT_EQ(text, "1'1'1");
}

// Each file of a folder, by its path in the folder: its permissions and a checksum of its bytes. The Java part may be
// renaming a picture into place meanwhile, so a file that has gone by the time it is read is left out.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::error_code gone;
        // The form with an error code does not throw when the file has gone since the folder was
        // listed. It may also go between this line and the opening, so the stream is checked as
        // well.
        const std::filesystem::file_status status = entry.status(gone);
        if (gone || !is_regular_file(status)) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        if (!file) continue;
        std::ostringstream bytes;
        bytes << file.rdbuf();
        std::ostringstream summary;
        summary << std::oct << int(status.permissions()) << ' ' << std::hex << std::hash<std::string>{}(bytes.str());
        files[entry.path().lexically_relative(folder).string()] = summary.str();
    }
    return files;
}

// A folder given with --assets may hold a file of every name that the game stores: a session reads none of them, and
// leaves each as it was.
using StoredFiles = PeerTest;

TEST_F(StoredFiles, AreNeitherReadFromNorWrittenToAnAssetFolderOfTheSameNames) {
    const support::TempFolder assets;
    const std::string otherLogin = Body().Raw("10.9.9.9").Zeros(56).Raw("1").Zeros(839).bytes;
    assets.Write("config.cfg", otherLogin);
    assets.Write("password.key", std::string(32, 'k'));
    assets.Write("storage.txt", "doudizhu storage 1\nKW_DATA_TEMP_KEY=asset\nend\n");
    assets.Write("device-id", std::string(32, '0'));
    const Lines pictures{"beans.6.png", "beans.12.png", "beans.30.png", "beans.68.png", "beans.128.png"};
    for (const std::string& picture : pictures) assets.Write(picture, "asset");
    assets.Write("external/" + DefaultSetting(&LobbyData::GetDefKeyword) + "_channel.dat", "asset");
    // The asset folder is in place before the session begins, and its state is taken down before
    // the first request.
    engine::files::SetAssetFolders({assets.Path()});
    const auto before = Snapshot(assets.Path());

    HttpInvoke::ObtainGameInfo();
    HttpInvoke::ObtainRegisterData("小明", "new&word", 1);
    Hear("register:0");
    LogIn();
    HttpInvoke::ObtainProductsList();
    Hear("products:5");
    // Each picture is stored by a thread of its own, through a temporary file that is then renamed.
    Until("the pictures", [&] {
        const auto stored = Snapshot(java.DataFolder());
        // A name that ends in ".new" is a picture still being written. Waiting until none is left
        // keeps such names out of the last check.
        return std::ranges::all_of(pictures, [&](const std::string& name) { return stored.contains(name); }) &&
               std::ranges::none_of(stored, [](const auto& file) { return file.first.ends_with(".new"); });
    });
    GameDataCache& cache = *GameDataCache::sharedCache();
    // The version from the peer's reply shows that the game information has arrived, and with it
    // the last login that is read back below.
    Until("the game information", [&] { return platform::TextOf(cache.get_version()) == "9.9"; });

    cache.set_loginIP(nullptr);
    cache.readLastLoginData();
    EXPECT_STREQ(cache.get_loginIP(), "127.0.0.1");
    std::string typed;
    EXPECT_TRUE(password::Load(password::kAttemptPasswordKey, typed));
    EXPECT_EQ(typed, "new&word");

    EXPECT_EQ(Snapshot(assets.Path()), before);
    // Every file that the session stored must have a namesake among the assets. This keeps the
    // list above complete: a new kind of stored file fails here until the asset folder is given
    // one of the same name.
    for (const auto& [name, stored] : Snapshot(java.DataFolder())) EXPECT_TRUE(before.contains(name)) << name;
}

}  // namespace
