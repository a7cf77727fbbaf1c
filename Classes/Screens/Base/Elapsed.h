// Waiting on the millisecond clock.
#pragma once

#include <cstdint>

#include "Library/GUI/Basics/TickCount.h"

// The difference is signed, because the clock wraps and because some stamps lie a tick ahead of it.
inline bool HasElapsed(DWORD since, std::int32_t milliseconds) {
    return static_cast<std::int32_t>(GetTickCount() - since) >= milliseconds;
}
