#include "Library/DRQ/Kinds/Kinds.h"

#include "Library/DRQ/Kinds/Basic/CCfgButton.h"
#include "Library/DRQ/Kinds/Basic/CCfgGUI.h"

namespace layout {
namespace {

template <class Node>
std::unique_ptr<CCfg> MakeNode() {
    return std::make_unique<Node>();
}

// Constructing a used binder anew is the one way to be sure that nothing of its last life is left in it.
template <class Binder>
CBinder* MakeBinder(CBinder* used) {
    if (!used) return new Binder;
    auto* binder = static_cast<Binder*>(used);
    std::destroy_at(binder);
    return std::construct_at(binder);
}

template <class Node, class Binder>
constexpr Kind Row(std::string_view word) {
    return {word, typeid(Binder), MakeNode<Node>, MakeBinder<Binder>};
}

constexpr Kind kKinds[] = {
    Row<CGUICfg, CCfgGUI>("Gui"),
    Row<CButtonCfg, CCfgButton>("Button"),
};

}  // namespace

std::span<const Kind> Kinds() {
    return kKinds;
}

}  // namespace layout
