// The millisecond clock of the controls, the table client and the screens.
#pragma once

#include "Platform/Types.h"

// Monotonic. It wraps after 49 days, so compare differences rather than readings.
DWORD GetTickCount();
