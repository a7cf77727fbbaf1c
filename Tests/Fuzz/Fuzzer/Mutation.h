// Changes an input in ways that libFuzzer's own mutations seldom hit on. The XML and JSON libraries are not
// instrumented, so it would hardly ever get a changed text past them.
#pragma once

#include <string>
#include <string_view>

namespace fuzz {

std::string Mutate(std::string_view input, unsigned seed);

}  // namespace fuzz
