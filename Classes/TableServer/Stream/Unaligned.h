// An integer field that may lie at any address. A record made of these has no padding, and unlike the fields of a
// packed structure they may be bound to references.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>

namespace wire {

template <std::integral Integer>
class Unaligned {
public:
    constexpr Unaligned() = default;
    constexpr Unaligned(Integer value) : m_bytes(std::bit_cast<Bytes>(value)) {}

    constexpr Integer get() const { return std::bit_cast<Integer>(m_bytes); }
    constexpr operator Integer() const { return get(); }

private:
    using Bytes = std::array<unsigned char, sizeof(Integer)>;
    Bytes m_bytes{};
};

using U8 = std::uint8_t;
using U16 = Unaligned<std::uint16_t>;
using U32 = Unaligned<std::uint32_t>;
using S16 = Unaligned<std::int16_t>;
using S32 = Unaligned<std::int32_t>;
using S64 = Unaligned<long long>;  // Eight bytes on the wire, where a `long` takes four.

}  // namespace wire
