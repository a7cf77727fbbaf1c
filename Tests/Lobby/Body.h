// Packet bodies and frames written byte by byte, without the stream that is under test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Each call appends to `bytes` and returns the body itself, so a packet reads as one chain.
struct Body {
    Body& U8(std::uint64_t value) { return Integer(value, 1); }
    Body& U16(std::uint64_t value) { return Integer(value, 2); }
    Body& U32(std::uint64_t value) { return Integer(value, 4); }
    Body& U64(std::uint64_t value) { return Integer(value, 8); }
    Body& Zeros(std::size_t count) { return Raw(std::string(count, '\0')); }
    // A length below 255 takes one byte. From 255 on, a byte of 255 announces two more: 300 gives
    // FF 2C 01.
    Body& Text(std::string_view text) {
        return (text.size() < 255 ? U8(text.size()) : U8(255).U16(text.size())).Raw(text);
    }
    Body& Box(std::string_view text) { return U8(0).Text("title").Text(text).U32(48).U8(10).U32(0).Text("").U8(2); }

    Body& Raw(std::string_view more) {
        bytes += more;
        return *this;
    }

    // Takes two digits for each byte, so "0aff" gives 0A FF.
    Body& Hex(std::string_view digits) {
        for (std::size_t i = 0; i < digits.size(); i += 2) U8(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
        return *this;
    }

    // The bytes 0, 1, 2...
    Body& Counting(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) U8(i);
        return *this;
    }

    // Writes the lowest `width` bytes, least significant first: 0x1234 in two bytes gives 34 12.
    Body& Integer(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
        return *this;
    }

    std::string bytes;
};

// The size counts the body alone, without the four bytes before it.
inline std::string Frame(int command, std::string_view body) {
    return Body().U16(body.size()).U16(command).Raw(body).bytes;
}
