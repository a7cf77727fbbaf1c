// The log call of the controls, the table client and the screens.
#pragma once

#include "Platform/Types.h"

// Prints one line of at most 1023 bytes and sends it to the platform log. The answer is that line, valid until the
// next call.
[[gnu::format(printf, 2, 3)]] const char* WriteLog(UINT level, const char* format, ...);
