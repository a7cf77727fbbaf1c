/*
 * Lets a user move controls and weigh them on a live screen, then saves the result into the
 * layout's XML. A touch on the mask collects the binders under it, and a ring frames the chosen
 * one. Dragging the ring moves the control, and the drop turns its new place into an Offset.
 * Offsets and TV weights gather in m_changes by control key until a save button passes them to a
 * LayoutFile. The current editor is in g_lpDragTool; closing only hides it, so its selection and
 * changes are still there when it opens again on the same root.
 */
#include "Library/DRQ/Editor/uiDragTool.h"

#include "Library/DRQ/Layout/uiTVTool.h"
#include "Library/GUI/Basics/WriteLog.h"
#include "Library/GUI/Controls/Buttons/uiButton.h"
#include "Library/GUI/Controls/Displays/uiStyleCtrl.h"
#include "Library/GUI/Scene/CBaseScene.h"
#include "Library/GUI/Sprite/CBaseSprite.h"
#include "Platform/Text.h"

namespace {

constexpr LONG kEdge = 2;
constexpr LONG kGap = 5;
constexpr LONG kFontSize = 20;
constexpr SIZE kWeightBox{50, 30};

void ShowOpenButton(CBinder* root, BOOL show) {
    if (GUI* button = root ? root->FindGuiFromRoot(uiDragTool::kOpenButton) : nullptr) button->SetRender(show);
}

// Reads the neighbour's position, so the neighbour must have been placed first.
void PlaceLeftOf(GUI& button, const GUI& neighbour) {
    button.SetStartPos(neighbour.GetStartPosX() - kGap - button.GetGuiW(), kEdge);
}

}  // namespace

void uiDragTool::Open(CBinder* root) {
    if (!root) return;
    // An editor of another root holds changes for that layout's keys, so it is discarded and not
    // bound anew.
    if (g_lpDragTool && g_lpDragTool->GetRoot() != root) Discard();
    if (!g_lpDragTool) {
        auto editor = std::make_unique<uiDragTool>();
        // The root must be set before creation, because OnCreate refuses to run without one and
        // takes its size from it.
        editor->SetRoot(root);
        // Until the append succeeds the unique_ptr owns the editor, so a failure here destroys it
        // and leaves g_lpDragTool null.
        if (!editor->Create("拖拽工具", 1, 1) || !root->GetGui()->AppendChild(editor.get(), 0, 0)) return;
        g_lpDragTool = editor.release();
    }
    // Copied at each opening, also for an editor that exists already. The saves and RefreshTV use
    // these copies.
    sm_XMLFile = root->GetSource().file;
    sm_XMLKey = root->GetSource().key;
    sm_XMLID = root->GetSource().screenClass;
    g_lpDragTool->SetRender(TRUE);
    g_lpDragTool->TakeKeyFocus();
    ShowOpenButton(root, FALSE);
}

void uiDragTool::Discard() {
    // The global is cleared before anything else, so it no longer names the editor while that is
    // being removed.
    uiDragTool* editor = std::exchange(g_lpDragTool, nullptr);
    if (!editor || !editor->GetSprite() || !editor->GetParent()) return;
    ShowOpenButton(editor->GetRoot(), TRUE);
    editor->RemoveSelf(TRUE);
}

void uiDragTool::OnBtnClose() {
    SetRender(FALSE);
    GiveKeyFocusBack();
    ShowOpenButton(m_root, TRUE);
}

// The editor keeps the keys from the screen while it is open, and the screen has them back when it closes: on a TV
// the remote would do nothing otherwise.
void uiDragTool::TakeKeyFocus() {
    const CBaseScene* scene = GetSprite()->GetRootScene();
    // Open and OnCreate both call this. Without the test, the second call would store the editor
    // itself as the earlier holder, and the screen would not get its keys back.
    if (scene && scene->GetKeyFocus() != this) m_keyFocusBefore = scene->GetKeyFocus();
    SetKeyFocus();
}

// Whoever took the keys while the editor was open, such as a navigator made by a save to TV, keeps them.
void uiDragTool::GiveKeyFocusBack() {
    CBaseScene* scene = GetSprite()->GetRootScene();
    if (scene && scene->GetKeyFocus() == this) scene->SetKeyFocus(m_keyFocusBefore);
    m_keyFocusBefore = nullptr;
}

BOOL uiDragTool::OnCreate(LONG, LONG) {
    if (!m_root) return FALSE;
    SetSize(m_root->GetGui()->GetGuiW(), m_root->GetGui()->GetGuiH());
    // The mask tells whether the parts were made already, so a further call does not add them
    // twice.
    if (!m_mask && !(MakeCanvas() && MakeToolbar() && MakeTvFields())) return FALSE;
    m_tvSwitch->SetCheck(uiTVTool::IsTVMode(), TRUE);
    TakeKeyFocus();
    return TRUE;
}

bool uiDragTool::MakeCanvas() {
    m_mask = AddShade({}, GetSize());
    m_ring = AddPicture<uiStyleCtrl>("焦点圈选", "DragTool.Circle");
    m_hint = AddText<uiBMText>("提示文字", "", {5, GetGuiH() - 30});
    if (!m_mask || !m_ring || !m_hint) return false;
    // The ring takes the drag in place of the control, which lies under the mask. OnChildDragging
    // passes the movement on.
    m_ring->SetDragDrop(TRUE);
    ShowSelection(FALSE);
    return true;
}

bool uiDragTool::MakeToolbar() {
    GUI* next = AddButton("下一个按钮", "DragTool.BtnNext", &uiDragTool::OnBtnNext);
    GUI* reChoose = AddButton("重选按钮", "DragTool.BtnReChoose", &uiDragTool::OnBtnReChoose);
    GUI* toOverlay = AddButton("保存按钮", "DragTool.BtnSaveToUUI", &uiDragTool::OnBtnSaveToUUI);
    GUI* toLayout = AddButton("保存按钮", "DragTool.BtnSaveToGUI", &uiDragTool::OnBtnSaveToGUI);
    GUI* toTv = AddButton("保存到TV按钮", "DragTool.BtnSaveToTV", &uiDragTool::OnBtnSaveToTV);
    GUI* close = AddButton("退出按钮", "DragTool.BtnClose", &uiDragTool::OnBtnClose);
    if (!next || !reChoose || !toOverlay || !toLayout || !toTv || !close) return false;

    // The right-hand group is laid out from the edge inwards. In a width of 1000, a close button
    // 60 wide stands at 1000 - 60 - 2 = 938, and one 80 wide beside it at 938 - 5 - 80 = 853.
    close->SetStartPos(GetGuiW() - close->GetGuiW() - kEdge, kEdge);
    PlaceLeftOf(*toOverlay, *close);
    PlaceLeftOf(*toLayout, *toOverlay);
    PlaceLeftOf(*toTv, *toLayout);
    next->SetStartPos((GetGuiW() - next->GetGuiW()) / 2 - 30, kEdge);
    PlaceLeftOf(*reChoose, *next);
    return true;
}

bool uiDragTool::MakeTvFields() {
    if (!AddText<uiBMText>("SetTV", "TVMode:", {10, 50})) return false;
    m_tvSwitch = AddPicture<uiPushButton>("PushButton", "DragTool.PushButton", {100, 55});
    if (!m_tvSwitch || !AddText<uiBMText>("SetTV", "TV:", {10, 100}) || !AddShade({50, 100}, kWeightBox)) return false;
    m_weight = AddText<uiEditCtrl>("EditTVW", "", {50, 100});
    if (!m_weight) return false;
    m_weight->SetLineLimit(32);
    m_weight->SetDimensions(kWeightBox);
    m_weight->SetText("");
    return AddButton("退出按钮", "DragTool.BtnSave", &uiDragTool::OnBtnSaveTVW, {110, 100}) != nullptr;
}

template <class Part>
Part* uiDragTool::AddPicture(const char* caption, const char* animation, POINT at) {
    auto part = std::make_unique<Part>();
    bool made = false;
    // Some controls take a position in FromAnimate and others do not. The form that compiles for
    // this Part is chosen at compile time, and AppendChild sets the position in both cases.
    if constexpr (requires { part->FromAnimate(caption, animation, this); }) {
        made = part->FromAnimate(caption, animation, this);
    } else {
        made = part->FromAnimate(caption, animation, 0, 0, this);
    }
    // Ownership is given up only once the part has been appended. On a failure the part is
    // destroyed and the caller gets null.
    return made && AppendChild(part.get(), at.x, at.y) ? part.release() : nullptr;
}

template <class Part>
Part* uiDragTool::AddText(const char* caption, const char* text, POINT at) {
    auto part = std::make_unique<Part>();
    if (!part->Create(caption, 0, 0, this, nullptr) || !AppendChild(part.get(), at.x, at.y)) return nullptr;
    part->SetFontSize(kFontSize);
    part->SetText(text);
    return part.release();
}

GUI* uiDragTool::AddButton(const char* caption, const char* animation, void (uiDragTool::*run)(), POINT at) {
    // The command keeps the button beside its method, so OnChildCommand can find it by pointer.
    // The two save buttons share a caption, which could not tell them apart.
    return m_commands.emplace_back(AddPicture<uiButton>(caption, animation, at), run).button;
}

GUI* uiDragTool::AddShade(POINT at, SIZE size) {
    GUI* shade = AddPicture<GUI>("编辑蒙版", "DragTool.Back", at);
    if (!shade) return nullptr;
    shade->SetSize(size.cx, size.cy);
    shade->SetFilling(TRUE);
    return shade;
}

LRESULT uiDragTool::OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) {
    // Only a press on the mask selects. The ring and the buttons are other senders, so using them
    // leaves the selection alone.
    if (code == UICMD_MOUSE_BUTTON && w == kMouseDown && sender == m_mask) OnBack();
    if (code == UICMD_CHECK_CLICK && sender == m_tvSwitch.Get()) OnBtnSetTV(m_tvSwitch->GetCheck());
    for (const Command& command : m_commands) {
        if (code == UICMD_BUTTON_CLICK && sender == command.button) (this->*command.run)();
    }
    return GUI::OnChildCommand(sender, code, w, l);
}

void uiDragTool::OnBack() {
    std::vector<CBinder*> touched;
    if (m_root) m_root->FindPointInFromRoot(GetCursorPos(), touched);
    // A control in a hidden panel is visible by its own flag, but nobody means it.
    std::erase_if(touched, [](CBinder* binder) {
        for (const GUI* above = binder->GetGui(); above; above = above->GetParent()) {
            if (!above->IsVisible()) return true;
        }
        return false;
    });
    m_candidates.assign(touched.begin(), touched.end());
    // Parents come first, so the last candidate is the innermost control. For a root, a panel and
    // a button the index is 2, the button.
    m_focus = touched.empty() ? 0 : touched.size() - 1;
    SetFocus();
}

// The outermost candidate is the layout's root, which stays where it is.
void uiDragTool::OnBtnNext() {
    if (m_candidates.size() < 2) return;
    // Index 0 is skipped. With three candidates the focus goes from 2 to 1 and then back to 2.
    m_focus = m_focus > 1 ? m_focus - 1 : m_candidates.size() - 1;
    SetFocus();
}

// Drops the selection only. Changes already recorded stay, and the next save writes them.
void uiDragTool::OnBtnReChoose() {
    m_candidates.clear();
    m_focus = 0;
    ShowSelection(FALSE);
}

CBinder* uiDragTool::GetFocusBinder() const {
    CBinder* binder = m_focus < m_candidates.size() ? m_candidates[m_focus].Get() : nullptr;
    // A binder without a Cfg has no key to save under, so it counts as no selection.
    return binder && binder->GetCfg() ? binder : nullptr;
}

void uiDragTool::ShowSelection(BOOL show) {
    m_ring->SetRender(show);
    m_hint->SetRender(show);
}

void uiDragTool::SetFocus() {
    const GUI* control = GetFocusGUI();
    ShowSelection(control != nullptr);
    if (!control) return;

    const SIZE size = control->GetSize();
    RECT onScreen;
    control->GetWorldRectInScale(onScreen);
    m_ring->SetSize(size.cx, size.cy);
    m_ring->SetWorldPos(control->GetWorldPos());
    // The ring has the control's own size, so its scale makes up the difference to the size on
    // screen. A control 200 wide that shows as 100, with a root scale of 2, gives 100 * 2 / 200 =
    // 1. A size of 0 is left out, as it would divide by zero.
    if (size.cx > 0) m_ring->SetScaleX(float(onScreen.Width()) * CLCFG::ms_fRootScaleX / float(size.cx));
    if (size.cy > 0) m_ring->SetScaleY(float(onScreen.Height()) * CLCFG::ms_fRootScaleY / float(size.cy));
    m_hint->Format("%s,sz=%d,%d,ps=%d,%d", control->GetCaption(), size.cx, size.cy, control->GetStartPosX(),
                   control->GetStartPosY());

    std::string weight;
    // A weight recorded in this editor but perhaps not yet saved goes before the one that the
    // layout was built with.
    if (!GetTVAtt(GetFocusBinder(), weight)) weight = std::to_string(GetFocusBinder()->GetCfg()->GetTV());
    m_weight->SetText(weight.c_str());
}

void uiDragTool::OnChildDragging(GUI* child) {
    // World positions are used because the ring and the control have different parents.
    if (child == m_ring && GetFocusGUI()) GetFocusGUI()->SetWorldPos(m_ring->GetWorldPos());
}

void uiDragTool::OnChildDragDrop(GUI* child) {
    // The Offset is recorded once, at the drop, and not for each step of the drag.
    if (child == m_ring) UpdateAttOffet(GetFocusBinder());
}

// A step by key takes the same path as a drag and a drop, so it is recorded in the same way.
void uiDragTool::MoveFocus(LONG dx, LONG dy) {
    m_ring->SetWorldPos(m_ring->GetWorldPosX() + dx, m_ring->GetWorldPosY() + dy);
    OnChildDragging(m_ring);
    OnChildDragDrop(m_ring);
}

// Asks the anchor rule itself where an offset of 0 leads, so that the two cannot disagree.
BOOL uiDragTool::GetAttOffset(CBinder* binder, POINT& offset) {
    if (!binder || !binder->GetCfg()) return FALSE;
    GUI& control = *binder->GetGui();
    const CCfg& node = *binder->GetCfg();
    const POINT dropped = control.GetStartPos();
    // SetReference moves the control to its anchor, so the dropped position is read before and put
    // back after. If the anchor leads to 100,40 and the control was dropped at 112,35, the offset
    // is 12,-5.
    if (!control.SetReference(binder->GetReference(), node.GetHorAlign(), node.GetVerAlign())) return FALSE;
    offset = {dropped.x - control.GetStartPosX(), dropped.y - control.GetStartPosY()};
    control.SetStartPos(dropped);
    return TRUE;
}

void uiDragTool::UpdateAttOffet(CBinder* binder) {
    POINT offset;
    if (GetAttOffset(binder, offset)) Record(binder, "Offset", platform::Format("%d,%d", offset.x, offset.y));
}

// Changes are saved by key, so one for a control that its key does not find would land on another element.
void uiDragTool::Record(const CBinder* binder, const char* attribute, std::string value) {
    if (!binder || !m_root) return;
    // The Cfg is not tested here. Callers must pass null or a binder that has one, as
    // GetFocusBinder and GetAttOffset ensure.
    const std::string& key = binder->GetCfg()->GetKey();
    if (m_root->FindBinder(key) == binder) m_changes[key][attribute] = std::move(value);
}

void uiDragTool::OnBtnSaveTVW() {
    // The text goes through a number and back, so a zero always reaches LayoutFile as "0", the
    // form that removes the attribute from an overlay.
    Record(GetFocusBinder(), "TV", std::to_string(ParseInteger(m_weight->GetText())));
}

BOOL uiDragTool::GetTVAtt(const CBinder* binder, std::string& weight) const {
    const auto changed = binder && binder->GetCfg() ? m_changes.find(binder->GetCfg()->GetKey()) : m_changes.end();
    weight = changed != m_changes.end() && changed->second.contains("TV") ? changed->second.at("TV") : "";
    return !weight.empty();
}

void uiDragTool::OnBtnSetTV(UINT check) {
    uiTVTool::ms_nTVMode = check != 0;
}

void uiDragTool::OnBtnSaveToTV() {
    // The refresh follows even when the save fails, so the TV switch still takes effect on the
    // running screen.
    Tell(SaveXMLToUUI(uiTVTool::kOverlayId));
    RefreshTV();
}

BOOL uiDragTool::RefreshTV() {
    if (!m_root) return FALSE;
    if (!uiTVTool::IsTVMode()) {
        // The navigator is switched off while the root can still return it; the next call sets the
        // root's navigator to null.
        if (uiTVTool* navigator = m_root->GetTVTool()) navigator->EnableTVTool(FALSE);
        m_root->InitTVTool(nullptr);
        return TRUE;
    }
    // The navigator comes first, so that the remote works even when the file cannot be read again.
    if (!m_root->GetTVTool()) {
        m_root->InitTVTool(uiTVTool::CreateOneTVTool(m_root));
        if (uiTVTool* navigator = m_root->GetTVTool()) navigator->BringToTop();
    }
    // Reads the TV overlay back from the file, so that weights just saved reach the controls.
    m_root->UpdateCfgGuis(sm_XMLFile, sm_XMLKey, uiTVTool::kOverlayId);
    if (uiTVTool* navigator = m_root->GetTVTool()) navigator->EnableTVTool(TRUE);
    return TRUE;
}

BOOL uiDragTool::SaveXMLToUUI(const std::string& id) {
    layout::LayoutFile file;
    if (m_changes.empty() || !file.Open(sm_XMLFile)) return FALSE;
    // TVMode stands on the file's root element, so only a save to the TV overlay touches it.
    // m_changes is not cleared by a save, so the same edits can go to another target afterwards.
    if (id == uiTVTool::kOverlayId) file.SetTVMode(uiTVTool::ms_nTVMode);
    file.ChangeOverlay(sm_XMLKey, id, m_changes);
    return file.Save();
}

BOOL uiDragTool::SaveXMLToGUI() {
    layout::LayoutFile file;
    // The chain stops at the first failure. When the file lacks the layout, Save is not reached
    // and the file keeps its text, though Open has already seen to the backup.
    return !m_changes.empty() && file.Open(sm_XMLFile) && file.ChangeLayout(sm_XMLKey, m_changes) && file.Save();
}

void uiDragTool::Tell(BOOL saved) const {
    WriteLog(0, "%s %s", saved ? "Saved" : "Saved nothing to", sm_XMLFile.c_str());
}
