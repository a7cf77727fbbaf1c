/*
 * Plays the far end of the app's links and writes the script steps that make it speak. Take sorts
 * a step by its verb: a frame is encrypted and framed in Push, raw bytes go straight to Deliver,
 * and a web reply goes to the service that waits for it, past the stream. Deliver leaves bytes in
 * m_unread and calls haveBytes until the app has read them through Recv_android or closed the
 * link. The functions after the class build accepted and refused logins, rooms, games and web
 * replies as plain steps for the seeds.
 */
#include "Fuzz/Targets/Servers.h"

#include <zlib.h>

#include <utility>

#include "Lobby/Body.h"
#include "Lobby/Protocol/GameRecords.h"
#include "Lobby/Protocol/LobbyRecords.h"
#include "Lobby/Protocol/RoomRecords.h"
#include "Lobby/Web/MutableHttpWrap.h"
#include "Lobby/Web/NativeHttpWrap.h"
#include "Platform/ServiceSettings.h"
#include "TableServer/Messages/FrameworkMessages.h"

namespace fuzz {
namespace {

namespace common = ZQProtocol::V10;
namespace lobby = common::LobbyVN;
namespace room = common::Game::RoomClient;
namespace game = common::Game::GameClient;

constexpr const char* kListName = "mobilegamelist.zip";
constexpr int kBrand = 10;
// The login, the room and the game's records name the same user, so the app can find itself among
// the players.
constexpr int kUser = 77;
// "小安" in the Chinese charset.
constexpr const char* kNickname = "\xD0\xA1\xB0\xB2";

std::string Packed(const std::string& text) {
    // compressBound gives the most room that the packed text can need; compress puts the real
    // length into size, and the rest is cut off.
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    return packed.substr(0, size);
}

Body Offer(const std::string& file) {
    return Body().U32(9).U16(1).Zeros(16).U32(file.size()).U32(0).U16(2).Text(kListName);
}

Body WholeFile(const std::string& file) {
    return Body().U8(0).Text(kListName).U32(1).U32(0).U32(file.size()).Raw(file);
}

void Reply(Step step) {
    const int kind = step.Byte();
    // The native service of this kind comes first and the mutable one only in its absence. With
    // neither there, the reply is dropped.
    WebRequest* service = NativeHttpWrap::instance(kind);
    if (!service) service = MutableHttpWrap::instance(kind);
    const std::vector<char> reply = step.Block();
    if (service) service->OnHttpResult(nullptr, 0, reply.data(), reply.size());
}

// The body goes into the script unencrypted, since Push encrypts it when the step is played. A
// changed byte in a script therefore still arrives encrypted and framed like any other.
std::string Say(int command, const Body& body = Body().U8(0)) {
    return Packet(kFrame, command, body.bytes);
}

// The key that is handed out is the default one.
std::string ShakeHands() {
    return Say(common::CMDT_ENCRYPTVER, Body().U32(1)) + Say(common::Encrypt::CMDT_RESPKEY, Body().U8(32).Counting(32));
}

std::string AcceptVersion() {
    return Say(common::CMDT_RESPCHECKCLIENTVER, Body().U8(0).U32(20090420));
}

// The result is the first byte of the user's record; 0 stands in the accepted login, and 1 and 2
// in refusals. The key exchange and the version replies come before it in each case.
std::string LoginResult(int result) {
    Body user;
    user.U8(result).U32(kUser).Text("ann").Text("pt").Text("55").Text(kNickname).U8(1).Zeros(8).Counting(16);
    user.Zeros(20).Text("why").U32(0).U32(305).Zeros(9);
    return ShakeHands() + Say(lobby::CMDT_RESPAUTOUPDATELIST) + Say(lobby::CMDT_RESPCHECKVERSION, Body().Zeros(8)) +
           Say(lobby::CMDT_PLAYERDATA, user);
}

std::string PlayerAt(int number, int table, int seat) {
    Body body;
    body.U32(kBrand).U32(number).Text("account").Text(kNickname).U32(0).U8(1).U64(111).U64(222).Zeros(24);
    return Say(room::CMDT_PLAYERINFO, body.Text("").U16(3).U16(table).U8(seat).Zeros(18).U32(6));
}

std::string TablePacket(const auto& record) {
    const auto packet = wire::Encode(record);
    return Say(game::CMDT_GAME_TOCLIENT, Body().U16(record.kId).U16(packet.size()).Raw(packet.bytes()));
}

}  // namespace

bool Servers::Take(Step step) {
    switch (step.Verb()) {
        case kFrame: {
            const int command = step.Word();
            Push(command, step.Text());
            break;
        }
        // These bytes skip both the cipher and the frame, which lets a script send broken headers
        // and half frames.
        case kRawBytes: Deliver(step.Text()); break;
        case kDropLink:
            // The exchange reports a close once; after that, or when the app has closed the link
            // itself, a drop does nothing.
            if (std::exchange(m_open, false)) haveBytes(HAVEBYTES_CLOSE);
            break;
        case kRoomListFile: SendRoomList(step.Text()); break;
        case kWebReply: Reply(step); break;
        default: return false;
    }
    return true;
}

void Servers::Push(int command, std::string body) {
    // The body is encrypted in place in the by-value copy and keeps its length. This must happen
    // before Frame, which wraps the finished bytes.
    m_cipher.encrypt(body.data(), body.data(), body.size(), platform::Settings().packetIv);
    Deliver(Frame(command, body));
}

void Servers::Deliver(std::string_view bytes) {
    // What is unread is replaced, not added to. On a closed link the loop below does not run at
    // all.
    m_unread = bytes;
    while (m_open && !m_unread.empty()) haveBytes(HAVEBYTES_RECEIVE);
}

void Servers::SendRoomList(const std::string& text) {
    const std::string file = Packed(text);
    Push(lobby::CMDT_RESPFILEVER, Offer(file).bytes);
    Push(lobby::CMDT_RESPFILE, WholeFile(file).bytes);
}

int Servers::Recv_android(char* buffer, int length, int) {
    // At most length bytes are taken, so 10 unread bytes and a buffer of 4 give 4, 4 and 2.
    const std::size_t count = m_unread.copy(buffer, length);
    m_unread.erase(0, count);
    return static_cast<int>(count);
}

void Servers::Close_android() {
    m_open = false;
    m_unread.clear();
}

// The list has hard cases built in: a game with another keyword, an escaped ampersand, a room
// without playtype or maxplayers, and one with an empty address.
const std::string kRoomList =
    "<?xml version='1.0' encoding='GBK'?><list><game keyword='other' treeid='1' nodeid='2'><room caption='x'/></game>"
    "<game keyword='ZaDozUvOdu' treeid='33' nodeid='a&amp;b'>"
    "<room caption='\xD0\xC2\xCA\xD6' id='101' ip='127.0.0.1' port='1' maxplayers='300' playtype='2'/>"
    "<room caption='match' id='102' ip='127.0.0.1' port='2' config='a=1;popupurl=http://127.0.0.1:1/?id=[NUMBERID]'/>"
    "<room caption='closed' id='103' ip='' port='3' playtype='1'/></game></list>";

// The list has its own verb and stays plain text in the script, so a changed list is still packed
// properly when it is played.
std::string AcceptLogin() {
    return LoginResult(0) + Do(kRoomListFile, kRoomList);
}

std::string GiveTemporarySession() {
    return ShakeHands() + Say(lobby::CMDT_RESPTEMPSESSIONID, Body().U8(0).Counting(16).U32(0));
}

// ScreensTarget takes the second entry by its index, so the order matters.
std::vector<std::string> LobbyRefusals() {
    // The text stops inside a tag but is packed whole, so what is broken is the XML and not the
    // compression.
    const std::string file = Packed("<list><game");
    return {
        LoginResult(1),
        LoginResult(2),
        LoginResult(0) + Say(lobby::CMDT_RESPFILEVER, Offer(file)) + Say(lobby::CMDT_RESPFILE, WholeFile(file)),
        ShakeHands() + Say(lobby::CMDT_RESPCHECKVERSION, Body().U32(2).U32(0)) + Say(lobby::CMDT_RESPLOBBYPLAYERLEAVE),
        Do(kRawBytes, Frame(common::CMDT_CHECKACT, "") + Body().U16(20000).U16(1).bytes) + Do(kDropLink),
    };
}

std::string AcceptIntoRoom() {
    return ShakeHands() + AcceptVersion() +
           Say(room::CMDT_PLAYERDATA, Body().U8(0).U32(kBrand).U32(kUser).Counting(32)) +
           Say(room::CMDT_RESPROOMINFO, Body().U8(0).U16(0).U16(15).Zeros(26)) +
           Say(room::CMDT_RESPJOINROOM, Body().Zeros(6)) +
           Say(room::CMDT_TABLEINFO, Body().U16(1).Zeros(3).U8(3).Zeros(4)) + PlayerAt(kUser, 1, 0) +
           Say(room::CMDT_ENTERROOMFINISH, Body().U32(101));
}

std::string RoomNews() {
    // This is the player that PlayerAt brings in as number 5; the last packet sends the same one
    // away, so the news in between is about somebody present.
    const std::string other = Body().U32(kBrand).U32(5).bytes;
    const std::string oneProp = Body().U16(1).U32(7).U32(9).bytes;
    return Say(common::CMDT_BATCHPROTOCOL) + PlayerAt(5, 1, 1) + Say(common::CMDT_BATCHPROTOCOL) +
           Say(room::CMDT_TABLESTATE, Body().U16(1).U8(4).Zeros(2)) +
           Say(room::CMDT_ROOMPLAYERCOUNT, Body().U8(1).U32(101).U16(5)) +
           Say(room::CMDT_CHANGESEATINTABLE, Body().U32(0).U16(1).U8(0).U32(0).U16(1).U8(1)) +
           Say(room::CMDT_REPORTSPEED, Body().U16(3).Raw(other)) +
           Say(room::CMDT_PLAYERSTATEINFO, Body().U8(9).U32(0).U16(1).U8(2).Raw(other)) +
           Say(room::CMDT_PLAYERNUMINFO, Body().U64(333).U64(444).Zeros(20).U32(kBrand).U32(kUser)) +
           Say(room::CMDT_RESPPLAYERPROPSDATA, Body().Zeros(32)) +
           Say(room::CMDT_RPTATTUPDATE, Body().Raw(other).Zeros(16)) +
           Say(room::CMDT_OTHERTIMEPROPS, Body().Raw(other).Raw(oneProp).Zeros(4)) +
           Say(room::CMDT_USERLEAVEROOM, Body().U32(0).Raw(other));
}

std::vector<std::string> RoomRefusals() {
    return {
        Say(common::CMDT_RESPCHECKCLIENTVER, Body().U8(2).U32(0).Box("old")),
        Say(room::CMDT_PLAYERDATA, Body().U8(1).Zeros(40).Box("who")),
        Say(room::CMDT_RESPJOINROOM, Body().U8(1).Zeros(5).Box("full")),
        Say(room::CMDT_RESPPLAYERACT, Body().U8(1).Box("taken")),
        Say(room::CMDT_RESPJOINQUEUE, Body().U8(1).Zeros(8).Box("later")),
        Say(common::CMDT_POPUPMSGBOX, Body().Box("HINT|a||FULL|b||DOWN|c||BYCD|d||TPUP|e||FCGR|f")),
        Do(kDropLink),
    };
}

std::string StartTable() {
    return Say(room::CMDT_STARTGAME);
}

std::string AcceptIntoGame() {
    return AcceptVersion() + Say(game::CMDT_RESP_PLAYERCONNECT) +
           TablePacket(msgPlayerData{.brandId = kBrand, .numberId = kUser, .nickName = "ann", .state = 3}) +
           TablePacket(msgPlayerEnter{.brandId = kBrand, .numberId = kUser}) +
           Say(common::CMDT_CHATMSG, Body().U8(1).U32(0).U32(kBrand).U32(kUser).Text("hello")) +
           Say(game::CMDT_PLAYERLEAVEEX_TOCLIENT);
}

// The first product has no picture and the second no name or description, so both kinds of gap are
// met.
std::string ListProducts() {
    return Do(kWebReply, HTTP_PRODUCTSLIST,
              R"({"error":0,"data":[{"propid":"gold.30","parprice":"30","name":"many","desc":"coins"},)"
              R"({"propid":"gold.6","parprice":"6.5","pic":"http://127.0.0.1:1/6"}]})");
}

std::vector<std::string> WebReplies() {
    const std::pair<int, const char*> replies[] = {
        {HTTP_GAMEINFO, "127.0.0.1:4008|a|b|2.5|news|http://127.0.0.1:1/get|1"},
        {HTTP_ROOMINFO, "33:101:12:102:345"},
        {HTTP_PRODUCTSLOG, R"({"error":0,"data":"A77"})"},
        {HTTP_PRODUCTSLOG_FAIL, R"({"error":1,"msg":"no"})"},
        {HTTP_PAY, R"({"error":0,"data":{"depDesType":"2","depValue":"6000"}})"},
        {HTTP_FILLUP, R"({"errno":"-3","errmsg":"taken"})"},
        {HTTP_ANNOUNCE, "\xEF\xBB\xBF新闻#one;two&end|,,|more"},
        {HTTP_REGISTERCHECK, R"({"code":0,"message":"free"})"},
        {HTTP_REGISTERDATA, R"({"code":2,"message":"no"})"},
        {HTTP_DAILYPRESENT, R"({"code":0,"message":"gift","data":{"data":500}})"},
        {HTTP_SIGNCARD, "isPopup=100;URL=http://127.0.0.1:1/?u=[USERNAME]&numid=[NUMBERID];width=1"},
    };
    // The product list goes first, so that the later replies find products when the steps are
    // joined into one script.
    std::vector<std::string> steps = {ListProducts()};
    for (const auto& [kind, reply] : replies) steps.push_back(Do(kWebReply, kind, reply));
    return steps;
}

}  // namespace fuzz
