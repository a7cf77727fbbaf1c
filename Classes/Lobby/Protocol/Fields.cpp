/*
 * Reads length-prefixed texts from a packet body and cuts texts that are to be sent.
 */
#include "Lobby/Protocol/Fields.h"

#include "Platform/Text.h"

namespace ZQProtocol::V10 {

std::string_view Cut(const std::string& text, std::size_t maxLength) {
    return platform::CutText(platform::TextOf(text.c_str()), maxLength, platform::Charset::Gb18030);
}

bistream& operator>>(bistream& in, Text field) {
    field.text.resize(in.ReadLength(field.maxLength));
    in.read(field.text.data(), field.text.size());
    // The texts go on as zero-terminated ones, so nothing may hide behind a zero byte.
    field.text.resize(platform::FieldText(field.text).size());
    return in;
}

// Looks at the length first, then rewinds and lets Text read the field. With a bound of 100, a
// first byte of 0xFF counts as 255 and is refused; with 500, a word follows, so 300 passes and
// 0xFFFF does not.
bistream& operator>>(bistream& in, BoundedText field) {
    constexpr std::uint8_t kWordFollows = 0xFF;
    const long start = in.length();
    std::uint8_t byte = 0;
    in >> byte;
    std::uint16_t length = byte;
    if (byte == kWordFollows && field.maxLength >= kWordFollows) in >> length;
    if (length > field.maxLength) throw zqproexception{};
    in.seekg(start, bios::beg);
    return in >> Text{field.text, field.maxLength};
}

}  // namespace ZQProtocol::V10
