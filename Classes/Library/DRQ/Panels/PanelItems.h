// What the list panels do alike with their items. A part that cannot be made leaves a null in its list, so that part i
// always belongs to item i.
#pragma once

#include <vector>

#include "Library/GUI/Controls/Lists/LayoutTemplate.h"

namespace panel {

template <class Control>
Control* PartAt(const std::vector<GuiPtr<Control>>& parts, std::size_t index) {
    return index < parts.size() ? parts[index].Get() : nullptr;
}

// A frame of the model's animation, attached to `item`. Null when it cannot be made.
GUI* ClonePicture(const char* caption, const GUI& model, UINT frame, GUI& item, const TemplatePlacement& placement);
// Aligns a part as its template is aligned in the layout. Nothing happens unless all three exist.
void Realign(GUI* part, GUI* item, const GUI* model);

}  // namespace panel
