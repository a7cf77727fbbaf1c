/*
 * Builds a tree of binders and controls from layout nodes, then changes, searches and releases it.
 * CreateCfgGuis loads the nodes and makes the root; CreateChildren and CreateChild then call each
 * other down the node tree, and a control has its attributes and place before its children are
 * made. The node holds the current values: a change is written there first and read back for the
 * control. Links in m_children turn null when a control dies, so the loops over them test each
 * one.
 */
#include "Library/DRQ/Layout/CBinder.h"

#include <algorithm>

#include "Library/DRQ/Client/CCfgUI.h"
#include "Library/DRQ/Layout/NodeLease.h"
#include "Library/DRQ/Layout/uiTVTool.h"
#include "Library/DRQ/Pools/CBinderRecycMng.h"
#include "Library/GUI/Basics/WriteLog.h"

using layout::Changed;

BinderPtr::BinderPtr(CBinder* binder) : GuiPtr(binder, binder ? binder->GetGui() : nullptr) {}

CBinder::CBinder() = default;

// The root takes the nodes with it, and the controls below it die later, or not at all if a screen has moved them.
CBinder::~CBinder() {
    if (!m_lease) return;
    // CopyDown hands this binder's own m_node to the whole subtree, so it has to be null before
    // that call.
    SetCfg(nullptr);
    CopyDown(&CBinder::m_node);
}

BOOL CBinder::CreateCfgGuis(const std::string& file, const std::string& key, GUI* parent) {
    // The reference size is static, so a value from an earlier layout would otherwise carry over
    // into this one.
    CLCFG::ms_szRefSize = CLCFG::kDefaultRefSize;
    auto lease = std::make_unique<NodeLease>();
    SetRoot(this);
    SetParent(nullptr);
    if (!lease->Node().Load(file, key) || !CreateSelf(&lease->Node(), parent, nullptr)) {
        // The local lease ends on return, so m_node must not go on pointing at its node.
        SetCfg(nullptr);
        return FALSE;
    }
    // Comes before the children, since those without a reference are placed against this control.
    GetGui()->SetSize(parent->GetGuiW(), parent->GetGuiH());
    if (!CreateChildren()) {
        GetGui()->RemoveSelf(FALSE);
        SetCfg(nullptr);
        return FALSE;
    }
    OnSelfCreated();
    // Kept only after everything has succeeded, because the destructor takes a lease as the sign
    // of a finished root.
    m_lease = std::move(lease);
    m_source = {file, key, {}};
    // UpdateCfgGuis makes a navigator only while this link is null.
    SetTVTool(nullptr);
    return TRUE;
}

BOOL CBinder::CreateInSteps(CCfg* node, GUI* parent, GUI* before) {
    // Set before the checks, because the log functions describe the binder through m_node.
    SetCfg(node);
    if (!node || !parent) {
        node ? ParentNullLog() : CfgNullLog();
        return FALSE;
    }
    if (!MakeControl(parent)) {
        CreateFailedLog();
        return FALSE;
    }
    if (!(before ? parent->InsertChild(GetGui(), 0, 0, before, TRUE) : parent->AppendChild(GetGui(), 0, 0))) {
        AppendFailedLog();
        return FALSE;
    }
    ApplyCommonAttributes();
    ApplyAttributes(Changed::Everything());
    // Comes last, so that the kind's own attributes are in place when the control is positioned.
    ArrangeCreated();
    return TRUE;
}

BOOL CBinder::MakeControl(GUI* parent) {
    const char* caption = m_node->GetCaption().c_str();
    if (m_node->GetRes().empty()) return GetGui()->Create(caption, 0, 0, parent, nullptr);
    return GetGui()->FromAnimate(caption, m_node->GetRes().c_str(), 0, 0, parent, nullptr);
}

void CBinder::ApplyCommonAttributes() {
    GUI& control = *GetGui();
    control.SetRender(m_node->GetRender(), FALSE, FALSE);
    control.SetCapture(m_node->GetCapture());
    control.SetDragDrop(m_node->GetDragDrop());
    control.SetFilling(m_node->GetFilling());
    // Multiplies the scale that the control already has: 0.5 on the control and 0.5 in the node
    // make 0.25. UpdateAttribute, in contrast, sets the node's value as it is.
    control.SetScaleX(control.GetScaleX() * m_node->GetScaleX());
    control.SetScaleY(control.GetScaleY() * m_node->GetScaleY());
    control.SetFlipX(m_node->GetFlipX());
    control.SetFlipY(m_node->GetFlipY());
    control.SetRotation(m_node->GetRotation());
    control.SetFadeInFrame(m_node->GetFadeInFrame());
    control.SetFadeOutFrame(m_node->GetFadeOutFrame());
}

BOOL CBinder::CreateChildren() {
    if (!m_node) {
        CfgNullLog();
        return FALSE;
    }
    for (CCfg* node : m_node->GetChildren()) {
        // A node with AutoRelease gets no control here. It is filed with the holder, or passed
        // over when there is none.
        if (!node->GetAutoRelease()) {
            if (!CreateChild(*node, nullptr)) return FALSE;
        } else if (m_holder) {
            // The last child made so far marks the place among the siblings. For A, B, C with only
            // B on demand, B is filed with A as its previous; a first child is filed with an empty
            // link.
            m_holder->InsertAutoCfg(node->GetKey(), {node, this, m_children.empty() ? BinderPtr() : m_children.back()});
        }
    }
    return TRUE;
}

CBinder* CBinder::CreateChild(CCfg& node, GUI* before) {
    CBinder* child = CreateGuiBinder(node.GetType());
    if (!child) {
        WriteBinderLog(FormatString("[%s] CreateBinder Failed ! ", node.GetSelfInfo().c_str()));
        return nullptr;
    }
    // The links come before CreateSelf, because placing a control looks up its reference through
    // the root. A reference that does not exist yet gives way to the parent.
    child->SetRoot(GetRoot());
    child->SetParent(this);
    child->SetCfgUI(m_holder);
    if (!child->CreateSelf(&node, GetGui(), before)) {
        WriteBinderLog(FormatString("[%s] CreateSelf Failed ! ", node.GetSelfInfo().c_str()));
        // It has not joined m_children yet, so it is deleted directly and not through
        // RecycleChild.
        delete child;
        return nullptr;
    }
    // Joins the list before its own children are made, so that a search from the root, such as one
    // for their reference, can find it.
    m_children.emplace_back(child);
    // Only a control that is made on demand finds a navigator already there.
    child->SetTVTool(m_tvTool);
    child->UpdateTVWeight();
    if (!child->CreateChildren()) {
        WriteBinderLog(FormatString("[%s] CreateChildren Failed ! ", node.GetSelfInfo().c_str()));
        // Or the next request for a control that exists on demand would find this half of it.
        RecycleChild(*child);
        return nullptr;
    }
    child->OnSelfCreated();
    return child;
}

BOOL CBinder::ReleaseChildren() {
    // The list is emptied first, so a ReleaseChild called during the release cannot alter the
    // sequence being walked. Grandchildren go before their parent, and OnWillReleaseBinder runs
    // when nothing is left below the child.
    for (CBinder* child : std::exchange(m_children, {})) {
        if (!child) continue;
        child->ReleaseChildren();
        child->OnWillReleaseBinder();
        ReleaseGuiBinder(child);
    }
    m_dependents.clear();
    return TRUE;
}

BOOL CBinder::ReleaseChild(CBinder* child) {
    // Dead links read as null, so a null child clears those out and answers FALSE. TRUE says only
    // that a child was given, not that it was listed.
    std::erase_if(m_children, [&](CBinder* kept) { return kept == child; });
    return child != nullptr;
}

void CBinder::RecycleChild(CBinder& child) {
    // Leaves the list first, so that no search finds the child while it is taken apart.
    ReleaseChild(&child);
    child.ReleaseChildren();
    child.GetGui()->DetachAnimate();
    ReleaseGuiBinder(&child);
}

BOOL CBinder::UpdateSelf(const std::string& name, const std::string& value, BOOL arrange) {
    if (!m_node) return FALSE;
    m_node->UpdateAttribute(name, value);
    // Takes the new value from the node, which is why the node changes first.
    UpdateAttribute(name, arrange);
    return TRUE;
}

BOOL CBinder::UpdateAttribute(const std::string& name, BOOL arrange) {
    if (!m_node) return FALSE;
    GUI& control = *GetGui();
    const auto changed = Changed::Only(name);
    if (changed("Render")) control.SetRender(m_node->GetRender(), FALSE, FALSE);
    if (changed("Capture")) control.SetCapture(m_node->GetCapture());
    if (changed("DragDrop")) control.SetDragDrop(m_node->GetDragDrop());
    if (changed("Filling")) control.SetFilling(m_node->GetFilling());
    if (changed("FlipX")) control.SetFlipX(m_node->GetFlipX());
    if (changed("FlipY")) control.SetFlipY(m_node->GetFlipY());
    // The name "Scale" passes both this test and the next, so one change sets both axes.
    if (changed("ScaleX", "Scale")) control.SetScaleX(m_node->GetScaleX());
    if (changed("ScaleY", "Scale")) control.SetScaleY(m_node->GetScaleY());
    if (changed("Rotation")) control.SetRotation(m_node->GetRotation());
    if (changed("TV")) UpdateTVWeight();
    if (changed("Res")) {
        control.DetachAnimate();
        control.AttachAnimate(m_node->GetRes().c_str(), FALSE);
    }
    // ApplyOverlay passes FALSE and arranges a binder once after all its changes, instead of after
    // each one.
    if (arrange &&
        changed("HorAlign", "VerAlign", "Offset", "Size", "EndHorAlign", "EndVerAlign", "EndOffset", "Ref")) {
        Arrange();
    }
    OnUpdateAttribute(name, arrange);
    return TRUE;
}

BOOL CBinder::OnUpdateAttribute(const std::string& name, BOOL) {
    // With Only, the kind's checks pass for this one name, and IsCreation is false.
    if (m_node) ApplyAttributes(Changed::Only(name));
    return TRUE;
}

void CBinder::UpdateTVWeight() {
    uiTVTool* tool = GetTVTool();
    if (!tool || !m_node) return;
    // A weight of 3 enters the control with 3, 0 takes it out, and a negative weight leaves the
    // navigator as it is.
    if (m_node->GetTV() > 0) tool->AppendTVGui(GetGui(), m_node->GetTV());
    if (m_node->GetTV() == 0) tool->RemoveTVGui(GetGui());
}

CBinder* CBinder::FindBinder(const std::string& key) {
    // A binder without a node ends the search for its whole subtree. Where keys are repeated, the
    // first in depth-first order wins.
    if (!m_node || key.empty()) return nullptr;
    if (m_node->GetKey() == key) return this;
    for (CBinder* child : m_children) {
        if (CBinder* found = child ? child->FindBinder(key) : nullptr) return found;
    }
    return nullptr;
}

GUI* CBinder::FindGui(const std::string& key) {
    CBinder* binder = FindBinder(key);
    return binder ? binder->GetGui() : nullptr;
}

CBinder* CBinder::FindBinderFromRoot(const std::string& key) {
    return m_root ? m_root->FindBinder(key) : nullptr;
}

GUI* CBinder::FindGuiFromRoot(const std::string& key) {
    return m_root ? m_root->FindGui(key) : nullptr;
}

void CBinder::FindPointIn(POINT point, std::vector<CBinder*>& found) {
    if (GetGui()->TestPointIn(point.x, point.y) && GetGui()->IsVisible()) found.push_back(this);
    // The children are asked even when this control is hidden or misses the point, so a child can
    // be found without its parent.
    for (CBinder* child : m_children) {
        if (child) child->FindPointIn(point, found);
    }
}

void CBinder::FindPointInFromRoot(POINT point, std::vector<CBinder*>& found) {
    found.clear();
    if (m_root) m_root->FindPointIn(point, found);
}

TemplatePlacement CBinder::GetTemplatePlacement() const {
    if (!m_node) return {};
    return {m_node->GetCapture(),  m_node->GetScaleX(),   m_node->GetScaleY(),
            m_node->GetHorAlign(), m_node->GetVerAlign(), m_node->GetOffset()};
}

BOOL CBinder::InitShell(IGameShell* shell) {
    SetShell(shell);
    return SetChildrenShell();
}

BOOL CBinder::InitGameView(IGameView* view) {
    SetGameView(view);
    return SetChildrenGameView();
}

BOOL CBinder::InitTVTool(GUI* tool) {
    // The link must be set before UpdateTVWeight, which does nothing without a navigator.
    SetTVTool(tool);
    UpdateTVWeight();
    return SetChildrenTVTool();
}

BOOL CBinder::SetChildrenTVTool() {
    for (CBinder* child : m_children) {
        // Not done with CopyDown, because each child must also enter its weight with the
        // navigator.
        if (child) child->InitTVTool(m_tvTool);
    }
    return TRUE;
}

uiTVTool* CBinder::GetTVTool() const {
    // Null without a link, and also when the linked control is of another class.
    return dynamic_cast<uiTVTool*>(m_tvTool.Get());
}

void CBinder::SetTVCircleFocus(GUI* control) {
    if (uiTVTool* tool = GetTVTool()) tool->SetCircleFocusGui(control);
}

void CBinder::SetTVKeyFocus(GUI* control) {
    if (uiTVTool* tool = GetTVTool()) tool->SetKeyFocusGui(control);
}

void CBinder::EnableTVToolKey(BOOL enable, LONG action) {
    if (uiTVTool* tool = GetTVTool()) tool->EnableTVKey(enable, action);
}

void CBinder::WriteBinderLog(const char* text) {
    WriteLog(0, "[BINDER_LOG]%s ", text);
}

void CBinder::CfgNullLog() const {
    WriteBinderLog(FormatString("[%s], Cfg is Null ! ", GetSelfInfo().c_str()));
}

void CBinder::ParentNullLog() const {
    WriteBinderLog(FormatString("[%s], Parent is Null ! ", GetSelfInfo().c_str()));
}

void CBinder::GuiNullLog() const {
    WriteBinderLog(FormatString("[%s], Gui is Null ! ", GetSelfInfo().c_str()));
}

void CBinder::CreateFailedLog() const {
    WriteBinderLog(FormatString("[%s], Create Self Failed ! ", GetSelfInfo().c_str()));
}

void CBinder::AppendFailedLog() const {
    WriteBinderLog(FormatString("[%s], Append Self Failed ! ", GetSelfInfo().c_str()));
}
