// The game skips a control or a sound that its assets lack. The journeys fail on any such name that is not listed here.
#pragma once

#include <string>

namespace support {

bool IsOptionalName(const std::string& name);

}  // namespace support
