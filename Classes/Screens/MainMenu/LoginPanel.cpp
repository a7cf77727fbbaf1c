/*
 * Slides the login form and the parts around it in and out, and shakes the form. Attach notes each
 * part's home, from which later targets are counted. Show and Shake start moves, and
 * OnMoveFinished must be told of the end of each, because it starts the next swing and turns
 * capture back on. m_swingsLeft tells a step of a shake from the end of a slide.
 */
#include "Screens/MainMenu/LoginPanel.h"

#include "Screens/Base/uiRoot.h"

namespace {

constexpr UINT kFadeFrames = 15;
constexpr UINT kSlideInFrames = 20;
constexpr UINT kSlideOutFrames = 40;
// Some parts wait for the others to get going.
constexpr UINT kLagFrames = 10;

constexpr LONG kSwing = 12;
constexpr UINT kSwingFrames = 2;
constexpr int kSwingsAfterFirst = 4;

}  // namespace

void LoginPanel::Part::Stop() {
    if (control && move) control->StopAction(*move);
    move.reset();
}

// The target is counted from home and not from where the part is now, so a slide cut short does
// not shift the next one.
void LoginPanel::Part::Slide(LONG belowHome, UINT frames, UINT delay) {
    Stop();
    if (control) move = control->AutoSlowDownMoveTo(home.x, home.y + belowHome, frames, delay);
}

void LoginPanel::Part::HideIfAway() const {
    if (control && control->GetStartPosY() != home.y) control->SetRender(FALSE);
}

void LoginPanel::Attach(uiRoot& screen) {
    for (Part* part : {&m_form, &m_logo, &m_typeBar, &m_changeUser}) {
        part->control = screen.GetCfgGui(part->key);
        // Home has to be read before the loop below offsets the parts by the backdrop's height.
        if (part->control) part->home = part->control->GetStartPos();
    }
    m_backdrop = screen.GetCfgGui(kBackdrop);
    if (!m_backdrop) return;
    m_backdrop->SetFadeInFrame(kFadeFrames);
    m_backdrop->SetFadeOutFrame(kFadeFrames);
    for (const Part* part : {&m_form, &m_logo, &m_typeBar}) {
        if (part->control) part->control->SetOffsetVert(m_backdrop->GetGuiH());
    }
    m_form.HideIfAway();
    m_typeBar.HideIfAway();
}

void LoginPanel::Show(bool show) {
    if (!m_backdrop || !m_form.control || !m_changeUser.control) return;
    // The rest of a shake would bring the form back.
    m_swingsLeft = 0;
    m_backdrop->SetRender(show, TRUE);
    m_form.control->SetRender(TRUE);
    if (m_typeBar.control) m_typeBar.control->SetRender(TRUE);
    show ? SlideIn() : SlideOut();
    m_backdrop->PlayEffect(show ? "MainMenu.MoveUp" : "MainMenu.MoveDown");
}

void LoginPanel::SlideIn() {
    m_form.Slide(0, kSlideInFrames, kLagFrames);
    m_logo.Slide(0, kSlideInFrames, kLagFrames);
    m_typeBar.Slide(0, kSlideInFrames, 0);
    // This part runs the other way: it is at home while the form is out, and two of its own
    // heights lower while the form is in.
    m_changeUser.Slide(2 * m_changeUser.control->GetGuiH(), kSlideInFrames, 0);
}

void LoginPanel::SlideOut() {
    for (Part* part : {&m_form, &m_logo, &m_typeBar}) part->Slide(m_backdrop->GetGuiH(), kSlideOutFrames, 0);
    m_changeUser.Slide(0, kSlideOutFrames, kLagFrames);
    // Capture stays off during the slide, until OnMoveFinished hears that the part has arrived.
    m_form.control->SetCapture(FALSE);
    m_changeUser.control->SetCapture(FALSE);
}

bool LoginPanel::Shake() {
    if (!m_form.control) return false;
    m_swingsLeft = kSwingsAfterFirst;
    SwingForm(-kSwing);
    return true;
}

void LoginPanel::SwingForm(LONG offset) {
    m_form.Stop();
    m_form.move = m_form.control->AutoMoveTo(m_form.home.x + offset, m_form.home.y, kSwingFrames);
}

void LoginPanel::OnMoveFinished(std::string_view key) {
    // Finished moves are forgotten first, because OnFormMoved may start a new swing whose action
    // must stay on record.
    for (Part* part : {&m_form, &m_logo, &m_typeBar, &m_changeUser}) {
        if (key == part->key) part->move.reset();
    }
    if (key == m_form.key && m_form.control) OnFormMoved();
    if (key == m_typeBar.key) m_typeBar.HideIfAway();
    if (key == m_changeUser.key && m_changeUser.control) m_changeUser.control->SetCapture(TRUE);
}

// After the first swing to -12, the counts 4, 3, 2 and 1 lead to +12, -12, +12 and 0, which is
// home. The next call finds 0 and ends the shake.
void LoginPanel::OnFormMoved() {
    if (m_swingsLeft == 0) {
        m_form.control->SetCapture(TRUE);
        return m_form.HideIfAway();
    }
    const LONG side = m_swingsLeft % 2 == 0 ? kSwing : -kSwing;
    --m_swingsLeft;
    SwingForm(m_swingsLeft == 0 ? 0 : side);
}
