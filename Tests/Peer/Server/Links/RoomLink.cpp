/*
 * Plays the room server and the game server on one connection. A login proves itself with the
 * session that the lobby stored in the account, and m_account then unlocks the other requests.
 * JoinQueue picks m_room, SitDown picks m_seat, and EnterGame uses both to put the player at a
 * HostedTable, to which the game's messages are passed on. The table belongs to the account and
 * not to the link, so a game in progress outlives a lost connection and the next link can take it
 * up.
 */
#include "Peer/Server/Links/RoomLink.h"

#include <algorithm>

#include "Peer/Server/HostedTable.h"

namespace peer {
namespace {

constexpr std::uint32_t kPhonePlatform = 2;
// The device's name has 20 bytes, and this system knows no name for the device, so the game gives the nickname.
constexpr std::size_t kLongestDeviceName = 20;
// That of every line that the user sends.
constexpr std::uint32_t kOwnChatColour = 0xFF000000;
constexpr std::uint32_t kWholeRoom = 1;
constexpr std::uint32_t kOwnProps = 1;
enum ChatKind : std::uint32_t { kToOnePlayer = 0, kToEverybody = 1 };

// What the player has beyond the score.
struct Holding {
    std::uint32_t id;
    std::uint32_t count;  // Or, for a timed prop, when it runs out.
};
constexpr std::uint32_t kIngots = 5;
constexpr std::uint32_t kCharm = 6;
constexpr std::uint32_t kContribution = 7;
constexpr std::uint32_t kAttributeValues[] = {11, 12};
constexpr Holding kProp = {31, 3};
constexpr Holding kTimedProp = {41, 999};
constexpr std::uint32_t kPlayerSpeed = 42;
constexpr std::uint32_t kRoomVersion = 20090420;
// CheckVersion accepts this number and the one above, and its answer repeats whichever was sent.
constexpr std::uint32_t kGameVersion = 120110718;
constexpr int kMustUpdate = 2;
constexpr int kAnswerWithBox = 1;
constexpr int kSitDownAct = 1;

// Also sets the number that ChangeSeat uses, one above the last listed table.
constexpr std::uint32_t kTables = 6;
enum TableState { kEmpty = 0, kWaiting = 1, kPlaying = 2 };

// The people who make the room look lived in. Tables are numbered from 1.
struct Extra {
    const char* nickname;
    std::uint32_t table;
    std::uint32_t seat;
};
// Fills three seats at table 1 and one at table 2; the other tables are empty. StateOf and SitDown
// both go by this list.
constexpr Extra kExtras[] = {{"东风", 1, 0}, {"南山", 1, 1}, {"西湖", 1, 2}, {"北海", 2, 0}};
// SendTables counts up from here, so the four extras get 8001 to 8004.
constexpr std::uint32_t kFirstExtraId = 8001;

// Throws for an unknown id. The reference is to the entry of kRooms itself, so JoinQueue may keep
// its address in m_room.
const Room& RoomWithId(std::uint32_t id) {
    const auto* room = std::ranges::find(kRooms, id, &Room::id);
    Require(room != std::end(kRooms), "no such room");
    return *room;
}

// As much of the text as fits into `size` bytes of the Chinese charset, cut between characters.
std::string CutGbk(std::string_view utf8, std::size_t size) {
    // Walks whole characters and keeps the end of the last one that fits. One letter and ten
    // Chinese characters make 21 bytes; with a limit of 20 the walk stops after the ninth, at 19.
    const std::string gbk = ToGbk(utf8);
    std::size_t end = 0;
    for (std::size_t next; end < gbk.size(); end = next) {
        const auto lead = static_cast<unsigned char>(gbk[end]);
        // A digit as the second byte marks a four-byte character, since in two-byte ones that byte
        // lies above the digits. The test for ASCII below goes first, so "a1" still counts as two
        // characters.
        const bool fourBytes = end + 1 < gbk.size() && gbk[end + 1] >= '0' && gbk[end + 1] <= '9';
        next = end + (lead < 0x80 ? 1 : fourBytes ? 4 : 2);
        // Leaves before the loop's step moves end, so the character that would not fit stays out.
        if (next > size) break;
    }
    return FromGbk(gbk.substr(0, end));
}

// Full means playing, partly filled means waiting. Only the extras are counted, not the player.
TableState StateOf(std::uint32_t table) {
    const auto seated = std::ranges::count(kExtras, table, &Extra::table);
    return seated == 0 ? kEmpty : seated < kSeats ? kWaiting : kPlaying;
}

}  // namespace

// The table may live on in the account, so it must let go of this link before the link is gone.
RoomLink::~RoomLink() {
    if (HostedTable* table = Table()) table->Detach(*this);
}

// The account's table may by now be attached to a newer connection. The old link then gets null,
// and neither its late messages nor its destructor disturb the new one.
HostedTable* RoomLink::Table() const {
    HostedTable* table = m_account ? m_account->table.get() : nullptr;
    return table && table->PlayerLink() == this ? table : nullptr;
}

// Only the version check and the login work without an account. ServePlayer and what it calls use
// m_account without a check of their own.
void RoomLink::Serve(Request& request) {
    if (request.command == kAskVersion) return CheckVersion(request);
    if (request.command == kRoomConnect) return LogIn(request);
    Require(m_account, "sent before the login");
    ServePlayer(request);
}

void RoomLink::ServePlayer(Request& request) {
    switch (request.command) {
        case kHeartbeat:
            Require(request.U16() == 0, "a heartbeat carries a value");
            return Send(kHeartbeat, Writer().U16(0));
        case kAskRoomInfo: return DescribeRoom(request);
        case kJoinQueue: return JoinQueue(request);
        case kAskProps:
            Require(request.U32() == kOwnProps, "asks for the props of someone else");
            SendProps();
            // The props are followed by the same start signal that SitDown sends.
            return Send(kStartGame, Writer().U8(0));
        case kAskAct: return SitDown(request);
        case kGameConnect: return EnterGame(request);
        case kToServer: {
            const auto id = static_cast<std::uint16_t>(request.U16());
            // A 16-bit length comes before the message. Both are read even when there is no table,
            // as the whole body must be consumed; the message is then dropped.
            const std::string message = request.Bytes(request.U16());
            if (Table()) Table()->Receive(id, message);
            return;
        }
        case kChat: return RelayChat(request);
        case kGameLeave: return LeaveGame();
        default: throw std::runtime_error("not a request for a room");
    }
}

void RoomLink::CheckVersion(Request& request) {
    const std::uint32_t version = request.U32();
    Require(version == kRoomVersion || version == kGameVersion, "wrong version");
    // Both answers repeat the version that was asked about; the refusal adds a message box.
    Send(kVersion, request.refused ? Writer().U8(kMustUpdate).U32(version).Box("客户端版本过低，请更新后再试。")
                                   : Writer().U8(0).U32(version));
}

// Accepts only what the lobby login left in the account: brand, session, guest flag, nickname,
// number and system. Nothing in the account or the link changes until all checks have passed.
void RoomLink::LogIn(Request& request) {
    const std::uint32_t guest = request.U8();
    const std::uint32_t brandId = request.U32();
    const std::uint32_t numericId = request.U32();
    const std::string userId = request.Text();
    const std::string secondName = request.Text();
    const std::string session = request.Bytes(kSessionSize);
    const std::string digest = request.Bytes(16);
    const std::string thirdText = request.Text();
    const std::string device = request.Text();
    const std::uint32_t platform = request.U8();
    const std::uint32_t system = request.U32();
    Require(secondName.empty() && thirdText.empty(), "a reserved field is set");
    Require(platform == kPhonePlatform, "wrong platform");
    Require(system >= kSystemCodes[0] && system <= kSystemCodes[1], "no such system");

    // The digest covers a fixed memory image and not the packet. The guest flag and platform grow
    // from one byte to four, texts fill fields of fixed size with zeros behind them, and 16 zero
    // bytes close it.
    Writer image;
    image.U32(guest).U32(brandId).U32(numericId).Field(userId, 51).Field(secondName, 51).Bytes(session);
    image.Field(thirdText, 201).Field(device, 21).U32(platform).U32(system).Zeros(16);
    Require(digest == Md5(image.Written()), "wrong digest");

    Account* account = m_world.FindAccount(userId);
    Require(account && account->brandId == brandId && account->roomSession == session, "wrong session");
    Require(guest == account->IsGuest(), "wrong guest flag");
    // The nickname is cut as the game cuts it, to whole characters within 20 bytes, which just fit
    // the field of 21 above.
    Require(device == CutGbk(account->toldNickname, kLongestDeviceName), "the device name is not the nickname");
    // A television's launcher gives the game no number.
    Require(numericId == account->numericId || (numericId == 0 && account->system == 0), "wrong player");
    // An account with system 0 may come from any system in the accepted range; others must keep
    // the one from the lobby login.
    Require(account->system == 0 || system == account->system, "the system is not the one that logged in");
    if (request.refused) {
        // The zeros take the place of the brand, the number (4 bytes each) and the game session,
        // so the box starts where a successful answer ends.
        return Send(kRoomPlayer, Writer().U8(kAnswerWithBox).Zeros(8 + kGameSessionSize).Box("房间正在维护。"));
    }
    // Plain pointers to the world's account, so accounts must stay at their address while links
    // use them. A refused login does not get here and sets neither.
    m_world.lastPlayer = m_account = account;
    // EnterGame wants this value back, so a new login makes the earlier one useless.
    account->gameSession = RandomBytes(kGameSessionSize);
    Send(kRoomPlayer, Writer().U8(0).U32(brandId).U32(account->numericId).Bytes(account->gameSession));
}

void RoomLink::DescribeRoom(Request& request) {
    const Room& room = RoomWithId(request.U32());
    Require(request.U8() == kWholeRoom, "asks for part of the room");
    // Makes JoinQueue ignore this link from now on; nothing in this class clears it.
    m_visiting = true;

    Writer info;
    info.U8(0).U16(0).U16(kGameId).U16(0).U32(room.id).Text(room.name).U16(0).U8(0).U8(1).U8(0);
    info.U16(kTables).U16(kSeats).U16(room.mostPlayers).U16(room.players).Text("欢迎光临！").Zeros(5);
    // The room comes as a batch, at whose end the game queues. A body may not be empty, so the markers carry a byte.
    Send(kBatch, Writer().U8(0));
    Send(kRoomInfo, info);
    Send(kBatch, Writer().U8(0));
    // Table 0 says that the player sits nowhere.
    SendPlayerInfo(*m_account, 0, 0);
}

// Has three uses: ignored for a visitor, a change of seat for a player already at a table, and
// otherwise the entry into a room. The id is read before any of these returns, so the body is
// consumed.
void RoomLink::JoinQueue(Request& request) {
    const std::uint32_t roomId = request.U32();
    if (m_visiting) return;
    if (Table()) return ChangeSeat();

    // Room id 0 leaves the choice to the server, which takes the first room.
    const bool quickStart = roomId == 0;
    const Room& room = quickStart ? kRooms[0] : RoomWithId(roomId);
    if (request.refused) {
        return RefuseJoin(quickStart, request.reason.empty() ? "FULL|房间已满，请稍后再试。" : request.reason);
    }
    // With a minimum of 1000, a score of 999 is refused and 1000 gets in. A minimum of 0 lets
    // everybody in, even with a negative score.
    if (m_account->score < room.leastScore && room.leastScore > 0) {
        return RefuseJoin(quickStart,
                          "FCGR|这个房间需要" + std::to_string(room.leastScore) + "分，先去别的房间试试吧。");
    }
    // Set only once the player is admitted; SitDown and EnterGame throw without it.
    m_room = &room;
    Send(kRoomCount, Writer().U8(0).U32(room.id).U16(room.players));
    SendTables();
    Send(kRoomEntered, Writer().U32(room.id));
}

// The game reads no pop-up during a quick start.
void RoomLink::RefuseJoin(bool quickStart, const std::string& hint) {
    if (!quickStart) return Send(kPopup, Writer().Box(hint));
    // Drops the code before the bar, so "FULL|text" becomes "text". Without a bar, npos + 1 wraps
    // round to 0 and the whole hint stays.
    Send(kJoinAnswer, Writer().U8(kAnswerWithBox).U8(0).U32(0).Box(hint.substr(hint.find('|') + 1)));
}

// Called only when Table() is not null. During a game the answer is a refusal and the table stays
// as it is.
void RoomLink::ChangeSeat() {
    if (Table()->IsPlaying()) return Send(kQueueAnswer, Writer().U8(kAnswerWithBox).Zeros(8).Box("游戏中不能换桌。"));
    Send(kQueueAnswer, Writer().U8(0).Zeros(8));
    // Table 7, which SendTables does not list, so it cannot clash with the seats of the extras.
    const std::uint32_t table = 1 + kTables;
    // Names m_seat first and then the next seat, where the last one wraps round to 0.
    Send(kSeatsChanged, Writer().U32(0).U16(table).U8(m_seat).U32(0).U16(table).U8((m_seat + 1) % kSeats));
    Table()->ChangeCompany();
}

void RoomLink::SendTables() {
    for (std::uint32_t table = 1; table <= kTables; ++table) {
        Send(kTableInfo, Writer().U16(table).U8(StateOf(table)).U8(0).U8(0).U8(kSeats).Zeros(3).U8(0));
    }
    // One blank account serves for all extras; only the nickname and the number change between
    // them.
    Account person;
    person.numericId = kFirstExtraId;
    for (const Extra& extra : kExtras) {
        person.nickname = extra.nickname;
        SendPlayerInfo(person, static_cast<int>(extra.table), static_cast<int>(extra.seat));
        ++person.numericId;
    }
    // The user comes after the extras and without a table, as no seat is taken yet.
    SendPlayerInfo(*m_account, 0, 0);
    Send(kSpeed, Writer().U16(kPlayerSpeed).U32(m_account->brandId).U32(m_account->numericId));
}

// The player's ingots, charm and contribution, two attributes, one prop and one timed prop; then the same
// attributes and timed prop as pushes of their own.
void RoomLink::SendProps() {
    const Account& player = *m_account;
    Writer props;
    // The 2 counts the attribute values after it; each 1 further down likewise counts the props or
    // timed props that follow.
    props.U8(0).U32(kIngots).U32(kCharm).U32(kContribution).U8(2).U32(kAttributeValues[0]);
    props.U32(kAttributeValues[1]);
    props.U8(1).U32(kProp.id).U32(kProp.count).U8(1).U32(kTimedProp.id).U32(kTimedProp.count);
    Send(kProps, props);
    Send(kAttributes, Writer()
                          .U32(player.brandId)
                          .U32(player.numericId)
                          .U32(kCharm)
                          .U32(kContribution)
                          .U8(2)
                          .U32(kAttributeValues[0])
                          .U32(kAttributeValues[1]));
    Send(kTimedProps,
         Writer().U32(player.brandId).U32(player.numericId).U8(1).U32(kTimedProp.id).U32(kTimedProp.count));
}

void RoomLink::SendPlayerInfo(const Account& player, int table, int seat) {
    // Gives face 1 to even numbers and 2 to odd ones, so the extra 8001 gets 2 and 8002 gets 1.
    const std::uint32_t face = 1 + player.numericId % 2;
    Writer info;
    info.U32(player.brandId).U32(player.numericId).Text(player.userId).Text(player.nickname).U32(0).U8(player.sex);
    // The flag before the table number is 1 for a seated player and 0 for table 0.
    info.I64(0).I64(player.score).Zeros(6 * 4).Text("").U16(table > 0).U16(table).U8(seat).U16(0);
    info.U32(face).Zeros(3 * 4).U32(face);
    Send(kPlayerInfo, info);
}

void RoomLink::SitDown(Request& request) {
    Require(request.U8() == kSitDownAct, "unknown act");
    const std::uint32_t table = request.U16();
    const std::uint32_t seat = request.U8();
    Require(request.Text().empty(), "a sit-down carries a text");
    // Needs a room from JoinQueue. Tables count from 1 and seats from 0.
    Require(m_room && table >= 1 && table <= kTables && seat < kSeats, "no such seat");

    const bool taken = std::ranges::any_of(kExtras, [&](const Extra& e) { return e.table == table && e.seat == seat; });
    // A requested refusal looks just like a seat that an extra has taken, and m_seat keeps its old
    // value.
    if (taken || request.refused) return Send(kActAnswer, Writer().U8(kAnswerWithBox).Box("这个座位已经有人了。"));
    // EnterGame gives this seat to a new table. Without a sit-down the initial seat 1 holds.
    m_seat = static_cast<short>(seat);
    Send(kActAnswer, Writer().U8(0));
    Send(kPlayerState, Writer().U8(1).U32(0).U16(table).U8(seat).U32(m_account->brandId).U32(m_account->numericId));
    Send(kStartGame, Writer().U8(0));
}

// Checks the game session from the room login, the player and the room before it answers.
void RoomLink::EnterGame(Request& request) {
    Require(request.Bytes(kGameSessionSize) == m_account->gameSession, "wrong session");
    Require(request.U32() == m_account->brandId && request.U32() == m_account->numericId, "wrong player");
    Require(m_room && request.U32() == m_room->id, "wrong room");
    // Sent before the table is attached, so the game hears that it is connected before anything
    // the table sends. The byte is 1 for a refusal.
    Send(kGameConnected, Writer().U8(request.refused));
    if (request.refused) return;

    // A reference to the account's own pointer, so the assignment below replaces the table there.
    std::shared_ptr<HostedTable>& table = m_account->table;
    // A table still playing is kept, which lets a player return after a lost connection; a
    // finished or absent one gives way to a new table with the present room and seat.
    if (!table || !table->IsPlaying()) table = std::make_shared<HostedTable>(*m_account, *m_room, m_seat);
    table->Attach(*this);
}

void RoomLink::RelayChat(Request& request) {
    const std::uint32_t kind = request.U8();
    const std::uint32_t colour = request.U32();
    const std::uint32_t brandId = request.U32();
    const std::uint32_t numericId = request.U32();
    const std::string text = request.Text();
    Require(kind == kToOnePlayer || kind == kToEverybody, "no such kind of chat");
    Require(colour == kOwnChatColour, "a chat line in another colour than the user's own");
    // A line for everybody has both ids at zero; one for a single player needs at least one of
    // them set.
    Require((kind == kToEverybody) == (brandId == 0 && numericId == 0), "the addressee does not fit the kind of chat");
    m_world.chat.push_back(text);
    // The line comes back under the sender's own ids, not those of the addressee.
    Send(kChat, Writer().U8(kind).U32(colour).U32(m_account->brandId).U32(m_account->numericId).Text(text));
}

void RoomLink::LeaveGame() {
    HostedTable* table = Table();
    if (!table) return;
    // The pointer is plain and reset may destroy the table, so detaching and seeing the player out
    // must come before it.
    table->Detach(*this);
    table->SeePlayerOut();
    m_account->table.reset();
}

}  // namespace peer
