// The binder's placing of controls: anchors, references and resolution overlays.
#include <algorithm>
#include <optional>

#include "CardRules/BaseFunc.h"
#include "Library/DRQ/Layout/NodeLease.h"
#include "Library/DRQ/Layout/uiTVTool.h"

namespace {

// One axis of a control that stretches to an end anchor.
struct Stretch {
    LONG offset;
    LONG referenceLength;
    LONG toReference;  // From the control's start to the reference's.
    // The control's start within its parent.
    LONG start;
};

// The two alignment enums number their edges alike. The far edge is measured from the parent's origin, wherever the
// reference stands.
std::optional<LONG> StretchedLength(auto align, const Stretch& axis) {
    // The sums run in double, so large offsets cannot overflow a LONG before WholePixels gets
    // them.
    const double offset = axis.offset;
    // Whole pixels: a length of 401 gives 200.
    const LONG half = axis.referenceLength / 2;
    switch (static_cast<HOR_ALIGN>(align)) {
        // With the reference starting 30 to the right of the control and an offset of 10, the
        // length is 40.
        case HOR_ALIGN::LEFT_LEFT: return WholePixels(offset + axis.toReference);
        case HOR_ALIGN::CENTER_LEFT: return WholePixels(offset + half + axis.toReference);
        // With a reference 400 wide, an offset of -20 and a start of 50, the length is 330.
        case HOR_ALIGN::RIGHT_LEFT: return WholePixels(offset + axis.referenceLength - axis.start);
        // Other alignments have no length, and SetEndPos then keeps the present size.
        default: return std::nullopt;
    }
}

// The smallest scale at which `inner` covers `outer`; 1 when `inner` has no area.
float CoveringScale(SIZE outer, SIZE inner) {
    if (inner.cx <= 0 || inner.cy <= 0) return 1;
    // For an outer size of 1000x500 and an inner one of 500x400 the ratios are 2 and 1.25; only
    // the larger covers both axes.
    return static_cast<float>(std::max(double(outer.cx) / inner.cx, double(outer.cy) / inner.cy));
}

void ChooseRootScale(SIZE host) {
    // A reference size of 1000x500 on a 2000x2000 host gives max(0.5, 0.25) = 0.5, so the root
    // becomes 1000x1000 and is drawn at 2. Without automatic scaling the two static scales stay as
    // they were set.
    if (CLCFG::ms_bAutoScale) CLCFG::ms_fRootScaleX = CLCFG::ms_fRootScaleY = CoveringScale(CLCFG::ms_szRefSize, host);
    constexpr float kLargestScale = 1000;
    for (float* scale : {&CLCFG::ms_fRootScaleX, &CLCFG::ms_fRootScaleY}) {
        // ApplyOverlay divides by these scales. Zero, negative and huge values fail the test, and
        // so does NaN, since its comparisons are false.
        const bool usable = *scale > 1 / kLargestScale && *scale < kLargestScale;
        if (!usable) *scale = 1;
    }
}

}  // namespace

BOOL CBinder::Arrange() {
    return ArrangeWith(&CBinder::ArrangeBinder);
}

BOOL CBinder::ArrangeEx() {
    return ArrangeWith(&CBinder::ArrangeBinderEx);
}

BOOL CBinder::ArrangeWith(BOOL (CBinder::*place)()) {
    // References may form a cycle.
    if (std::exchange(m_arranging, true)) return TRUE;
    (this->*place)();
    // Follows the control's own placing, because children and dependents are measured against it.
    ArrangeChildren();
    ArrangeRefBinders();
    SyncWndSize();
    m_arranging = false;
    return TRUE;
}

BOOL CBinder::ArrangeBinder() {
    // A control with UnfixPos keeps both its place and its size here, and that counts as success.
    return m_node && (m_node->GetUnfixPos() || ArrangeBinderEx());
}

BOOL CBinder::ArrangeBinderEx() {
    if (!m_node) return FALSE;
    // Stretched to the host like any other control, a scaled root would cover only a part of it.
    if (m_rootScale && m_node->GetUnfixSize()) return FitRootToHost();
    if (!m_node->GetUnfixSize()) GetGui()->SetSize(m_node->GetSizeCX(), m_node->GetSizeCY());
    SetStartPos();
    // Needs SetStartPos first, because the length is measured from where the control now starts.
    if (m_node->GetUnfixSize()) SetEndPos();
    return TRUE;
}

// A child with a reference gets its subtree arranged when that reference is.
BOOL CBinder::ArrangeChildren() {
    for (CBinder* child : m_children) {
        if (child && child->m_node) child->RefKey().empty() ? child->Arrange() : child->ArrangeBinder();
    }
    return TRUE;
}

BOOL CBinder::ArrangeRefBinders() {
    for (CBinder* dependent : m_dependents) {
        // Arranges the dependent with its own subtree and dependents, so a move travels along a
        // chain of references.
        if (dependent) dependent->Arrange();
    }
    return TRUE;
}

BOOL CBinder::ArrangeRef() {
    if (!m_node) return FALSE;
    // Places the reference alone, without its children or the controls that follow it.
    if (CBinder* reference = FindBinderFromRoot(RefKey())) reference->ArrangeBinder();
    return TRUE;
}

BOOL CBinder::PlayAni() {
    if (!m_node) return FALSE;
    if (m_node->GetPlayAni() != 0) GetGui()->PlayAni(m_node->GetPlayAni(), 1, FALSE, FALSE);
    return TRUE;
}

GUI* CBinder::GetReference() {
    GUI* reference = m_node ? FindGuiFromRoot(RefKey()) : nullptr;
    return reference ? reference : GetGui()->GetParent();
}

BOOL CBinder::SetStartPos() {
    if (!m_node || !GetGui()->GetParent()) return FALSE;
    GetGui()->SetReference(GetReference(), m_node->GetHorAlign(), m_node->GetVerAlign(), m_node->GetOffset());
    return TRUE;
}

BOOL CBinder::SetEndPos() {
    GUI& control = *GetGui();
    if (!m_node || !control.GetParent()) return FALSE;
    // Never null here: GetReference falls back to the parent, which has just been tested.
    const GUI& reference = *GetReference();
    const POINT from = control.GetWorldPos();
    const POINT to = reference.GetWorldPos();
    const auto width = StretchedLength(m_node->GetEndHorAlign(), {m_node->GetEndOffsetX(), reference.GetGuiW(),
                                                                  to.x - from.x, control.GetStartPosX()});
    const auto height = StretchedLength(m_node->GetEndVerAlign(), {m_node->GetEndOffsetY(), reference.GetGuiH(),
                                                                   to.y - from.y, control.GetStartPosY()});
    // Both axes need a length; if one has none, neither is changed.
    if (!width || !height) return FALSE;
    control.SetSize(*width, *height);
    return TRUE;
}

BOOL CBinder::InitRef() {
    // Nothing checks for duplicates, so a second run would enter the dependent twice and arrange
    // it twice.
    if (CBinder* reference = m_node ? FindBinderFromRoot(RefKey()) : nullptr) reference->AppendRefChild(this);
    return InitChildrenRef();
}

BOOL CBinder::InitChildrenRef() {
    for (CBinder* child : m_children) {
        if (child) child->InitRef();
    }
    return TRUE;
}

BOOL CBinder::UpdateCfgGuis(const std::string& file, const std::string& key, const std::string& id) {
    const NodeLease overlay;
    if (!m_node || !GetGui()->GetParent() || !overlay.Node().Update(file, key, id)) return FALSE;

    const bool isTvOverlay = id == uiTVTool::kOverlayId;
    // Outside TV mode there is nothing to apply, which is not a failure.
    if (isTvOverlay && !uiTVTool::IsTVMode()) return TRUE;
    // Made before the overlay is applied, because UpdateTVWeight ignores a changed TV weight while
    // there is no navigator.
    if (uiTVTool::IsTVMode() && !m_tvTool) {
        InitTVTool(uiTVTool::CreateOneTVTool(this));
        if (m_tvTool) m_tvTool->BringToTop();
    }
    ApplyOverlay(overlay.Node().GetOverlay(), *GetGui()->GetParent(), isTvOverlay);
    // A TV overlay leaves the recorded class alone, so m_source still names the last other
    // overlay.
    if (!isTvOverlay) m_source.screenClass = id;
    // Chosen last, when the overlay has set the weights and positions.
    if (isTvOverlay && m_tvTool) GetTVTool()->AutoChooseFocus();
    return TRUE;
}

// The root is as large as the host times the root scale and is drawn at the inverse, so it covers the host exactly.
BOOL CBinder::FitRootToHost() {
    GUI& root = *GetGui();
    GUI* host = root.GetParent();
    if (!host) return FALSE;
    root.SetSize(WholePixels(static_cast<float>(host->GetGuiW()) * m_rootScale->x),
                 WholePixels(static_cast<float>(host->GetGuiH()) * m_rootScale->y));
    root.SetCenter(host, 0, 0);
    return TRUE;
}

void CBinder::ApplyOverlay(const CCfg::Overlay& overlay, GUI& host, bool isTvOverlay) {
    GUI& root = *GetGui();
    ChooseRootScale(host.GetSize());
    m_rootScale = {CLCFG::ms_fRootScaleX, CLCFG::ms_fRootScaleY};
    // The root gets its new size first, since the controls arranged below are measured against it.
    FitRootToHost();

    for (const auto& [key, changes] : overlay) {
        CBinder* binder = FindBinderFromRoot(key);
        if (!binder) continue;
        for (const auto& [name, value] : changes) binder->UpdateSelf(name, value, FALSE);
        // Once per binder, after all its changes, which were made without arranging.
        binder->Arrange();
    }

    // Set after the overlay's changes, so it replaces any scale that they gave the root.
    // ChooseRootScale has ruled out a division by zero.
    m_node->SetScale(1 / CLCFG::ms_fRootScaleX, 1 / CLCFG::ms_fRootScaleY);
    root.SetScaleX(m_node->GetScaleX());
    root.SetScaleY(m_node->GetScaleY());
    // Needs the root's final scale, because it measures the controls as they appear on screen.
    if (!isTvOverlay) CoverHost(host);
    // The root itself is already fitted, so only what lies below it is placed again.
    ArrangeChildren();
    root.SetCenter(&host, 0, 0);
}

void CBinder::CoverHost(const GUI& host) {
    std::vector<std::string> keys;
    CBaseFunc::stovs(CLCFG::ms_strFullScreenGUI, ",", keys);
    for (const std::string& key : keys) {
        CBinder* binder = FindBinderFromRoot(key);
        if (!binder) continue;
        // Measured without the scale that an earlier overlay gave it.
        RECT onScreen;
        binder->GetGui()->SetScale(1);
        binder->GetGui()->GetWorldRectInScale(onScreen);
        // A control that appears as 800x600 on a 1600x900 host gets max(2, 1.5) = 2. One without
        // area gets 1.
        const float scale = CoveringScale(host.GetSize(), {onScreen.Width(), onScreen.Height()});
        // Stored in the node too, so that a later reading of the node's scale agrees with the
        // control.
        binder->GetCfg()->SetScale(scale, scale);
        binder->GetGui()->SetScale(scale);
    }
}
