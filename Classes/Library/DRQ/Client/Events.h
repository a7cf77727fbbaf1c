// The records that screens and layouts send each other through Invoke. Each knows its id, and has a fixed size and no
// padding. A text field holds a terminated text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Platform/Types.h"

// Only a pointer to it travels in a record, so the declaration is enough.
class GUI;

namespace ClientInterface::EVENT::BASIC {

// These capacities are part of the record layout. Changing one moves the fields behind it and
// breaks the size checks at the end, and both sides have to be built with the same values.
inline constexpr std::size_t kKeySize = 64;
inline constexpr std::size_t kFileNameSize = 256;
inline constexpr std::size_t kTextSize = 1024;
inline constexpr std::size_t kMaxCards = 324;
inline constexpr std::size_t kMaxFlights = 8;
inline constexpr std::size_t kMaxHandTiles = 22;
inline constexpr std::size_t kMaxTableTiles = 160;
inline constexpr std::size_t kMaxMelds = 9;

// The underlying type is that of Invoke's `id`. The values are what sender and receiver agree on,
// so a new event needs a number of its own and the existing ones must stay.
enum EventId : UINT {
    EVENT_CHILDCMD = 1,
    EVENT_LOADRES = 7,
    EVENT_CREATECFGGUI = 8,
    EVENT_GETCFGGUI = 9,
    EVENT_UPDATECFGGUI = 10,
    EVENT_ONSIZE = 11,
    EVENT_WINDOWPROCESS = 12,
    EVENT_ARRANGE = 15,
    EVENT_ARRANGEEX = 17,
    EVENT_SETRENDER = 50,
    EVENT_RESTARTANI = 55,
    EVENT_SETSIZE = 60,
    EVENT_GETSIZE = 61,
    EVENT_SETSTARTPOS = 62,
    EVENT_GETSTARTPOS = 63,
    EVENT_SETENABLED = 200,
    EVENT_SETTEXT = 201,
    EVENT_SETCLOCK = 205,
    EVENT_KILLCLOCK = 206,
    EVENT_SETCARDS = 220,
    EVENT_GETCARDS = 221,
    EVENT_SETCHECKEDCARDS = 222,
    EVENT_GETCHECKEDCARDS = 223,
    EVENT_GETCHECKEDCARDSEX = 224,
    EVENT_FLYCARDS = 225,
    EVENT_FLYCARDSEX = 226,
    EVENT_ARRANGECARDS = 227,
    EVENT_CARDSLISTCLEARITEM = 230,
    EVENT_CARDSLISTAPPENDITEM = 231,
    EVENT_SETGUIFRAME = 300,
    EVENT_SETMOVINGTEXT = 301,
    EVENT_SETCHIPANI = 302,
    EVENT_SETNUMBERUI = 303,
    EVENT_SETENDPLANEITEM = 307,
    EVENT_SETENDPLANEITEMREST = 308,
    EVENT_SETADDCOMBLISTITEM = 309,
    EVENT_SETCLEARCOMBLIST = 310,
    EVENT_SETOUTMAHS = 311,
    EVENT_SETHANDMAHS = 314,
    EVENT_SETCOMBMAHS = 315,
    EVENT_SETPLAYERMAHS = 316,
    EVENT_REQUESTPLAYERMAHSDATA = 318,
    EVENT_SETENABLEOUT = 319,
    EVENT_OUTCHOSENMAH = 320,
    EVENT_SETMAHWALLS = 321,
    EVENT_SETSHOWINGMAH = 323,
    EVENT_FLYSHOWINGMAH = 324,
    EVENT_SETHINTMAHSEXIST = 330,
    EVENT_SETHINTMAHSALREADY4 = 331,
    EVENT_SETSCROLLRANGE = 340,
    EVENT_GETSCROLLRANGE = 341,
    EVENT_SETSCROLLPOS = 342,
    EVENT_GETSCROLLPOS = 343,
    EVENT_SETTVKEYFOCUS = 361,
};

#pragma pack(push, 1)

// An event about the control with this key.
template <EventId Id>
struct KeyedEvent {
    // SendEvent takes the id from here, so record and id cannot be mismatched. Being static, it
    // adds no bytes.
    static constexpr EventId kId = Id;
    // Room for 63 characters and the terminator. The zero fill makes a fresh record's key empty
    // yet terminated.
    char key[kKeySize] = {};
};

// From the layout to its host.

struct EventChildCmd : KeyedEvent<EVENT_CHILDCMD> {
    UINT cmd = 0;
    UINT wparam = 0;
    UINT lparam = 0;
};

struct EventOnSize : KeyedEvent<EVENT_ONSIZE> {};

struct EventWindowProcess : KeyedEvent<EVENT_WINDOWPROCESS> {
    UINT msg = 0;
    UINT wparam = 0;
    UINT lparam = 0;
    BOOL handled = FALSE;
};

// From the host, about the layout itself.

struct EventLoadRes {
    // This record and the next two do not derive from KeyedEvent, because their key follows the
    // file names. ReceiveEvent needs only a member called `key`, wherever it lies.
    static constexpr EventId kId = EVENT_LOADRES;
    // Three names of 256 bytes put the key at offset 768 and make the record 832 bytes long.
    char files[3][kFileNameSize] = {};
    char key[kKeySize] = {};
};

struct EventCreateCfgGui {
    static constexpr EventId kId = EVENT_CREATECFGGUI;
    char file[kFileNameSize] = {};
    char key[kKeySize] = {};
};

struct EventUpdateCfgGui {
    static constexpr EventId kId = EVENT_UPDATECFGGUI;
    char file[kFileNameSize] = {};
    char key[kKeySize] = {};
    // One byte longer than a key: 256 + 64 + 65 gives the 385 bytes checked below.
    char screenClass[kKeySize + 1] = {};
};

// For these three the empty key means the root.
struct EventGetCfgGui : KeyedEvent<EVENT_GETCFGGUI> {
    // The answer. As a raw pointer it has meaning only within one process, and it makes the
    // record's size depend on the platform.
    GUI* gui = nullptr;
};
struct EventArrange : KeyedEvent<EVENT_ARRANGE> {};
struct EventArrangeEx : KeyedEvent<EVENT_ARRANGEEX> {};

struct EventSetTVKeyFocus : KeyedEvent<EVENT_SETTVKEYFOCUS> {};

// From the host, about any control. A "get" event writes its answer into the record.

struct EventSetRender : KeyedEvent<EVENT_SETRENDER> {
    // The size checks count on a BOOL of one byte: 64 + 1 + 1 is 66 here.
    BOOL render = FALSE;
    BOOL fade = FALSE;
};

struct EventReStartAni : KeyedEvent<EVENT_RESTARTANI> {
    // Below zero loops, zero stops.
    LONG repeat = 0;
    LONG frameStep = 0;
    BOOL silent = FALSE;
};

// Set and get share their fields but derive separately, so each remains a type of its own with its
// own id. The key and two LONGs of four bytes make 72.
template <EventId Id>
struct SizeEvent : KeyedEvent<Id> {
    LONG width = 0;
    LONG height = 0;
};
struct EventSetSize : SizeEvent<EVENT_SETSIZE> {};
struct EventGetSize : SizeEvent<EVENT_GETSIZE> {};

template <EventId Id>
struct PositionEvent : KeyedEvent<Id> {
    LONG x = 0;
    LONG y = 0;
};
struct EventSetStartPos : PositionEvent<EVENT_SETSTARTPOS> {};
struct EventGetStartPos : PositionEvent<EVENT_GETSTARTPOS> {};

struct EventSetGUIFrame : KeyedEvent<EVENT_SETGUIFRAME> {
    LONG frame = 0;
};

struct EventSetChipAni : KeyedEvent<EVENT_SETCHIPANI> {
    char res[kFileNameSize] = {};
    LONG repeat = 0;
};

// No control acts on these four.
struct EventCardsListClearItem : KeyedEvent<EVENT_CARDSLISTCLEARITEM> {};
// The text follows the full card array whatever `count` says: 64 + 2 + 324 + 64 + 4 is 458.
struct EventCardsListAppendItem : KeyedEvent<EVENT_CARDSLISTAPPENDITEM> {
    std::int16_t count = 0;
    std::uint8_t cards[kMaxCards] = {};
    char text[64] = {};
    LONG value = 0;
};
struct EventSetEndPlaneItem : KeyedEvent<EVENT_SETENDPLANEITEM> {
    // Only holds the record at its fixed size, 64 + 1604 = 1668.
    char unused[1604] = {};
};
struct EventSetEndPlaneItemRest : KeyedEvent<EVENT_SETENDPLANEITEMREST> {
    char unused[4] = {};
};

// About buttons, texts, numbers and scroll bars.

struct EventSetEnabled : KeyedEvent<EVENT_SETENABLED> {
    BOOL enabled = FALSE;
};

struct EventSetText : KeyedEvent<EVENT_SETTEXT> {
    char text[kTextSize] = {};
    DWORD length = 0;
};

struct EventSetMovingText : KeyedEvent<EVENT_SETMOVINGTEXT> {
    char text[kTextSize] = {};
};

struct EventSetNumberUI : KeyedEvent<EVENT_SETNUMBERUI> {
    LONG number = 0;
    BOOL showSign = FALSE;
    std::uint8_t groupType = 0;
};

template <EventId Id>
struct ScrollRangeEvent : KeyedEvent<Id> {
    LONG range = 0;
    LONG page = 0;
    LONG line = 0;
};
struct EventSetScrollRange : ScrollRangeEvent<EVENT_SETSCROLLRANGE> {};
struct EventGetScrollRange : ScrollRangeEvent<EVENT_GETSCROLLRANGE> {};

template <EventId Id>
struct ScrollPosEvent : KeyedEvent<Id> {
    LONG position = 0;
};
struct EventSetScrollPos : ScrollPosEvent<EVENT_SETSCROLLPOS> {};
struct EventGetScrollPos : ScrollPosEvent<EVENT_GETSCROLLPOS> {};

// About clocks and card rows.

struct EventSetClock : KeyedEvent<EVENT_SETCLOCK> {
    DWORD clockId = 0;
    DWORD seconds = 0;
    // Where the pointer turns, 0 to 3.
    std::int16_t seat = 0;
};

struct EventKillClock : KeyedEvent<EVENT_KILLCLOCK> {
    DWORD clockId = 0;
};

// A byte could not count up to 324, hence the wider `count`. It is signed and can also exceed the
// array, so a reader has to check both ends before using it.
template <EventId Id>
struct CardsEvent : KeyedEvent<Id> {
    std::int16_t count = 0;
    std::uint8_t cards[kMaxCards] = {};
};
struct EventSetCards : CardsEvent<EVENT_SETCARDS> {};
struct EventGetCards : CardsEvent<EVENT_GETCARDS> {};
struct EventSetCheckedCards : CardsEvent<EVENT_SETCHECKEDCARDS> {};
struct EventGetCheckedCards : CardsEvent<EVENT_GETCHECKEDCARDS> {};
// From the first checked card to the last, with the unchecked ones between them.
struct EventGetCheckedCardsEx : CardsEvent<EVENT_GETCHECKEDCARDSEX> {};

// The key of a flight is the row that the cards leave; without such a row they appear at once. These three events
// answer 1 on success.
struct EventFlyCards : KeyedEvent<EVENT_FLYCARDS> {
    char destination[kKeySize] = {};
    // The one count stands beside three arrays of equal capacity. They are sent whole: 64 + 64 + 2
    // + 3 * 324 + 4 + 1 is 1107.
    std::int16_t count = 0;
    std::uint8_t cards[kMaxCards] = {};
    std::uint8_t sortIndexes[kMaxCards] = {};
    std::uint8_t suitIds[kMaxCards] = {};
    LONG notifyId = 0;
    std::uint8_t mode = 0;
};

// Holds the fields of EventFlyCards as one array per field, where the first index is the flight.
// Room for all 8 flights is sent even for one, which makes 8402 bytes. `flightCount` is a byte and
// can exceed that room, so it needs a check before it is used as a bound.
struct EventFlyCardsEx : KeyedEvent<EVENT_FLYCARDSEX> {
    std::uint8_t flightCount = 0;
    char destinations[kMaxFlights][kKeySize] = {};
    std::int16_t counts[kMaxFlights] = {};
    std::uint8_t cards[kMaxFlights][kMaxCards] = {};
    std::uint8_t sortIndexes[kMaxFlights][kMaxCards] = {};
    std::uint8_t suitIds[kMaxFlights][kMaxCards] = {};
    LONG notifyIds[kMaxFlights] = {};
    std::uint8_t mode = 0;
};

// Carries no card values, only the two orderings: 64 + 2 + 2 * 324 is 714.
struct EventArrangeCards : KeyedEvent<EVENT_ARRANGECARDS> {
    std::int16_t count = 0;
    std::uint8_t sortIndexes[kMaxCards] = {};
    std::uint8_t suitIds[kMaxCards] = {};
};

// About mahjong controls. Where one record lies inside another, its own key is not read.

struct EventTMahs {
    // Four single bytes, so a tile has no padding and 22 of them take 88 bytes. The handler for a
    // shown tile passes the fields on in this order.
    std::uint8_t value = 0;
    std::uint8_t chosen = 0;
    std::uint8_t disabled = 0;
    std::uint8_t joker = 0;
};

// `count` can say up to 255, more than either capacity in use, 22 or 160, so it must be checked
// against the array. With 22 tiles the size is 64 + 1 + 88 = 153, with 160 it is 705.
template <EventId Id, std::size_t Capacity>
struct TilesEvent : KeyedEvent<Id> {
    std::uint8_t count = 0;
    EventTMahs tiles[Capacity];
};
struct EventSetHandMahs : TilesEvent<EVENT_SETHANDMAHS, kMaxHandTiles> {};
struct EventSetMahWalls : TilesEvent<EVENT_SETMAHWALLS, kMaxTableTiles> {};
struct EventSetOutMahs : TilesEvent<EVENT_SETOUTMAHS, kMaxTableTiles> {
    // Lies behind the whole array, at offset 705, even when few tiles are in use.
    std::uint8_t mode = 0;
};

// Without the packing a gap would follow `type`, since `from` starts at the odd offset 65. The two
// tile lists have separate counts, and each must be checked: 64 + 1 + 2 + 1 + 88 + 1 + 88 is 245.
struct EventSetCombMahs : KeyedEvent<EVENT_SETCOMBMAHS> {
    std::uint8_t type = 0;
    // The seat that the claimed tile came from.
    std::int16_t from = 0;
    std::uint8_t count = 0;
    EventTMahs tiles[kMaxHandTiles];
    std::uint8_t claimedCount = 0;
    EventTMahs claimed[kMaxHandTiles];
};

struct EventSetAddCombListItem : KeyedEvent<EVENT_SETADDCOMBLISTITEM> {
    DWORD value = 0;
    // A complete record with its 64 key bytes, which count towards the size even though they go
    // unread: 64 + 4 + 245 is 313.
    EventSetCombMahs meld;
};

struct EventSetClearCombList : KeyedEvent<EVENT_SETCLEARCOMBLIST> {};

// Nine melds of 245 bytes and two rows of 153, with the key, `meldCount` and `mode`, make 2577.
// Every nested record brings its own counts, so checking `meldCount` alone is not enough.
struct EventSetPlayerMahs : KeyedEvent<EVENT_SETPLAYERMAHS> {
    std::uint8_t meldCount = 0;
    EventSetCombMahs melds[kMaxMelds];
    EventSetHandMahs hand;
    EventSetHandMahs singles;
    std::uint8_t mode = 0;
};

struct EventRequestPlayerMahsData : KeyedEvent<EVENT_REQUESTPLAYERMAHSDATA> {
    // Starts at zero and is set by the seat that answers, so a sender can tell an empty hand from
    // no answer.
    LONG answered = 0;
    char unused[64] = {};
    // This count stands before its tiles, while `handCount` stands behind the hand; the order is
    // part of the layout.
    std::uint8_t singleCount = 0;
    EventTMahs singles[kMaxHandTiles];
    EventTMahs hand[kMaxHandTiles];
    std::uint8_t handCount = 0;
};

struct EventSetEnableOut : KeyedEvent<EVENT_SETENABLEOUT> {
    // Only 1 enables.
    BOOL enable = FALSE;
};

struct EventOutChosenMah : KeyedEvent<EVENT_OUTCHOSENMAH> {
    // Not read by the handler, but it brings the record to its 65 bytes.
    BOOL unused = FALSE;
};

struct EventSetShowingMah : KeyedEvent<EVENT_SETSHOWINGMAH> {
    EventTMahs tile;
};

struct EventFlyShowingMah : KeyedEvent<EVENT_FLYSHOWINGMAH> {
    // A second key, which ReceiveEvent does not check; the receiver has to make sure that it is
    // terminated.
    char destination[kKeySize] = {};
    std::uint8_t mode = 0;
};

struct EventSetHintMahsExist : KeyedEvent<EVENT_SETHINTMAHSEXIST> {
    std::uint8_t value = 0;
    BOOL show = FALSE;
    char unused = 0;
};

struct EventSetHintMahsAlready4 : KeyedEvent<EVENT_SETHINTMAHSALREADY4> {
    // Shifts the fields behind it by one: `value` lies at 65, `position` at 66 and `meldIndex` at
    // 68, which ends the record at 70.
    char unused = 0;
    std::uint8_t value = 0;
    std::int16_t position = 0;
    std::int16_t meldIndex = 0;
};

#pragma pack(pop)

// True when each listed record has exactly this size, so records of equal size can share one
// check.
template <std::size_t Size, class... Records>
inline constexpr bool kHaveSize = ((sizeof(Records) == Size) && ...);

// These stop the build when a field, a capacity or the packing changes a size. That matters
// because ReceiveEvent compares only the length and would not notice fields that have moved.
static_assert(kHaveSize<76, EventChildCmd> && kHaveSize<64, EventOnSize> && kHaveSize<77, EventWindowProcess>);
static_assert(kHaveSize<832, EventLoadRes> && kHaveSize<320, EventCreateCfgGui> && kHaveSize<385, EventUpdateCfgGui>);
// The one size written with the pointer's width: 68 bytes with 4-byte pointers, 72 with 8-byte
// ones.
static_assert(kHaveSize<kKeySize + sizeof(void*), EventGetCfgGui>);
static_assert(kHaveSize<64, EventArrange, EventArrangeEx, EventSetTVKeyFocus, EventCardsListClearItem>);
static_assert(kHaveSize<66, EventSetRender> && kHaveSize<73, EventReStartAni> && kHaveSize<324, EventSetChipAni>);
static_assert(kHaveSize<72, EventSetSize, EventGetSize, EventSetStartPos, EventGetStartPos>);
static_assert(kHaveSize<68, EventSetGUIFrame, EventSetEndPlaneItemRest, EventSetScrollPos, EventGetScrollPos>);
static_assert(kHaveSize<458, EventCardsListAppendItem> && kHaveSize<1668, EventSetEndPlaneItem>);
static_assert(kHaveSize<65, EventSetEnabled> && kHaveSize<1092, EventSetText> && kHaveSize<1088, EventSetMovingText>);
static_assert(kHaveSize<70, EventSetNumberUI> && kHaveSize<76, EventSetScrollRange, EventGetScrollRange>);
static_assert(kHaveSize<74, EventSetClock> && kHaveSize<68, EventKillClock> && kHaveSize<714, EventArrangeCards>);
static_assert(kHaveSize<390, EventSetCards, EventGetCards, EventSetCheckedCards, EventGetCheckedCards>);
static_assert(kHaveSize<390, EventGetCheckedCardsEx> && kHaveSize<1107, EventFlyCards>);
static_assert(kHaveSize<8402, EventFlyCardsEx>);
static_assert(kHaveSize<153, EventSetHandMahs> && kHaveSize<705, EventSetMahWalls> && kHaveSize<706, EventSetOutMahs>);
static_assert(kHaveSize<245, EventSetCombMahs> && kHaveSize<313, EventSetAddCombListItem>);
static_assert(kHaveSize<2577, EventSetPlayerMahs> && kHaveSize<310, EventRequestPlayerMahsData>);
static_assert(kHaveSize<64, EventSetClearCombList> && kHaveSize<65, EventSetEnableOut, EventOutChosenMah>);
static_assert(kHaveSize<68, EventSetShowingMah> && kHaveSize<129, EventFlyShowingMah>);
static_assert(kHaveSize<67, EventSetHintMahsExist> && kHaveSize<70, EventSetHintMahsAlready4>);

}  // namespace ClientInterface::EVENT::BASIC

namespace event = ClientInterface::EVENT::BASIC;
