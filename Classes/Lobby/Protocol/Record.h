// What all records of the lobby, room and game protocol share. Their texts are in the Chinese charset.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class bistream;
class bostream;

namespace ZQProtocol::V10 {

using Digest = std::array<std::uint8_t, 16>;
using SessionId = std::array<std::uint8_t, 16>;
using GameSessionId = std::array<std::uint8_t, 32>;

template <class Self>
struct Record {
    void reset() { static_cast<Self&>(*this) = Self(); }
};

// A record that the client sends, with its command id and the size of its largest frame, header included.
template <class Self, std::int16_t Command, std::size_t MaxFrame>
struct Request : Record<Self> {
    static constexpr std::int16_t kCommand = Command;
    static constexpr std::size_t kMaxFrame = MaxFrame;
};

}  // namespace ZQProtocol::V10
