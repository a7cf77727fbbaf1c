/*
 * Moves and scales a panel between its own place and the centre of a button. Attach works out both
 * places and leaves the panel shrunk. Open and Close then start the actions and set m_moving,
 * which blocks them both until OnScaleFinished is called.
 */
#include "Screens/MainMenu/AnnouncementPopup.h"

#include <algorithm>

namespace {

POINT WorldCentre(const GUI& control) {
    return {control.GetWorldPosX() + control.GetGuiW() / 2, control.GetWorldPosY() + control.GetGuiH() / 2};
}

// Screen pixels to one unit of the layout.
double ScreenScale(const GUI& control) {
    RECT rect;
    control.GetWorldRectInScale(rect);
    // The result is a divisor in Attach, so a width below one pixel counts as one.
    return std::max<LONG>(rect.right - rect.left, 1) / static_cast<double>(control.GetGuiW());
}

bool HasArea(const GUI* control) {
    return control && control->GetGuiW() > 0 && control->GetGuiH() > 0;
}

}  // namespace

void AnnouncementPopup::Attach(GUI* panel, GUI* button) {
    if (!HasArea(panel) || !HasArea(button)) return;
    m_panel = panel;
    m_button = button;

    const POINT from = WorldCentre(*panel);
    const POINT to = WorldCentre(*button);
    m_openPlace = panel->GetStartPos();
    const double scale = ScreenScale(*panel);
    // The distance is in screen pixels and the place in layout units: at a scale of 2, a button
    // 100 pixels to the right is 50 units away.
    m_closedPlace = {m_openPlace.x + static_cast<LONG>((to.x - from.x) / scale),
                     m_openPlace.y + static_cast<LONG>((to.y - from.y) / scale)};
    const float shrinkage = Shrinkage();
    panel->SetStartPos(m_closedPlace);
    panel->SetScaleX(panel->GetScaleX() * shrinkage);
    panel->SetScaleY(panel->GetScaleY() * shrinkage);
}

// The scale at which the panel fits into the button.
float AnnouncementPopup::Shrinkage() const {
    // The smaller ratio makes both sides fit: a 400 x 400 panel and an 80 x 40 button give
    // min(0.2, 0.1) = 0.1.
    return std::min(static_cast<float>(m_button->GetGuiW()) / static_cast<float>(m_panel->GetGuiW()),
                    static_cast<float>(m_button->GetGuiH()) / static_cast<float>(m_panel->GetGuiH()));
}

// Here and in Close, each action is given its frames and then its delay.
void AnnouncementPopup::Open() {
    if (!CanMove() || IsOpen()) return;
    const float shrinkage = Shrinkage();
    m_button->AutoFaceOut(5);
    m_panel->SetAlpha(0, TRUE);
    // Fade, scaling and move all end at frame 20 (15 + 5, 10 + 10, 15 + 5), so the end of the
    // scaling is the end of the opening.
    m_panel->AutoFaceIn(15, 5, TRUE);
    m_panel->AutoScaleTo(10, m_panel->GetScaleX() / shrinkage, m_panel->GetScaleY() / shrinkage, 10);
    m_panel->AutoMoveTo(m_openPlace.x, m_openPlace.y, 15, 5);
    m_moving = true;
}

void AnnouncementPopup::Close() {
    if (!CanMove() || m_button->IsRender()) return;
    const float shrinkage = Shrinkage();
    m_button->AutoFaceIn(5, 15);
    m_panel->AutoFaceOut(12, 1, TRUE);
    m_panel->AutoScaleTo(20, m_panel->GetScaleX() * shrinkage, m_panel->GetScaleY() * shrinkage);
    m_panel->AutoMoveTo(m_closedPlace.x, m_closedPlace.y, 7, 8);
    m_moving = true;
}
