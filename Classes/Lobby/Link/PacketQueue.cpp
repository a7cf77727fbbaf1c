/*
 * Gathers received bytes, cuts whole frames off the front and copies each body into a packet for
 * ParseReadyPackets to hand on. Packets move between the sleeping and ready lists by splicing, so
 * their large bodies are never copied from list to list.
 */
#include "Lobby/Link/PacketQueue.h"

#include <algorithm>
#include <cstring>

#include "Engine/System/Log.h"

using ZQProtocol::kHeaderSize;

namespace {

constexpr std::size_t kWordSize = 2;

// Low byte first: 0x34 0x12 gives 0x1234. The casts keep a byte such as 0x80 from being
// sign-extended over the high bits.
std::uint16_t WordAt(std::span<const char> bytes, std::size_t offset) {
    return static_cast<std::uint8_t>(bytes[offset]) | static_cast<std::uint8_t>(bytes[offset + 1]) << 8;
}

}  // namespace

void PacketQueue::BuildReadyPackets() {
    std::span<const char> rest(m_buffer.Front(), m_buffer.GetBound());
    while (rest.size() >= kHeaderSize) {
        // Servers may put a zero word before a header, so a length of zero never announces an empty body.
        const std::size_t filler = m_hasFillers && WordAt(rest, 0) == 0 ? kWordSize : 0;
        const std::size_t bodyStart = filler + kHeaderSize;
        const std::size_t length = WordAt(rest, filler);
        // The length counts the body alone. A frame still short of bytes stays buffered for a
        // later call.
        if (rest.size() < bodyStart + length) break;

        if (filler) engine::Log("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        PushReadyPacket(WordAt(rest, filler + kWordSize), rest.subspan(bodyStart, length));
        rest = rest.subspan(bodyStart + length);
    }
    // Dropped only now, because `rest` looks into the buffer and a shift inside the loop would
    // move the bytes under it.
    m_buffer.Shift(m_buffer.GetBound() - rest.size());
}

void PacketQueue::PushReadyPacket(std::uint16_t command, std::span<const char> body) {
    if (body.size() > ZQProtocol::kMaxBodySize) {
        return engine::LogError("Skipped command %d: a body of %zu bytes is too large", command, body.size());
    }
    Packets taken = GetSleepPacket();
    // A recycled packet still holds its last body: when 20 bytes follow 50, bytes 20 to 49 are
    // zeroed.
    PACKET& packet = taken.front();
    // Only what the previous body leaves over needs clearing.
    if (packet.length > body.size()) std::fill_n(&packet.data[body.size()], packet.length - body.size(), '\0');
    std::memcpy(packet.data.data(), body.data(), body.size());
    packet.command = command;
    packet.length = static_cast<std::uint16_t>(body.size());
    m_ready.splice(m_ready.end(), taken);
}

PacketQueue::Packets PacketQueue::GetSleepPacket() {
    if (m_sleeping.empty()) return Packets(1);
    Packets packet;
    packet.splice(packet.end(), m_sleeping, m_sleeping.begin());
    return packet;
}

// A partial frame must go too, or its bytes would be read as the start of the next stream.
void PacketQueue::Clear() {
    m_buffer.Clean();
    ClearReadyPackets();
}

void PacketQueue::LogArrival(const PACKET& packet) {
    engine::Log("Received Data XYID : %d  length : %d\n", packet.command, packet.length);
}
