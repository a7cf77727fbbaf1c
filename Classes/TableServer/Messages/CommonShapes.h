// The shapes that several table messages share.
#pragma once

#include <span>
#include <vector>

#include "TableServer/Stream/Wire.h"

// A message whose id is all its meaning.
template <std::uint16_t Id, class Filler = wire::U8>
struct SignalMessage : wire::Record<SignalMessage<Id, Filler>, Id> {
    Filler reserved{};

    static void Fields(auto& s, auto& m) { s(m.reserved); }
};

// A message that names one seat.
template <std::uint16_t Id>
struct SeatMessage : wire::Record<SeatMessage<Id>, Id> {
    wire::U8 seat{};

    static void Fields(auto& s, auto& m) { s(m.seat); }
};

// Up to Max cards. No card is 0, and even a full list is followed by a zero, which is where it ends on the wire.
template <std::size_t Max, class Count = wire::U8>
struct MessageCards {
    Count count{};
    wire::U8 bytes[Max + 1]{};

    MessageCards() = default;
    explicit MessageCards(std::span<const wire::U8> cards) { assign(cards); }

    // Cards beyond Max are left out.
    void assign(std::span<const wire::U8> cards) {
        const std::size_t kept = std::min(cards.size(), Max);
        std::fill(std::copy_n(cards.begin(), kept, bytes), std::end(bytes), 0);
        count = static_cast<Count>(kept);
    }

    bool empty() const { return count == 0; }
    std::size_t size() const { return std::min<std::size_t>(count, Max); }
    std::span<const wire::U8> view() const { return {bytes, size()}; }
    std::vector<wire::U8> ToVector() const { return {bytes, bytes + size()}; }

    static void Fields(wire::Writer& s, const MessageCards& m) { s(m.bytes); }
    static void Fields(wire::Reader& s, MessageCards& m) {
        const std::uint32_t received = s.stream().ReadLength(Max);
        s.stream().read(reinterpret_cast<char*>(m.bytes), received);
        m.count = static_cast<Count>(received);
    }
};
