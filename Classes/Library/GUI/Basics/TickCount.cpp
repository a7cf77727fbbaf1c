#include "Library/GUI/Basics/TickCount.h"

#include "Platform/Clock.h"

DWORD GetTickCount() {
    return static_cast<DWORD>(platform::Milliseconds());
}
