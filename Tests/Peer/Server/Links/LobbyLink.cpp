/*
 * Answers a client's requests on a lobby connection, checking each field against a fixed value or
 * against what earlier requests left behind. The update list comes first, since its brand is kept
 * in m_brandId and the version, login and file requests are held to it. A login then finds or
 * creates the account and stores a fresh session, the identity and the system in it.
 * RoomLink::LogIn and the payment request compare with those account fields, so they can arrive on
 * other connections. A mismatch throws, while a wrong password or a refusal asked for by the test
 * gets a regular answer.
 */
#include "Peer/Server/Links/LobbyLink.h"

#include <zlib.h>

#include <algorithm>
#include <sstream>

namespace peer {
namespace {

// Goes out as the first byte of kLobbyPlayer. Only kLoggedIn opens the file list.
enum LoginResult { kLoggedIn = 0, kRefused = 1, kMustFillUp = 2 };

constexpr std::uint32_t kPhoneClient = 2;
// A guest asks for the version and the rooms of the brand that the game's anonymous-login setting names.
constexpr std::uint32_t kGuestContentBrand = 1;
// The brands of the account types: the house's own (also the default area's), and those of the partners.
constexpr std::uint32_t kAccountBrands[] = {kHouseBrand, 1, 100, 1156, 22};
// LogIn accepts just these three values; 2 is turned away there.
enum LoginKind : std::uint32_t { kOtherLogin = 0, kKelpLogin = 1, kGuestLogin = 3 };
constexpr std::uint32_t kAreaType = 304;
constexpr std::uint32_t kLobbyClientVersion = 9418633;
constexpr std::uint32_t kVersionTooOld = 2;

constexpr char kRoomListName[] = "mobilegamelist.zip";
constexpr std::uint32_t kListValue = 77;
constexpr std::uint32_t kRoomListEntry = 5;
// Small, so that even our short list takes several.
constexpr std::size_t kChunkSize = 120;

// Builds the room list as XML, converts it to the Chinese charset that its header declares, and
// compresses it. The result is a bare zlib stream, not a zip archive, whatever the file name says.
// ListFiles and SendRoomList each build it anew, so equal worlds must give equal bytes, or the
// digest in the list would not match the chunks.
std::string PackedRoomList(const World& world) {
    std::ostringstream xml;
    xml << R"(<?xml version="1.0" encoding="GBK"?><games><game keyword=")" << kGameKeyword
        << R"(" treeid="33" nodeid="3070">)";
    for (const Room& room : kRooms) {
        xml << R"(<room playtype="1" ip="127.0.0.1" port=")" << world.roomPort << R"(" id=")" << room.id
            << R"(" caption=")" << room.name << R"(" maxplayers=")" << room.mostPlayers << '"';
        // Only rooms with a sign card get the config attribute. [NUMBERID] goes out literally, as
        // a placeholder in the address.
        if (room.hasSignCard) xml << R"( config="popupurl=)" << world.Url("/signcard?player=[NUMBERID]") << '"';
        xml << "/>";
    }
    // A second game under another keyword, with a room that lacks the usual attributes, so the
    // list holds more than the rooms of kRooms.
    xml << R"(</game><game keyword="other" treeid="8" nodeid="9"><room caption="别的游戏"/></game></games>)";

    const std::string text = ToGbk(xml.str());
    // The largest size that zlib may need for this input, so the buffer cannot be too small.
    // compress takes it as the capacity and overwrites it with the real length, to which the
    // string is then cut.
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    return packed.substr(0, size);
}

// Undoes the hex and the RC4 and expects printable ASCII. RC4 deciphers any bytes without
// complaint, so a wrong key shows only in the characters that come out; an empty identity fails as
// well.
void CheckIdentity(const std::string& identity) {
    const std::string device = Rc4(kPacketKey, FromHex(identity));
    Require(!device.empty() && std::ranges::all_of(device, [](char c) { return c >= ' ' && c <= '~'; }),
            "the device identity does not decipher");
}

}  // namespace

void LobbyLink::Serve(Request& request) {
    switch (request.command) {
        case kAskUpdateList: return ListUpdates(request);
        case kAskLobbyVersion: return CheckVersion(request);
        case kLobbyConnect: return LogIn(request);
        case kAskFileList: return ListFiles(request);
        case kAskFile: return SendRoomList(request);
        case kAskPaymentSession: return GrantPaymentSession(request);
        default: throw std::runtime_error("not a request for the lobby");
    }
}

// Keeps the brand for the later requests of this connection. The two numbers after it must be
// zero, and the answer is a single zero.
void LobbyLink::ListUpdates(Request& request) {
    m_brandId = request.U32();
    Require(request.U32() == 0 && request.U32() == 0, "the update list asks for something");
    Send(kUpdateList, Writer().U32(0));
}

// Throws before the update list, which is how the version and file requests enforce the order. A
// guest's brand becomes 1 here; other brands stay as they are.
std::uint32_t LobbyLink::ContentBrand() const {
    Require(m_brandId.has_value(), "sent before the update list");
    return *m_brandId == kGuestBrand ? kGuestContentBrand : *m_brandId;
}

void LobbyLink::CheckVersion(Request& request) {
    Require(request.U32() == ContentBrand(), "the version is asked for under a wrong brand");
    Require(request.U32() == kAreaType, "wrong area type");
    Require(request.U32() == kLobbyClientVersion, "wrong lobby version");
    // The brand, area and version must be right even when a refusal is wanted; the refusal changes
    // only the first number, from 0 to 2.
    Send(kLobbyVersion, Writer().U32(request.refused ? kVersionTooOld : 0).U32(0));
}

// Reads the whole record first, then checks it, then looks for the account. Failed checks throw;
// only a wrong name or password, or a requested refusal, reaches the kRefused answer.
void LobbyLink::LogIn(Request& request) {
    Require(request.U8() == kPhoneClient, "wrong client kind");
    const std::uint32_t kind = request.U8();
    const std::uint32_t brandId = request.U32();
    const std::string name = request.Text();
    const std::string password = request.Text();
    const std::string identity = request.Text();
    const std::uint32_t system = request.U32();
    Require(request.U32() == 0 && request.U8() == 0, "a reserved field is set");
    Require(request.U32() == kAreaType, "wrong area type");
    const std::uint32_t screenWidth = request.U32();
    const std::uint32_t screenHeight = request.U32();
    Require(request.U32() == 0 && request.U32() == 0 && request.Text().empty(), "a reserved field is set");
    const std::string digest = request.Bytes(16);
    Require(request.Text().empty(), "a reserved field is set");

    // The digest covers the check text, the name, the screen height and the identity. Writer turns
    // the texts back into the Chinese charset and puts their lengths before them, so those length
    // bytes are digested too.
    Require(digest == Md5(Writer().Text(kLobbyCheckText).Text(name).U32(screenHeight).Text(identity).Written()),
            "wrong digest");
    // An empty optional equals no number, so a login before the update list fails here too.
    Require(m_brandId == brandId, "the brand is not that of the update list");
    const bool guest = kind == kGuestLogin;
    // Holds both ways: a guest login needs the guest brand, and that brand admits no other kind of
    // login.
    Require(guest == (brandId == kGuestBrand), "the brand does not fit the kind of login");
    Require(kind != kKelpLogin || brandId == kHouseBrand, "a KELP account logs in under another brand");
    Require(guest || std::ranges::count(kAccountBrands, brandId) == 1, "no account type has that brand");
    Require(kind == kGuestLogin || kind == kKelpLogin || kind == kOtherLogin, "no such kind of login");
    // A guest sends no password, and either no name or one with "yk" in it, as in the names that
    // Admit makes up.
    Require(!guest || (password.empty() && (name.empty() || name.find("yk") != name.npos)), "a guest gives a name");
    Require(system >= kSystemCodes[0] && system <= kSystemCodes[1], "no such system");
    Require(screenWidth > 0 && screenHeight > 0, "no screen");
    CheckIdentity(identity);

    Account* account = request.refused ? nullptr : Admit(guest, name, password, identity);
    // The refusal has the same layout as a success, filled from a blank account.
    if (!account) return SendPlayer(kRefused, Account());
    account->brandId = brandId;
    account->loginKind = static_cast<int>(kind);
    account->system = system;
    account->identity = identity;
    // New at each login, so a room or payment request with the session of an earlier login no
    // longer matches.
    account->roomSession = RandomBytes(kSessionSize);
    m_world.lastPlayer = account;
    // An account that must still be filled up gets its data but does not count as logged in, so
    // ListFiles throws on this link until a later login succeeds.
    m_loggedIn = !account->needsFillUp;
    // RoomLink::LogIn compares the device name with this copy, so changing the nickname afterwards
    // does not upset a game that still uses the old one.
    if (m_loggedIn) account->toldNickname = account->nickname;
    SendPlayer(m_loggedIn ? kLoggedIn : kMustFillUp, *account);
}

// A guest is known by the device. An account is good for every brand.
Account* LobbyLink::Admit(bool guest, const std::string& name, const std::string& password,
                          const std::string& identity) {
    // A null result means an unknown name or a wrong password; the caller does not tell them
    // apart.
    if (!guest) {
        Account* account = m_world.FindAccount(name);
        return account && account->password == password ? account : nullptr;
    }
    // The first four hex digits of the identity's digest name the guest. A digest that starts with
    // 3fa9 gives the account yk3fa9, and the same device finds it again at its next login.
    const std::string tag = Md5Hex(identity).substr(0, 4);
    Account* known = m_world.FindAccount("yk" + tag);
    return known ? known : &m_world.AddAccount("yk" + tag, ToHex(RandomBytes(kSessionSize)), "游客" + tag);
}

void LobbyLink::SendPlayer(int result, const Account& account) {
    Writer player;
    player.U8(result).U32(account.numericId).Text(account.userId);
    player.Text(account.userId).Text(std::to_string(account.numericId));  // The platform's ids.
    player.Text(account.nickname).U8(account.sex).U32(0).U32(0).Bytes(account.roomSession).Zeros(5 * 4);
    // The message is filled only for kRefused; kMustFillUp leaves it empty, as a success does.
    player.Text(result == kRefused ? "用户名或密码错误" : "").U32(0).U32(kAreaType).Text("").U32(0).U32(0);
    Send(kLobbyPlayer, player);
}

void LobbyLink::ListFiles(Request& request) {
    Require(request.U32() == ContentBrand(), "the files are asked for under a wrong brand");
    Require(request.U32() == kAreaType, "wrong area type");
    Require(m_loggedIn, "sent before the login");
    const std::string packed = PackedRoomList(m_world);
    Writer list;
    // The 2 counts the entries that follow.
    list.U32(kListValue).U16(2);
    // The first entry has number 4 and zeros where the second has its digest; SendRoomList does
    // not serve it.
    list.Zeros(16).U32(1).U32(0).U16(kRoomListEntry - 1).Text("gamelist.zip");
    // Digest and size are those of the compressed bytes, which the chunks put together must equal.
    list.Bytes(Md5(packed)).U32(packed.size()).U32(0).U16(kRoomListEntry).Text(kRoomListName);
    Send(kFileList, list);
}

void LobbyLink::SendRoomList(Request& request) {
    Require(request.U32() == kListValue, "wrong list value");
    Require(request.U32() == ContentBrand(), "the file is asked for under a wrong brand");
    Require(request.U32() == kAreaType, "wrong area type");
    Require(request.U16() == kRoomListEntry, "wrong file");

    const std::string packed = PackedRoomList(m_world);
    // Rounds up: 300 bytes give (300 + 119) / 120 = 3 chunks of 120, 120 and 60 bytes, while 240
    // bytes give exactly 2.
    const std::size_t chunks = (packed.size() + kChunkSize - 1) / kChunkSize;
    for (std::size_t index = 0; index < chunks; ++index) {
        const std::string chunk = packed.substr(index * kChunkSize, kChunkSize);
        // Each chunk names the total and its own index, counted from 0. substr shortens the last
        // one to what is left.
        Send(kFileChunk, Writer().U8(0).Text(kRoomListName).U32(chunks).U32(index).U32(chunk.size()).Bytes(chunk));
    }
}

// Relies on the account alone, not on m_loggedIn or m_brandId, so it also works on a connection
// that saw no login.
void LobbyLink::GrantPaymentSession(Request& request) {
    const std::uint32_t brandId = request.U32();
    Require(request.U32() == 0, "a reserved field is set");
    const std::string session = request.Bytes(kSessionSize);
    Account* account = m_world.FindAccount(request.Text());
    // The null check must come first, as the other two conditions and the lines below use the
    // account.
    Require(account && account->brandId == brandId && account->roomSession == session, "wrong session");
    Require(request.Text() == account->identity, "wrong device");
    Require(request.U8() == account->IsGuest(), "wrong guest flag");

    account->paymentSession = RandomBytes(kSessionSize);
    // The first byte is 1 for a refusal. The session follows in either case, so the layout stays
    // the same.
    Send(kPaymentSession, Writer().U8(request.refused).Bytes(account->paymentSession).U32(0));
}

}  // namespace peer
