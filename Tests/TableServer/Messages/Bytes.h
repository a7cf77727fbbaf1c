// Packets written out by hand.
#pragma once

#include <initializer_list>
#include <string>

inline std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return {bytes.begin(), bytes.end()};
}
