// Records on the wire. A record lists its fields once, in wire order, and that list both writes and reads it:
//
//     struct msgExample : wire::Record<msgExample, 42> {
//         wire::U32 score{};
//         char name[64]{};
//         static void Fields(auto& s, auto& m) { s(m.score, m.name); }
//     };
//
//     const auto packet = wire::Encode(example);                    // packet.data(), packet.size()
//     if (auto example = wire::Decode<msgExample>(data, length)) ...
//
// A field is an integer or enumeration, an Unaligned integer, a byte array that holds a zero-terminated text (counted
// on the wire, and checked against the array when read), another record, or one of the wrappers below. Fields() is
// ordinary code, so it may loop, or test a field that it has already listed.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

#include "TableServer/Stream/BinaryStream.h"
#include "TableServer/Stream/Unaligned.h"

namespace wire {

template <class Self, std::uint16_t Id>
struct Record {
    static constexpr std::uint16_t kId = Id;
    void reset() { static_cast<Self&>(*this) = Self{}; }
};

class Reader;

// The bytes that a field of fixed size takes on the wire.
template <class Field>
constexpr long WireBytes() {
    if constexpr (std::is_integral_v<Field>) {
        return kWireWidth<Field>;
    } else {
        return sizeof(Field);
    }
}

template <class T>
concept HasFields = requires(Reader& reader, T& record) { T::Fields(reader, record); };

template <class T>
concept Byte = sizeof(T) == 1 && std::integral<T>;

// A field that older senders leave out: always written, and read only when enough bytes remain.
template <class Field>
struct Optional {
    explicit Optional(Field& optional) : field(optional) {}
    Field& field;
};

// The first `count` bytes of an array, zeros included. The count is the length prefix.
template <class Count, class Element, std::size_t N>
struct Counted {
    Counted(Count& used, Element (&array)[N]) : count(used), bytes(array) {}
    Count& count;
    Element (&bytes)[N];
};

// A whole byte array, with no prefix.
template <class Element, std::size_t N>
struct Raw {
    explicit Raw(Element (&array)[N]) : bytes(array) {}
    Element (&bytes)[N];
};

class Writer {
public:
    static constexpr bool kReading = false;

    explicit Writer(bostream& stream) : m_stream(stream) {}

    void operator()(const auto&... fields) { (Write(fields), ...); }
    bostream& stream() { return m_stream; }

private:
    void Write(std::integral auto value) { m_stream << value; }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Write(Enum value) {
        m_stream << static_cast<std::underlying_type_t<Enum>>(value);
    }

    template <class Integer>
    void Write(Unaligned<Integer> value) {
        m_stream << value.get();
    }

    template <Byte Element, std::size_t N>
    void Write(const Element (&text)[N]) {
        const std::string_view field(reinterpret_cast<const char*>(text), N - 1);
        m_stream << field.substr(0, field.find('\0'));
    }

    template <HasFields Nested>
    void Write(const Nested& record) {
        Nested::Fields(*this, record);
    }

    template <class Field>
    void Write(Optional<Field> optional) {
        Write(optional.field);
    }

    template <class Count, Byte Element, std::size_t N>
    void Write(Counted<Count, Element, N> list) {
        const std::size_t count = std::min(static_cast<std::size_t>(list.count), N);
        m_stream << std::string_view(reinterpret_cast<const char*>(list.bytes), count);
    }

    template <Byte Element, std::size_t N>
    void Write(Raw<Element, N> raw) {
        m_stream.write(reinterpret_cast<const char*>(raw.bytes), N);
    }

    bostream& m_stream;
};

// Reads into a record that starts zeroed.
class Reader {
public:
    static constexpr bool kReading = true;

    explicit Reader(bistream& stream) : m_stream(stream) {}

    void operator()(auto&&... fields) { (Read(fields), ...); }
    bistream& stream() { return m_stream; }

private:
    void Read(std::integral auto& value) { m_stream >> value; }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Read(Enum& field) {
        std::underlying_type_t<Enum> value{};
        m_stream >> value;
        field = static_cast<Enum>(value);
    }

    template <class Integer>
    void Read(Unaligned<Integer>& field) {
        Integer value{};
        m_stream >> value;
        field = value;
    }

    template <Byte Element, std::size_t N>
    void Read(Element (&text)[N]) {
        m_stream.readcstring(reinterpret_cast<char*>(text), N);
    }

    template <HasFields Nested>
    void Read(Nested& record) {
        Nested::Fields(*this, record);
    }

    template <class Field>
    void Read(Optional<Field> optional) {
        constexpr long kLeast = std::is_array_v<Field> ? 1 : WireBytes<Field>();
        if (m_stream.avail() >= kLeast) Read(optional.field);
    }

    template <class Count, Byte Element, std::size_t N>
    void Read(Counted<Count, Element, N> list) {
        const std::uint32_t count = m_stream.ReadLength(N);
        m_stream.read(reinterpret_cast<char*>(list.bytes), count);
        list.count = static_cast<Count>(count);
    }

    template <Byte Element, std::size_t N>
    void Read(Raw<Element, N> raw) {
        m_stream.read(reinterpret_cast<char*>(raw.bytes), N);
    }

    bistream& m_stream;
};

}  // namespace wire

template <wire::HasFields Record>
bostream& operator<<(bostream& stream, const Record& record) {
    wire::Writer writer(stream);
    Record::Fields(writer, record);
    return stream;
}

template <wire::HasFields Record>
bistream& operator>>(bistream& stream, Record& record) {
    record = Record{};
    wire::Reader reader(stream);
    Record::Fields(reader, record);
    return stream;
}

namespace wire {

inline constexpr std::size_t kSendBufferSize = 2048;

// One encoded record in bytes of its own, so that a send made from inside another send disturbs nothing.
template <std::size_t Capacity = kSendBufferSize>
class Packet {
public:
    explicit Packet(const HasFields auto& record) {
        bostream stream;
        stream.attach(m_bytes.data(), Capacity);
        try {
            stream << record;
            m_size = static_cast<std::size_t>(stream.length());
        } catch (const biosexception&) {
            m_fits = false;
        }
    }

    // False, with no bytes, when the record needs more than the capacity. No table message does.
    explicit operator bool() const { return m_fits; }
    const char* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_size; }
    std::string_view bytes() const { return {data(), size()}; }

private:
    std::array<char, Capacity> m_bytes;  // Left as it is: every send would pay for clearing it.
    std::size_t m_size = 0;
    bool m_fits = true;
};

template <std::size_t Capacity = kSendBufferSize>
Packet<Capacity> Encode(const HasFields auto& record) {
    return Packet<Capacity>(record);
}

// Empty when the packet is too short or a text or list does not fit its field. Extra bytes are ignored.
template <HasFields Record>
std::optional<Record> Decode(const char* data, long length) {
    bistream stream;
    stream.attach(data, length);
    std::optional<Record> record(std::in_place);
    try {
        Reader reader(stream);
        Record::Fields(reader, *record);
    } catch (const biosexception&) {
        record.reset();
    } catch (const zqproexception&) {
        record.reset();
    }
    return record;
}

template <HasFields Record>
std::optional<Record> Decode(std::string_view bytes) {
    return Decode<Record>(bytes.data(), static_cast<long>(bytes.size()));
}

}  // namespace wire
