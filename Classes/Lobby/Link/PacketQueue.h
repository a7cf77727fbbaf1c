// Cuts the received byte stream into packets. The packets are recycled, so a steady stream allocates nothing.
#pragma once

#include <cstdint>
#include <list>
#include <span>

#include "Lobby/Link/BufferBlock.h"
#include "Lobby/Protocol/Codec.h"

struct PACKET {
    std::uint16_t command = 0;
    std::uint16_t length = 0;
    // Zero beyond `length`.
    std::array<char, ZQProtocol::kMaxBodySize> data{};
};

class PacketQueue {
public:
    static constexpr std::size_t kReadSize = 2048;

    // Only a stream that comes straight from a server has filler words.
    explicit PacketQueue(bool hasFillers = true) : m_hasFillers(hasFillers) {}

    void Insert(std::span<const char> bytes) { m_buffer.Insert(bytes.data(), bytes.size()); }

    // Makes a ready packet of every whole frame. One too large for a packet is skipped.
    void BuildReadyPackets();

    // Hands the ready packets to `receive`, oldest first. It may call Clear, which spares only the packet in hand.
    void ParseReadyPackets(auto receive) {
        while (!m_ready.empty()) {
            Packets current;
            current.splice(current.end(), m_ready, m_ready.begin());
            LogArrival(current.front());
            receive(current.front());
            RecycleSleepPacket(current);
        }
    }

    // Forgets everything received, so that nothing of an old connection reaches a new one.
    void Clear();

private:
    // A packet moves between the lists as a list of one.
    using Packets = std::list<PACKET>;

    static void LogArrival(const PACKET& packet);

    Packets GetSleepPacket();
    void RecycleSleepPacket(Packets& packet) { m_sleeping.splice(m_sleeping.end(), packet); }
    void PushReadyPacket(std::uint16_t command, std::span<const char> body);
    void ClearReadyPackets() { RecycleSleepPacket(m_ready); }

    bool m_hasFillers;
    BufferBlock<kReadSize> m_buffer;
    Packets m_sleeping;
    Packets m_ready;
};
