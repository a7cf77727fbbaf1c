/*
 * Builds the parts of a list row from the shared templates and runs the slide that opens and
 * closes its delete button. OnCreate fills just the empty slots, so a reused row keeps its parts
 * and is only closed again. Clicks on parts come in through OnChildCommand, and OnPartClicked
 * passes them up with the part and the row's index. m_deleteShown is the state the slide is
 * heading for, not the one it has reached.
 */
#include "Library/GUI/Controls/Lists/uiItem.h"

#include <memory>

#include "Library/GUI/Controls/Lists/LayoutTemplate.h"

namespace {

constexpr UINT kSlideFrames = 10;
constexpr float kOpenAngle = 90;

}  // namespace

BOOL uiItem::OnCreate(LONG, LONG) {
    m_deleteShown = false;
    if (ms_lpHover && !m_rowButton) m_rowButton = CloneButton("ListBtn", *ms_lpHover);
    if (ms_lpOpen && !m_openButton) m_openButton = CloneButton("ListOpen", *ms_lpOpen);
    if (ms_lpDelete && !m_deleteButton && !m_crop) BuildDeleteSlot(*ms_lpDelete);
    if (ms_lpText && !m_text) m_text = gui::CloneText("ListText", *ms_lpText, *this, gui::PlacementOf(*ms_lpText));

    if (m_openButton) m_openButton->SetRotation(0);
    if (m_crop) {
        // Only the width collapses. The height stays, because the slide later changes the width
        // alone.
        m_crop->SetSize(0, ms_lpDelete ? ms_lpDelete->GetGuiH() : m_crop->GetGuiH());
        // Hit tests include the edges, so even a collapsed slot would let a tap through to the hidden button.
        m_crop->SetCapture(FALSE);
    }
    return TRUE;
}

uiButton* uiItem::CloneButton(const char* caption, uiButton& model) {
    auto button = std::make_unique<uiButton>();
    if (!button->FromAnimate(caption, model.GetResName(), this)) return nullptr;
    gui::AttachClone(button.get(), *this, gui::PlacementOf(model));
    return button.release();
}

// Both controls are made before either is stored, so a failure leaves no half-built slot and the
// next OnCreate tries again.
void uiItem::BuildDeleteSlot(uiButton& model) {
    auto button = std::make_unique<uiButton>();
    auto crop = std::make_unique<uiCrop>();
    if (!button->FromAnimate("ListDelete", model.GetResName(), this)) return;
    if (!crop->Create("ListCrop", button->GetGuiW(), button->GetGuiH(), this, nullptr)) return;
    m_deleteButton = button.release();
    m_crop = crop.release();

    const TemplatePlacement placement = gui::PlacementOf(model);
    // The placement is split: capture and scale go to the button, the alignment to the crop, which
    // is the item's direct child and has the button at its origin.
    gui::CopyCaptureAndScale(*m_deleteButton, placement);
    AppendChild(m_crop.Get(), 0, 0);
    gui::PlaceOnItem(*m_crop, *this, placement);
    m_crop->AppendChild(m_deleteButton.Get(), 0, 0);
    // The slot opens about its centre, so it collapses onto the middle of the button's place.
    m_crop->SetOffsetHorz(model.GetGuiW() / 2);
}

void uiItem::ShowDeleteBtn(BOOL show) {
    // Does nothing when a part is missing or the row already heads for that state, so it can be
    // called on any row.
    if (!m_crop || !m_deleteButton || !m_openButton || (show != 0) == m_deleteShown) return;
    m_deleteShown = show;
    // A tap in mid-slide reverses it, so the old actions are stopped before they can pull against
    // the new ones.
    if (m_animating) {
        m_openButton->StopAction(m_rotateAction);
        m_crop->StopAction(m_sizeAction);
    }
    // Switched at the start of the slide, so a closing slot stops taking taps before it has
    // collapsed.
    m_crop->SetCapture(show);
    m_rotateAction = m_openButton->AutoRotateTo(kSlideFrames, show ? kOpenAngle : 0, 0);
    // With a delete button 60 wide, the width runs to 60 on opening and to 0 on closing.
    m_sizeAction = m_crop->AutoSizeTo(kSlideFrames, SIZE{show ? m_deleteButton->GetGuiW() : 0, m_crop->GetGuiH()}, 0);
    m_animating = true;
}

LRESULT uiItem::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) {
    if (code == UICMD_BUTTON_CLICK && sender) OnPartClicked(sender);
    if (code == UICMD_ROTATE_FINISHED && sender == m_openButton) m_animating = false;
    if (code == UICMD_SIZE_FINISHED && sender == m_crop) m_animating = false;
    return GUI::OnChildCommand(sender, code, w, l);
}

void uiItem::OnPartClicked(GUI* part) {
    if (part == m_openButton) {
        ShowDeleteBtn(!m_deleteShown);
        // m_deleteShown already holds the new state here. Opening is reported so that the list can
        // close the other rows; closing is not, nor is a tap on a row without a delete slot.
        if (!m_deleteShown) return;
    } else if (part != m_deleteButton && part != m_rowButton) {
        return;
    }
    SendChildCommand(UICMD_LIST_ROW_BUTTON, reinterpret_cast<WPARAM>(part), m_index);
}
