// Where the build put the launcher, the Java part and the assets.
#pragma once

#include <filesystem>

namespace support {

std::filesystem::path BuildTree();

}  // namespace support
