#include "Library/DRQ/Panels/PanelItems.h"

#include <algorithm>
#include <memory>

namespace panel {

GUI* ClonePicture(const char* caption, const GUI& model, UINT frame, GUI& item, const TemplatePlacement& placement) {
    auto picture = std::make_unique<GUI>();
    if (!picture->FromAnimateEx(caption, model.GetResName(), frame)) return nullptr;
    gui::AttachClone(picture.get(), item, placement);
    return picture.release();
}

void Realign(GUI* part, GUI* item, const GUI* model) {
    if (part && item && model) gui::PlaceOnItem(*part, *item, gui::PlacementOf(*model));
}

LONG NextRowY(LONG y, LONG distance, LONG itemHeight, LONG startY, LONG page) {
    const LONG bottom = y + distance + itemHeight;
    return page > 0 && bottom % page < y % page ? bottom / page * page + startY : y + distance;
}

LONG HeightFor(LONG content, LONG viewport, bool paged) {
    const LONG height = std::max(content, viewport);
    return paged && viewport > 0 ? (height + viewport - 1) / viewport * viewport : height;
}

}  // namespace panel
