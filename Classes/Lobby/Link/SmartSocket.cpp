/*
 * Carries one enciphered connection between the raw socket and the record handlers. Received bytes
 * pass through a packet queue that rebuilds whole packets; each body is then deciphered in place
 * and dispatched by its command id. Outgoing frames have the body enciphered while the four-byte
 * header stays plain. InitSocket must come before LinkSocket, which answers 0 without a socket. A
 * shared attempt token, replaced at each connect and each close of the transport, stops work left
 * over from an earlier attempt.
 */
#include "Lobby/Link/SmartSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "Engine/System/Log.h"
#include "Engine/System/NextFrame.h"
#include "Platform/ServiceSettings.h"

using ZQProtocol::kHeaderSize;

namespace {

// The view need not end in a zero, which strtoll needs, hence the copy. "80x" gives 80 and "x"
// gives 0, while "70000" and "-1" give nothing.
std::optional<unsigned short> PortNumber(std::string_view text) {
    const std::string digits(text);
    // strtoll sets errno on overflow but does not clear it, so a stale ERANGE would reject a good
    // number.
    errno = 0;
    const long long number = std::strtoll(digits.c_str(), nullptr, 10);
    if (errno == ERANGE || number < 0 || number > std::numeric_limits<unsigned short>::max()) return std::nullopt;
    return static_cast<unsigned short>(number);
}

}  // namespace

SmartSocket::~SmartSocket() {
    SmartSocket::Retire();
}

void SmartSocket::Retire() {
    // The members are emptied first, so whatever the closing step calls finds neither socket nor
    // facade. The listener is detached before the release, which may close the connection and must
    // not call back into this object. A second call finds a null socket and releases nothing.
    WOB::ISocket* socket = std::exchange(m_socket, nullptr);
    m_lobby = nullptr;
    GotoLinkStep(LINK_STEP_CLOSED);
    if (socket) socket->AttachListener(nullptr);
    WOB::ISocket::ReleaseSocket(socket);
}

int SmartSocket::InitSocket() {
    m_socket = WOB::ISocket::CreateSocket();
    return m_socket != nullptr;
}

int SmartSocket::LinkSocket(unsigned short port, const char* host) {
    if (!m_socket) return 0;
    BeginAttempt();
    m_socket->AttachListener(this);
    m_socket->Connect(port, host);
    return 1;
}

int SmartSocket::LinkSocket(std::string_view port, const char* host) {
    if (const auto number = PortNumber(port)) return LinkSocket(*number, host);
    engine::LogError("Not a port: \"%.*s\"", static_cast<int>(port.size()), port.data());
    if (!m_socket) return 0;
    m_socket->AttachListener(this);
    // Follows the path of a refused connect, so the waiting screen hears of a bad port in the same
    // way.
    OnSocketConnect(m_socket, 1);
    return 0;
}

void SmartSocket::BeginAttempt() {
    m_packets.Clear();
    m_attempt = std::make_shared<Attempt>();
}

void SmartSocket::CloseTransport() {
    if (m_socket) m_socket->Close();
    // Dropping the old token ends a receive loop that is still running and cancels a close report
    // that is still waiting.
    BeginAttempt();
}

void SmartSocket::ReportCloseNextFrame() {
    engine::RunNextFrame([this, attempt = std::weak_ptr(m_attempt)] {
        if (!attempt.expired()) OnSocketClose(m_socket, 1);
    });
}

void SmartSocket::UseDefaultKeys() {
    m_cipher.setDefaultAesKey();
    m_cipher.setDefaultRc4Key();
}

// With a key of a wrong length the link goes on under the default one.
void SmartSocket::UseKey(const ZQProtocol::V10::Encrypt::RespKey& reply) {
    // The reader of RespKey has already refused a length above the array's 32 bytes, which first()
    // requires.
    m_cipher.setAesKey(std::span(reply.key).first(reply.length));
}

bool SmartSocket::OnPacketEncrypt(const char* in, char* out, std::size_t length) {
    return m_cipher.encrypt(in, out, length, platform::Settings().packetIv);
}

bool SmartSocket::OnPacketDecrypt(const char* in, char* out, std::size_t length) {
    return m_cipher.decrypt(in, out, length, platform::Settings().packetIv);
}

int SmartSocket::Send(const char* bytes, int length) {
    return m_socket ? m_socket->Send(bytes, length, 0) : 0;
}

int SmartSocket::SendPacketWithEncrypt(char* frame, int length) {
    // cmp_less keeps the sign: in a plain comparison with the unsigned header size, a negative
    // length would pass as a huge one.
    if (!frame || std::cmp_less(length, kHeaderSize)) return 0;
    char* body = frame + kHeaderSize;
    return OnPacketEncrypt(body, body, length - kHeaderSize) ? Send(frame, length) : 0;
}

void SmartSocket::SendFrame(std::span<char> frame) {
    SendPacketWithEncrypt(frame.data(), static_cast<int>(frame.size()));
}

void SmartSocket::OnSocketConnect(void*, int result) {
    if (result == 0) {
        GotoLinkStep(LINK_STEP_ENCRYPTVER);
        OnLinkStatus(LINK_STATUS_CONNECTED);
    } else {
        GotoLinkStep(LINK_STEP_CLOSED);
        // Scheduled before the status handler runs, because that handler may start another
        // connection. The report then belongs to the old attempt and lapses instead of closing the
        // new one.
        ReportCloseNextFrame();
        OnLinkStatus(LINK_STATUS_FAILED);
    }
}

void SmartSocket::OnSocketClose(void*, int) {
    GotoLinkStep(LINK_STEP_CLOSED);
    OnLinkStatus(LINK_STATUS_CLOSED);
}

void SmartSocket::OnSocketReceive(void*, int code) {
    if (code != 0 || !m_socket) return;
    std::array<char, PacketQueue::kReadSize> bytes;
    onDataArrived(bytes.data(), m_socket->Recv(bytes.data(), bytes.size(), 0), 0);
}

void SmartSocket::onDataArrived(void* data, int length, int flags) {
    if (!data || length <= 0 || flags != 0) return;
    // A handler may let go of the last outside reference, so this one keeps the object alive until
    // the loop ends.
    const auto keepAlive = weak_from_this().lock();
    const std::weak_ptr attempt = m_attempt;
    // A read's worth at a time bounds the packets that are ready at once.
    std::span<const char> rest(static_cast<const char*>(data), length);
    while (!rest.empty() && !attempt.expired()) {
        const auto piece = rest.first(std::min(rest.size(), PacketQueue::kReadSize));
        rest = rest.subspan(piece.size());
        m_packets.Insert(piece);
        m_packets.BuildReadyPackets();
        m_packets.ParseReadyPackets(
            [this](PACKET& packet) { OnReceivePacket(packet.command, packet.data.data(), packet.length); });
    }
}

void SmartSocket::OnReceivePacket(unsigned short id, char* body, unsigned short length) {
    // A handler may close the link while packets are still queued behind it; those are dropped
    // undeciphered.
    if (GetLinkStep() == LINK_STEP_CLOSED) return;
    if (OnPacketDecrypt(body, body, length)) Dispatch(Routes(), id, body, length);
}
