// The scalar types of the core's interfaces. Their widths are fixed because records that hold them are stored and sent.
#pragma once

#include <cstdint>

using BOOL = std::int8_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using LONG = std::int32_t;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;

// Command parameters and results carry pointers inside the process; event records narrow them.
using WPARAM = std::uintptr_t;
using LPARAM = std::uintptr_t;
using LRESULT = std::intptr_t;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
