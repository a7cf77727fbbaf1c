// The kinds of control that a layout may declare. This one list fills both pools.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>

class CBinder;
class CCfg;

namespace layout {

struct Kind {
    std::string_view word;
    const std::type_info& binderClass;
    std::unique_ptr<CCfg> (*makeNode)();
    // In the place of `used`, which it ends, if there is one.
    CBinder* (*makeBinder)(CBinder* used);
};

std::span<const Kind> Kinds();

}  // namespace layout
