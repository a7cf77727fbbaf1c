// From a record to its frame, and from a packet body to its record. A frame is the body's length, the command id and
// the body; both header fields are 16 bits, little-endian.
#pragma once

#include <optional>
#include <span>

#include "Engine/System/Log.h"
#include "Lobby/Protocol/Record.h"
#include "TableServer/Stream/BinaryStream.h"

namespace ZQProtocol {

inline constexpr std::size_t kHeaderSize = 4;
inline constexpr std::size_t kMaxBodySize = 16384;

using SendBuffer = std::array<char, 16384>;

template <class T>
concept Sendable = T::kMaxFrame <= sizeof(SendBuffer);

// The plain frame, within `buffer`. The writers cut every text to its field, so a record always fits its maximum.
template <Sendable Request>
std::span<char> BuildFrame(const Request& request, SendBuffer& buffer) {
    bostream out;
    out.attach(buffer.data(), Request::kMaxFrame);
    out << std::uint16_t{0} << Request::kCommand << request;
    const auto size = static_cast<std::size_t>(out.length());
    out.seekp(0, bios::beg);
    out << static_cast<std::uint16_t>(size - kHeaderSize);
    return {buffer.data(), size};
}

// Nothing, and a log line, when the body is too short or holds more than a field can. Extra bytes are ignored.
template <class Reply>
std::optional<Reply> Decode(const char* body, int length) {
    bistream in;
    in.attach(body, length);
    try {
        Reply reply;
        in >> reply;
        return reply;
    } catch (const biosexception& error) {
        engine::LogError("Dropped a record of %d bytes: stream error %d", length, error.code);
    } catch (const zqproexception& error) {
        engine::LogError("Dropped a record of %d bytes: record error %d", length, error.code);
    }
    return std::nullopt;
}

}  // namespace ZQProtocol
