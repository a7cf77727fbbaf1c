// The kinds of field that the record readers and writers are made of.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "TableServer/Stream/BinaryStream.h"

namespace ZQProtocol::V10 {

// A received text of at most `maxLength` bytes, whose length may take any of the stream's three forms.
struct Text {
    std::string& text;
    std::size_t maxLength;
};

// The same, but a length in a longer form than the bound calls for is refused.
struct BoundedText {
    std::string& text;
    std::size_t maxLength;
};

// An eight-byte integer. It needs saying, as a `long`, and so `std::int64_t`, takes four bytes on the wire.
struct Int64 {
    std::int64_t& value;
};

// A list with a one-byte count.
template <class Item>
struct List {
    List(std::vector<Item>& list, std::size_t limit) : items(list), maxCount(limit) {}

    std::vector<Item>& items;
    std::size_t maxCount;
};

// What a field of `maxLength` bytes holds of a text to be sent.
std::string_view Cut(const std::string& text, std::size_t maxLength);

bistream& operator>>(bistream& in, Text field);
bistream& operator>>(bistream& in, BoundedText field);

inline bistream& operator>>(bistream& in, Int64 field) {
    long long value = 0;
    in >> value;
    field.value = value;
    return in;
}

template <class Item, std::size_t N>
bistream& operator>>(bistream& in, std::array<Item, N>& items) {
    for (Item& item : items) in >> item;
    return in;
}

template <class Item, std::size_t N>
bostream& operator<<(bostream& out, const std::array<Item, N>& items) {
    for (const Item& item : items) out << item;
    return out;
}

template <class Item>
bistream& operator>>(bistream& in, List<Item> list) {
    std::uint8_t count = 0;
    in >> count;
    if (count > list.maxCount) throw zqproexception{};
    list.items.resize(count);
    for (Item& item : list.items) in >> item;
    return in;
}

// Reads the fields that newer servers append, for as long as the body goes on.
bistream& ReadWhileBytesRemain(bistream& in, auto&&... fields) {
    ((in.avail() > 0 ? in >> fields : in), ...);
    return in;
}

}  // namespace ZQProtocol::V10
