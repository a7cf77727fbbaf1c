/*
 * Measures memory through the allocator's own counts and through what the kernel reports for the
 * process.
 */
#include "Support/Memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

// Present under AddressSanitizer, whose heap is its own.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace support {

std::size_t HeapBytes() {
    // The weak symbol has a null address when no sanitizer is linked in.
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const auto heap = ::mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd, not in uordblks.
    return heap.uordblks + heap.hblkhd;
}

std::size_t ResidentBytes() {
    std::size_t mapped = 0;
    std::size_t resident = 0;
    // Both numbers are in pages.
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace support
