// Packet bodies as the peer writes and reads them: little-endian numbers, and counted texts in the Chinese charset.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Peer/Server/Links/Crypto.h"

namespace peer {

// Also the first length that no longer fits the short form, since a length byte of 255 announces a
// longer count.
inline constexpr std::size_t kLongTextMark = 0xFF;

// Each call returns the writer itself, so a body can be built in one expression, its fields in the
// order of the calls.
class Writer {
public:
    Writer& U8(std::uint64_t value) { return Number(value, 1); }
    Writer& U16(std::uint64_t value) { return Number(value, 2); }
    Writer& U32(std::uint64_t value) { return Number(value, 4); }
    Writer& I64(std::int64_t value) { return Number(static_cast<std::uint64_t>(value), 8); }
    Writer& Zeros(std::size_t count) { return Bytes(std::string(count, '\0')); }

    Writer& Bytes(std::string_view bytes) {
        m_bytes += bytes;
        return *this;
    }

    Writer& Text(std::string_view utf8) {
        const std::string text = ToGbk(utf8);
        // Counts bytes of the Chinese charset, not of UTF-8. A text of 200 bytes starts with C8,
        // one of 300 with FF 2C 01, and one of 255 with FF FF 00.
        return (text.size() < kLongTextMark ? U8(text.size()) : U8(kLongTextMark).U16(text.size())).Bytes(text);
    }

    // A text in a field of a memory image.
    Writer& Field(std::string_view utf8, std::size_t size) {
        std::string text = ToGbk(utf8);
        // Equal size is too long as well, because a zero byte must remain at the end: a field of
        // 21 holds at most 20 bytes. resize fills the rest with zeros.
        if (text.size() >= size) throw std::runtime_error("a text overruns its field");
        text.resize(size);
        return Bytes(text);
    }

    // A message for the player.
    Writer& Box(std::string_view text) {
        return U8(0).Text("系统提示").Text(text).U32(48).U8(10).U32(0).Text("").U8(2);
    }

    const std::string& Written() const { return m_bytes; }

private:
    // Writes the lowest byte first and drops what exceeds the width, so U8(300) writes 44.
    Writer& Number(std::uint64_t value, int width) {
        for (; width > 0; --width, value >>= 8) m_bytes += static_cast<char>(value);
        return *this;
    }

    std::string m_bytes;
};

// Throws when the body is too short.
class Reader {
public:
    // Keeps a view and no copy, so the body must outlive the reader.
    explicit Reader(std::string_view body) : m_rest(body) {}

    std::uint32_t U8() { return Number(1); }
    std::uint32_t U16() { return Number(2); }
    std::uint32_t U32() { return Number(4); }

    std::string Bytes(std::size_t count) {
        // Checked before anything is taken, so a failed read leaves the rest untouched.
        if (count > m_rest.size()) throw std::runtime_error("the record is cut short");
        std::string bytes(m_rest.substr(0, count));
        m_rest.remove_prefix(count);
        return bytes;
    }

    std::string Text() {
        const std::size_t length = U8();
        return FromGbk(Bytes(length == kLongTextMark ? U16() : length));
    }

    bool AtEnd() const { return m_rest.empty(); }

private:
    // Goes from the last byte to the first, as the lowest comes first on the wire. The cast to an
    // unsigned byte keeps values from 0x80 up from turning negative.
    std::uint32_t Number(int width) {
        const std::string bytes = Bytes(width);
        std::uint32_t value = 0;
        while (width-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[width]);
        return value;
    }

    std::string_view m_rest;
};

}  // namespace peer
