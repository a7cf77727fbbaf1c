/*
 * Copies template pictures onto list items and aligns them as the template is aligned.
 */
#include "Library/DRQ/Panels/PanelItems.h"

#include <memory>

namespace panel {

GUI* ClonePicture(const char* caption, const GUI& model, UINT frame, GUI& item, const TemplatePlacement& placement) {
    auto picture = std::make_unique<GUI>();
    if (!picture->FromAnimateEx(caption, model.GetResName(), frame)) return nullptr;
    // Attached before it is released, so the caller gets a picture that already sits on its item.
    gui::AttachClone(picture.get(), item, placement);
    return picture.release();
}

void Realign(GUI* part, GUI* item, const GUI* model) {
    if (part && item && model) gui::PlaceOnItem(*part, *item, gui::PlacementOf(*model));
}

}  // namespace panel
