/*
 * Moves a focus among registered controls by key and shows a ring around the focused one. Each
 * control has a weight that packs layer, row and rank; the searches filter the entries by these
 * parts, then choose by rank or by distance on the screen. Key focus and ring focus are held
 * apart, and Focus sets both. OnUpdate keeps the ring on its control and chooses a new focus when
 * visibility changes. While the tool is disabled, the focus setters do nothing.
 */
#include "Library/DRQ/Layout/uiTVTool.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "Library/GUI/Controls/Displays/uiStyleCtrl.h"

namespace {

// Weight 2315 lies in layer 2 and row 23 and has rank 15. The row keeps the layer's digits, so
// equal rows always mean equal layers.
LONG LayerOf(LONG weight) {
    return weight / 1000;
}

LONG RowOf(LONG weight) {
    return weight / 100;
}

LONG RankOf(LONG weight) {
    return weight % 100;
}

POINT CentreOf(const GUI& control) {
    return {control.GetWorldPosX() + control.GetGuiW() / 2, control.GetWorldPosY() + control.GetGuiH() / 2};
}

}  // namespace

uiTVTool* uiTVTool::CreateOneTVTool(CBinder* root) {
    if (!root) return nullptr;
    auto tool = std::make_unique<uiTVTool>();
    tool->SetRoot(root);
    if (!tool->Create("TVTool", 1, 1) || !root->GetGui()->AppendChild(tool.get())) return nullptr;
    tool->SetRender(TRUE);
    tool->SetCapture(FALSE);
    // Given up only after AppendChild has succeeded; on the earlier returns the unique_ptr deletes
    // the tool.
    return tool.release();
}

BOOL uiTVTool::OnCreate(LONG, LONG) {
    if (m_ring) return TRUE;
    auto ring = std::make_unique<uiStyleCtrl>();
    if (!ring->FromAnimate("焦点圈选", "TV.TVFocus") || !AppendChild(ring.get())) return FALSE;
    ring->SetRender(FALSE);
    ring->SetCapture(FALSE);
    m_ring = ring.release();
    return TRUE;
}

const uiTVTool::Entry* uiTVTool::Find(const GUI* control) const {
    const auto entry = std::ranges::find_if(m_entries, [&](const Entry& one) { return one.control.Get() == control; });
    // An entry whose control is gone holds null, so a null argument could match it; the test of
    // control prevents that.
    return control && entry != m_entries.end() ? &*entry : nullptr;
}

void uiTVTool::AppendTVGui(GUI* control, LONG weight) {
    if (!control) return;
    // Must come before Find, since erasing shifts the entries that its result points into. A
    // control registered again keeps its place and takes the new weight.
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.control; });
    const Entry entry{control, weight, IsVisibleGUI(control) != FALSE};
    if (const Entry* known = Find(control)) {
        m_entries[known - m_entries.data()] = entry;
    } else {
        m_entries.push_back(entry);
    }
}

void uiTVTool::RemoveTVGui(GUI* control) {
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.control == control; });
}

LONG uiTVTool::GetTVWeight(const GUI* control) const {
    const Entry* entry = Find(control);
    return entry ? entry->weight : 0;
}

BOOL uiTVTool::IsVisibleGUI(const GUI* control) const {
    if (!m_root || !control || !control->IsRender()) return FALSE;
    // Starts at the parent: everything from there up to the root, the root included, must be
    // rendered and capture input. A control outside the root's tree runs out of parents and counts
    // as hidden.
    for (const GUI* above = control->GetParent(); above && above->IsRender() && above->IsCapture();
         above = above->GetParent()) {
        if (above == m_root->GetGui()) return TRUE;
    }
    return FALSE;
}

BOOL uiTVTool::IsVisibleChanged(const GUI* control) const {
    const Entry* entry = Find(control);
    return entry && entry->wasVisible != (IsVisibleGUI(control) != FALSE);
}

void uiTVTool::SetKeyFocusGui(GUI* control) {
    if (!m_enabled) return;
    // A handler of the first command may destroy the new control; the GuiPtr is then null and no
    // gained command is sent.
    const GuiPtr<GUI> next = control;
    if (m_keyFocus) SendCommand(m_keyFocus, UICMD_TV_FOCUS, 0, kTVFocusLost);
    m_keyFocus = next;
    if (m_keyFocus) SendCommand(m_keyFocus, UICMD_TV_FOCUS, 0, kTVFocusGained);
}

void uiTVTool::SetCircleFocusGui(GUI* control) {
    if (!m_enabled) return;
    m_ringFocus = control;
    ArrangeCircleFocus();
}

void uiTVTool::ArrangeCircleFocus() {
    if (!m_ring) return;
    m_ring->SetRender(m_ringFocus != nullptr);
    if (!m_ringFocus) return;
    for (GUI* part : {static_cast<GUI*>(this), m_ring.Get()}) {
        part->SetSize(m_ringFocus->GetGuiW(), m_ringFocus->GetGuiH());
        part->SetWorldPos(m_ringFocus->GetWorldPos());
    }
}

void uiTVTool::Focus(GUI* control) {
    // The ring goes first, so a handler of the focus commands can still move it elsewhere.
    SetCircleFocusGui(control);
    SetKeyFocusGui(control);
}

void uiTVTool::MoveFocus(GUI* control) {
    if (control) Focus(control);
}

void uiTVTool::AutoChooseFocus() {
    if (!m_enabled) return;
    SetKeyFocus();
    Focus(FindFaceLayerFocus());
}

void uiTVTool::EnableTVKey(BOOL enable, LONG action) {
    SetKeyEnable(enable);
    if (enable) SetKeyFocus();
    if (action == kTVMoveUp) OnKeyUp();
    if (action == kTVMoveDown) OnKeyDown();
}

void uiTVTool::EnableTVTool(BOOL enable) {
    // Set first, because AutoChooseFocus checks it. Disabling therefore keeps both focuses and
    // only hides the ring.
    m_enabled = enable;
    AutoChooseFocus();
    if (!enable && m_ring) m_ring->SetRender(FALSE);
}

BOOL uiTVTool::OnUpdate(float dt) {
    const bool ringAstray = m_ring && (!m_ringFocus || m_ring->GetWorldPos() != m_ringFocus->GetWorldPos() ||
                                       m_ring->GetSize() != m_ringFocus->GetSize());
    if (m_enabled && ringAstray) ArrangeCircleFocus();
    if (IsVisibleChanged(FindFaceLayerFocus()) || !IsCaptureGUI(m_keyFocus) || IsVisibleChanged(m_keyFocus)) {
        AutoChooseFocus();
    }
    // Stored last, because IsVisibleChanged above compares with the state of the previous update.
    for (Entry& entry : m_entries) entry.wasVisible = IsVisibleGUI(entry.control);
    return GUI::OnUpdate(dt);
}

void uiTVTool::OnKeyDown(UINT key, UINT) {
    if (IsRender() && IsKeyEnable() && m_enabled) DispatchKey(key, *this);
}

void uiTVTool::PlayTap(const GuiPtr<GUI>& target) {
    if (!target) return;
    const POINT centre{target->GetGuiW() / 2, target->GetGuiH() / 2};
    for (const UINT state : {kMouseDown, kMouseUp, kMouseClick}) {
        // Each call may destroy the control, so the pointer is tested before every one. The centre
        // is in the control's own coordinates.
        if (target) target->OnMouseLButton(centre.x, centre.y, state);
        if (target) target->SendChildCommand(UICMD_MOUSE_BUTTON, state, 0);
    }
}

uiTVTool::Controls uiTVTool::Eligible(const std::function<bool(LONG)>& accepts) const {
    Controls controls;
    for (const Entry& entry : m_entries) {
        if (accepts(entry.weight) && IsCaptureGUI(entry.control)) controls.push_back(entry.control);
    }
    return controls;
}

GUI* uiTVTool::Lightest(const Controls& controls) const {
    return controls.empty() ? nullptr : std::ranges::min(controls, {}, [&](GUI* one) { return GetTVWeight(one); });
}

GUI* uiTVTool::Heaviest(const Controls& controls) const {
    return controls.empty() ? nullptr : std::ranges::max(controls, {}, [&](GUI* one) { return GetTVWeight(one); });
}

uiTVTool::Controls uiTVTool::FindFaceLayerGuis() const {
    // Weights 1205, 2001 and 2110 give layer 2 from the heaviest, so 2001 and 2110 remain.
    const LONG layer = LayerOf(GetTVWeight(Heaviest(Eligible([](LONG weight) { return weight > 0; }))));
    return Eligible([&](LONG weight) { return LayerOf(weight) == layer; });
}

uiTVTool::Controls uiTVTool::FindMaxTVGuis(const Controls& controls) const {
    LONG highest = 0;
    for (const GUI* control : controls) highest = std::max(highest, RankOf(GetTVWeight(control)));
    Controls best = controls;
    std::erase_if(best, [&](const GUI* control) { return RankOf(GetTVWeight(control)) != highest; });
    return best;
}

GUI* uiTVTool::FindFocus(const Controls& controls) const {
    const Controls best = FindMaxTVGuis(controls);
    // All in best share one rank, so testing the first is enough. Rank 0 is never chosen.
    return !best.empty() && RankOf(GetTVWeight(best.front())) > 0 ? best.front() : nullptr;
}

uiTVTool::Controls uiTVTool::FindSameRowGuis(const GUI* control) const {
    const LONG row = RowOf(GetTVWeight(control));
    // A null control has weight 0 and would match row 0, hence the test.
    return Eligible([&](LONG weight) { return control && RowOf(weight) == row; });
}

uiTVTool::Controls uiTVTool::FindUpRowGuis(const GUI* control) const {
    const LONG own = GetTVWeight(control);
    // From 2305 with 2110, 2201 and 2207 above it, the heaviest is 2207, so row 22, the nearest,
    // is taken.
    GUI* above =
        Heaviest(Eligible([&](LONG other) { return LayerOf(other) == LayerOf(own) && RowOf(other) < RowOf(own); }));
    return above ? FindSameRowGuis(above) : FindMaxRowGuis();
}

uiTVTool::Controls uiTVTool::FindDownRowGuis(const GUI* control) const {
    const LONG own = GetTVWeight(control);
    GUI* below =
        Lightest(Eligible([&](LONG other) { return LayerOf(other) == LayerOf(own) && RowOf(other) > RowOf(own); }));
    return below ? FindSameRowGuis(below) : FindMinRowGuis();
}

GUI* uiTVTool::FindUpGui() const {
    // In its own row only a control that lies higher counts. In the next row the position does not
    // matter, as the weights, not the screen, put it above.
    GUI* inRow = FindUpNearGui(FindSameRowGuis(m_keyFocus), false);
    return inRow ? inRow : FindUpNearGui(FindMaxTVGuis(FindUpRowGuis(m_keyFocus)), true);
}

GUI* uiTVTool::FindDownGui() const {
    GUI* inRow = FindDownNearGui(FindSameRowGuis(m_keyFocus), false);
    return inRow ? inRow : FindDownNearGui(FindMaxTVGuis(FindDownRowGuis(m_keyFocus)), true);
}

// The best control lies ahead, then least far along the way (so that a wrap starts at the far end), then least aside.
GUI* uiTVTool::FindNearGui(Direction direction, const Controls& controls, bool wrap) const {
    if (!m_keyFocus) return nullptr;
    const POINT from = CentreOf(m_ringFocus ? *m_ringFocus : *m_keyFocus);
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    const LONG sign = direction == Direction::Left || direction == Direction::Up ? -1 : 1;

    GUI* best = nullptr;
    std::tuple<bool, LONG, LONG> bestCost;
    for (GUI* control : controls) {
        const POINT to = CentreOf(*control);
        // Positive means ahead: going left from x 300 to x 100 gives -1 * (100 - 300) = 200.
        const LONG along = sign * (sideways ? to.x - from.x : to.y - from.y);
        const LONG aside = std::abs(sideways ? to.y - from.y : to.x - from.x);
        if (control == m_keyFocus || (along <= 0 && !wrap)) continue;
        // False sorts before true, so anything ahead beats a wrap. Going right from x 500 with
        // candidates at 100 and 300, along is -400 and -200, and the one at 100 wins.
        const std::tuple cost(along <= 0, along, aside);
        if (!best || cost < bestCost) std::tie(best, bestCost) = std::pair(control, cost);
    }
    return best;
}
