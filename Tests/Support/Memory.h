// How much memory this process holds.
#pragma once

#include <cstddef>

namespace support {

// Allocated and not yet freed.
std::size_t HeapBytes();
std::size_t ResidentBytes();

}  // namespace support
