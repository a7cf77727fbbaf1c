// Reads and writes binary records in a buffer that belongs to the caller. The streams never allocate, and report
// errors by throwing; Wire.h has the non-throwing way to encode and decode a whole record.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

struct biosexception {
    enum BIOSEXCEPTION_CODE : std::int32_t {
        kBytesPastEnd = 1,  // A raw, one-byte or text read, or an input seek.
        kValuePastEnd = 2,  // A wider integer read, any write, or an output seek.
        kKeyTooLong = 3,    // Raised by the online services alone.
    };
    BIOSEXCEPTION_CODE code;
};

struct zqproexception {
    static constexpr std::int32_t kDoesNotFit = 2;  // A received length or count is too large for its field.
    std::int32_t code = kDoesNotFit;
};

constexpr bool IS_BIGENDIAN() {
    return std::endian::native == std::endian::big;
}

constexpr bool IS_SAME_ENDIAN(bool bigEndian) {
    return bigEndian == IS_BIGENDIAN();
}

// Bytes that an integer takes on the wire: its own width, except that the protocol gives a `long` four bytes although
// it has eight here. A 64-bit field is therefore streamed as `long long`, never as `long` or `std::int64_t`.
template <std::integral Integer>
inline constexpr unsigned kWireWidth = sizeof(Integer);
template <>
inline constexpr unsigned kWireWidth<long> = 4;
template <>
inline constexpr unsigned kWireWidth<unsigned long> = 4;

// The type that holds an integer's bytes on the wire.
template <std::integral Integer>
using WireInteger = std::conditional_t<(kWireWidth<Integer> == sizeof(Integer)), Integer,
                                       std::conditional_t<std::is_signed_v<Integer>, std::int32_t, std::uint32_t>>;

class bios {
public:
    enum seek_dir : int { beg = 0, cur = 1, end = 2 };

    void attach(char* data, long length);
    // Bytes left; negative after a seek past the end.
    long avail() const { return m_size - m_position; }
    // Bytes read or written so far.
    long length() const { return m_position; }

protected:
    explicit bios(bool bigEndian) : m_bigEndian(bigEndian) {}

    bool IsHostOrder() const { return IS_SAME_ENDIAN(m_bigEndian); }
    // Steps over the next `count` bytes and returns the first of them.
    char* Advance(std::size_t count, biosexception::BIOSEXCEPTION_CODE failure);
    // A seek that fails leaves the position where it landed.
    void Seek(long offset, seek_dir origin, biosexception::BIOSEXCEPTION_CODE failure);

private:
    char* m_start = nullptr;
    long m_position = 0;
    long m_size = 0;
    bool m_bigEndian;
};

class bistream : public bios {
public:
    explicit bistream(bool bigEndian = false) : bios(bigEndian) {}

    void attach(const char* data, long length) { bios::attach(const_cast<char*>(data), length); }
    void seekg(long offset, seek_dir origin) { Seek(offset, origin, biosexception::kBytesPastEnd); }

    void read(char* to, unsigned count);
    void read_order(char* to, unsigned count);
    void read_opposite(char* to, unsigned count);
    void read_care_endian(char* to, unsigned count);

    // An integer takes kWireWidth bytes on the wire.
    template <std::integral Integer>
    bistream& operator>>(Integer& value) {
        if constexpr (sizeof(Integer) == 1) {
            value = static_cast<Integer>(*Advance(1, biosexception::kBytesPastEnd));
        } else {
            WireInteger<Integer> onWire{};
            read_care_endian(reinterpret_cast<char*>(&onWire), sizeof onWire);
            value = onWire;
        }
        return *this;
    }

    // A counted text, with no bound and no terminator: only for a length that has been checked.
    bistream& operator>>(char* text);
    bistream& operator>>(unsigned char* bytes) { return *this >> reinterpret_cast<char*>(bytes); }

    // A counted text shorter than `size`. Only the buffer's last byte is cleared, so start from a zeroed one.
    void readcstring(char* buffer, std::size_t size);

    // The prefix of a counted text. One above `limit` steps back over its last field and throws zqproexception.
    std::uint32_t ReadLength(std::size_t limit = UINT32_MAX);
};

class bostream : public bios {
public:
    explicit bostream(bool bigEndian = false) : bios(bigEndian) {}

    void seekp(long offset, seek_dir origin) { Seek(offset, origin, biosexception::kValuePastEnd); }

    void write(const char* from, unsigned count);
    void write_order(const char* from, unsigned count) { write(from, count); }
    void write_opposite(const char* from, unsigned count);
    void write_care_endian(const char* from, unsigned count);

    template <std::integral Integer>
    bostream& operator<<(Integer value) {
        const auto onWire = static_cast<WireInteger<Integer>>(value);
        write_care_endian(reinterpret_cast<const char*>(&onWire), sizeof onWire);
        return *this;
    }

    // A counted text: its length prefix, then its bytes without a terminator.
    bostream& operator<<(std::string_view text);
    bostream& operator<<(const char* text);
    bostream& operator<<(const unsigned char* bytes) { return *this << reinterpret_cast<const char*>(bytes); }

    void WriteLength(std::uint32_t length);
};
