/*
 * Carries the settings of a hidden template over to a control cloned from it. PlacementOf reads
 * them from the template, and AttachClone applies them in order: capture and scale, joining the
 * item, alignment. CloneText does the whole job for a text.
 */
#include "Library/GUI/Controls/Lists/LayoutTemplate.h"

#include <memory>

#include "Library/GUI/Text/uiBMText.h"

namespace gui {

// A cross-cast: GUI and ILayoutTemplate are unrelated, and just the object's real type can join
// them. Without that the default placement is returned.
TemplatePlacement PlacementOf(const GUI& model) {
    const auto* node = dynamic_cast<const ILayoutTemplate*>(&model);
    return node ? node->GetTemplatePlacement() : TemplatePlacement{};
}

void CopyCaptureAndScale(GUI& clone, const TemplatePlacement& placement) {
    clone.SetCapture(placement.capture);
    clone.SetScaleX(placement.scaleX);
    clone.SetScaleY(placement.scaleY);
}

void PlaceOnItem(GUI& clone, GUI& item, const TemplatePlacement& placement) {
    clone.SetReference(&item, placement.horAlign, placement.verAlign, placement.offset);
}

void AttachClone(GUI* clone, GUI& item, const TemplatePlacement& placement) {
    CopyCaptureAndScale(*clone, placement);
    item.AppendChild(clone, 0, 0);
    PlaceOnItem(*clone, item, placement);
}

uiBMText* CloneText(const char* caption, uiBMText& model, GUI& item, const TemplatePlacement& placement) {
    auto text = std::make_unique<uiBMText>();
    const SIZE box = model.GetDimensions();
    // On failure the unique_ptr deletes the unfinished text, and the item has gained no child.
    if (!text->Create(caption, box.cx, box.cy, &item, nullptr)) return nullptr;
    text->SetFontSize(model.GetFontSize());
    text->SetTextColor(model.GetTextColor());
    text->SetLineLimit(model.GetLineLimit());
    text->SetHorzLayout(model.GetHorzLayout());
    text->SetEndEllipsis(model.HasEndEllipsis());
    AttachClone(text.get(), item, placement);
    // The text is in the item's tree by now, so the unique_ptr must let go or it would delete an
    // attached child.
    return text.release();
}

}  // namespace gui
