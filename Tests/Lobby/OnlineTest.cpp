/*
 * Plays the server's end of the lobby's connection inside the test. Push() enciphers a body and
 * delivers it; the client pulls it through Recv_android, and its answers arrive in Send_android,
 * which deciphers them and keeps them for TakeCommands() and TakeLast(). One cipher serves both
 * directions, so the client has to connect and ShakeHands() has to run before anything is pushed
 * under the new key. The fixture resets the cache before a test, and the services and settings
 * after it.
 */
#include "OnlineTest.h"

#include "Lobby/Web/MutableHttpWrap.h"
#include "Lobby/Web/NativeHttpWrap.h"
#include "Platform/ServiceSettings.h"

std::string ScriptedSocket::Enciphered(int command, const Body& body) {
    std::string bytes = body.bytes;
    m_cipher.encrypt(bytes.data(), bytes.data(), bytes.size(), platform::Settings().packetIv);
    return Frame(command, bytes);
}

void ScriptedSocket::Deliver(std::string_view bytes) {
    // Each turn lets the client read at most readSize bytes, so a small readSize splits a packet.
    // A close on the way empties m_unread and ends the loop.
    m_unread = bytes;
    while (open && !m_unread.empty()) haveBytes(HAVEBYTES_RECEIVE);
}

void ScriptedSocket::ShakeHands() {
    const std::vector<std::uint8_t> key(16, 'k');
    Push(1, Body().U32(1));
    EXPECT_THAT(TakeCommands(), testing::ElementsAre(1, 11));
    // The key itself travels under the old cipher, so it is enciphered before setAesKey. The
    // client can answer while Deliver still runs, so the new key is set before that.
    const std::string reply = Enciphered(12, Body().U8(key.size()).Raw(std::string(key.begin(), key.end())));
    m_cipher.setAesKey(key);
    Deliver(reply);
}

void ScriptedSocket::Drop() {
    // Set before the event: a client that reconnects from inside it sets open again, and that must
    // last.
    open = false;
    haveBytes(HAVEBYTES_CLOSE);
}

std::vector<int> ScriptedSocket::TakeCommands() {
    std::vector<int> commands;
    for (const Packet& packet : std::exchange(m_sent, {})) commands.push_back(packet.command);
    return commands;
}

ScriptedSocket::Packet ScriptedSocket::TakeLast() {
    // Drops the packets before the last one too. If nothing was sent, the result has command 0 and
    // an empty body.
    const auto sent = std::exchange(m_sent, {});
    return sent.empty() ? Packet() : sent.back();
}

bool ScriptedSocket::Connect_android(unsigned short port, const char* host) {
    connects.push_back(host + (':' + std::to_string(port)));
    // Neither the key nor the packets of an earlier connection carry over, while rawSent and
    // connects go on growing.
    m_cipher.reset();
    m_sent.clear();
    open = !refuses;
    return open;
}

// Takes what is sent to a closed socket too, so that a test sees it.
int ScriptedSocket::Send_android(const char* data, int length, int) {
    rawSent.append(data, length);
    // Low byte first: 0x75 0x27 is 0x2775, command 10101. The casts keep bytes above 0x7F from
    // turning negative.
    const auto word = [data](int at) { return std::uint8_t(data[at]) | std::uint8_t(data[at + 1]) << 8; };
    EXPECT_EQ(word(0), length - 4);
    std::string body(data + 4, length - 4);
    m_cipher.decrypt(body.data(), body.data(), body.size(), platform::Settings().packetIv);
    m_sent.push_back({word(2), body});
    return length;
}

int ScriptedSocket::Recv_android(char* buffer, int length, int) {
    const std::size_t count = m_unread.copy(buffer, std::min<std::size_t>(length, readSize));
    m_unread.erase(0, count);
    return static_cast<int>(count);
}

void ScriptedSocket::Close_android() {
    open = false;
    m_unread.clear();
}

void Screens::RegisterWith(ILobby& lobby) {
    lobby.SetLogin(this);
    lobby.SetAnnounce(this);
    lobby.SetRegister(this);
    lobby.SetFillUp(this);
    lobby.SetSite(this);
    lobby.SetRoom(this);
    lobby.SetStore(this);
}

void ReleaseServices(ILobby& lobby) {
    ILobby::ReleaseLobby(&lobby);
    for (int kind = HTTP_GAMEINFO; kind <= HTTP_SIGNCARD; ++kind) {
        NativeHttpWrap::Release(kind);
        MutableHttpWrap::Release(kind);
    }
}

// Port 40001 does not fit a signed 16-bit number, and the empty address of the third room makes
// entering it fail.
const std::string OnlineTest::kRoomList =
    "<?xml version='1.0' encoding='GBK'?><list>"
    "<game keyword='before' treeid='1' nodeid='2'><room caption='other'/></game>"
    "<game keyword='ZaDozUvOdu' treeid='33' nodeid='a&amp;b'>"
    "<room caption='\xD0\xC2\xCA\xD6\xB3\xA1' id='101' ip='10.0.0.1' port='40001' maxplayers='300' playtype='2'/>"
    "<room caption='match' id='102' ip='10.0.0.2' port='5002' "
    "config='a=1;popupurl=http://127.0.0.1:1/card?n=%d0%s%n&amp;id=[NUMBERID]'/>"
    "<room caption='closed' id='103' ip='' port='5003' playtype='1'/>"
    "</game><game keyword='after' treeid='8' nodeid='9'/></list>";

OnlineTest::OnlineTest() {
    cache = GameDataCache();
    screens.RegisterWith(lobby);

    // Web requests really leave, so they go to a port where nobody listens.
    platform::ServiceSettings& settings = platform::Settings();
    settings.gameInfoHost = settings.announceHost = settings.roomCountHost = "127.0.0.1:1";
    settings.storeHost = settings.fillUpHost = "127.0.0.1:1";
    settings.registerUrl = settings.dailyPresentUrl = "http://127.0.0.1:1/";
}

OnlineTest::~OnlineTest() {
    // The members, java among them, are destroyed after this body, so the services still have them
    // here.
    ReleaseServices(lobby);
    platform::Settings() = {};
}

Lines OnlineTest::TakeBoxes() {
    Lines shown;
    for (const desktop::SystemBox& box : std::exchange(java.boxes, {})) shown.push_back(box.title + ':' + box.text);
    return shown;
}
