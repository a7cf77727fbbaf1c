/*
 * Moves integers and counted texts in and out of the buffer given to attach(), checking the room
 * before each copy. Reads and writes go through Advance, which moves the one shared position;
 * wider integers are then copied straight or reversed to suit the stream's byte order. Before
 * attach() the size is zero, so a step of even one byte throws.
 */
#include "TableServer/Stream/BinaryStream.h"

#include <algorithm>

#include "Platform/Text.h"

namespace {

// A length takes one byte; or this marker and two bytes; or the marker, a two-byte marker and four bytes.
constexpr std::uint8_t kWordFollows = 0xFF;
// 0xFFFE is left out too: ReadLength takes four more bytes after it, just as after 0xFFFF, so a
// length of 65534 must go in the long form.
constexpr std::uint16_t kLongestWordLength = 0xFFFD;
constexpr std::uint16_t kDoubleWordFollows = 0xFFFF;

}  // namespace

void bios::attach(char* data, long length) {
    m_start = data;
    m_position = 0;
    m_size = data ? std::max(length, 0L) : 0;
}

char* bios::Advance(std::size_t count, biosexception::BIOSEXCEPTION_CODE failure) {
    // A failed seek can leave the position outside the buffer. A negative avail() cast to unsigned
    // would look like ample room, so the signs are tested first.
    if (m_position < 0 || avail() < 0 || static_cast<std::size_t>(avail()) < count) throw biosexception{failure};
    char* first = m_start + m_position;
    m_position += static_cast<long>(count);
    return first;
}

void bios::Seek(long offset, seek_dir origin, biosexception::BIOSEXCEPTION_CODE failure) {
    switch (origin) {
        case beg: m_position = offset; break;
        case cur: m_position += offset; break;
        case end: m_position = m_size + offset; break;
    }
    if (m_position < 0 || m_position > m_size) throw biosexception{failure};
}

void bistream::read(char* to, unsigned count) {
    std::copy_n(Advance(count, biosexception::kBytesPastEnd), count, to);
}

void bistream::read_order(char* to, unsigned count) {
    std::copy_n(Advance(count, biosexception::kValuePastEnd), count, to);
}

void bistream::read_opposite(char* to, unsigned count) {
    const char* from = Advance(count, biosexception::kValuePastEnd);
    std::reverse_copy(from, from + count, to);
}

void bistream::read_care_endian(char* to, unsigned count) {
    IsHostOrder() ? read_order(to, count) : read_opposite(to, count);
}

bistream& bistream::operator>>(char* text) {
    read(text, ReadLength());
    return *this;
}

void bistream::readcstring(char* buffer, std::size_t size) {
    if (size == 0) throw zqproexception{};
    // ReadLength allows at most size - 1 bytes, so this terminator survives the read: a 64-byte
    // buffer takes a text of up to 63.
    buffer[size - 1] = '\0';
    read(buffer, ReadLength(size - 1));
}

std::uint32_t bistream::ReadLength(std::size_t limit) {
    std::uint32_t length = 0;
    long width = 0;
    const auto readField = [&](auto field) {
        *this >> field;
        length = field;
        width = sizeof field;
    };
    readField(std::uint8_t{});
    if (length == kWordFollows) readField(std::uint16_t{});
    if (length > kLongestWordLength) readField(std::uint32_t{});

    if (length > limit) {
        // With a limit of 63, a marker followed by 300 steps back two bytes, to just after the
        // marker.
        seekg(-width, cur);
        throw zqproexception{};
    }
    return length;
}

void bostream::write(const char* from, unsigned count) {
    std::copy_n(from, count, Advance(count, biosexception::kValuePastEnd));
}

void bostream::write_opposite(const char* from, unsigned count) {
    char* to = Advance(count, biosexception::kValuePastEnd);
    std::reverse_copy(from, from + count, to);
}

void bostream::write_care_endian(const char* from, unsigned count) {
    IsHostOrder() ? write_order(from, count) : write_opposite(from, count);
}

bostream& bostream::operator<<(std::string_view text) {
    // The prefix goes out on its own, so a text that does not fit throws with its prefix already
    // written.
    WriteLength(static_cast<std::uint32_t>(text.size()));
    write(text.data(), static_cast<unsigned>(text.size()));
    return *this;
}

bostream& bostream::operator<<(const char* text) {
    return *this << platform::TextOf(text);
}

void bostream::WriteLength(std::uint32_t length) {
    // A length of 254 takes one byte in all, 255 takes three and 65534 takes seven.
    if (length < kWordFollows) {
        *this << static_cast<std::uint8_t>(length);
    } else if (length <= kLongestWordLength) {
        *this << kWordFollows << static_cast<std::uint16_t>(length);
    } else {
        *this << kWordFollows << kDoubleWordFollows << length;
    }
}
