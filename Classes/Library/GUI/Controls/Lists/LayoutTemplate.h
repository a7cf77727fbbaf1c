// Lists and panels build their items by cloning hidden template controls of the layout. This is what they need to know
// of a template's layout node, and the cloning itself.
#pragma once

#include "Library/GUI/GUI.h"

class uiBMText;

struct TemplatePlacement {
    BOOL capture = TRUE;
    float scaleX = 1;
    float scaleY = 1;
    HOR_ALIGN horAlign = HOR_ALIGN::LEFT_LEFT;
    VER_ALIGN verAlign = VER_ALIGN::TOP_TOP;
    POINT offset;
};

// A control that a layout made also derives from this, and answers from its node.
class ILayoutTemplate {
public:
    virtual TemplatePlacement GetTemplatePlacement() const = 0;

protected:
    ~ILayoutTemplate() = default;
};

namespace gui {

// Remembers a control that the layout hands over, and hides it. Null is ignored.
template <class Control>
void KeepHidden(GuiPtr<Control>& slot, Control* control) {
    if (!control) return;
    slot = control;
    control->SetRender(FALSE);
}

// The defaults for a control that no layout made.
TemplatePlacement PlacementOf(const GUI& model);

void CopyCaptureAndScale(GUI& clone, const TemplatePlacement& placement);
// Aligns a child of `item` on it.
void PlaceOnItem(GUI& clone, GUI& item, const TemplatePlacement& placement);
// Gives a created control the capture and scale of the placement, appends it to `item` and aligns it there.
void AttachClone(GUI* clone, GUI& item, const TemplatePlacement& placement);

// An empty text with the model's box and text settings, attached to `item`. Null when it cannot be made.
uiBMText* CloneText(const char* caption, uiBMText& model, GUI& item, const TemplatePlacement& placement);

}  // namespace gui
