/*
 * Builds one layout under a root binder, finds its controls by key, and creates or recycles those
 * that exist only on demand. CreateCfgUI has to succeed first: without a root, the other calls
 * answer FALSE, null or kEventFailed, and only a release still succeeds. The root and the
 * on-demand records belong together, so both go when a layout is released. FindGui may create a
 * control, while GetCfgGui and the events only look.
 */
#include "Library/DRQ/Client/CCfgUI.h"

#include "Engine/System/Log.h"
#include "Library/DRQ/Client/CCfgUIEvent.h"
#include "Library/DRQ/Editor/uiDragTool.h"
#include "Library/DRQ/Layout/uiTVTool.h"
#include "Library/DRQ/Pools/CBinderRecycMng.h"
#include "Library/DRQ/Pools/CCfgRecycMng.h"
#include "Library/GUI/Basics/WriteLog.h"

namespace {

// The flag is shared by all holders, so the banner is written once per process, at the first
// CreateCfgUI.
void WriteBannerOnce() {
    static bool written = false;
    if (std::exchange(written, true)) return;
    WriteLog(0, "==控件库版本====================");
    WriteLog(0, "DRQVersion: %s", "1.04.926.00");
    WriteLog(0, "DRQProVersion: %s", "1.04.1114.01");
    WriteLog(0, "================================");
}

}  // namespace

CCfgUI* CCfgUI::CreateOneCfgUI() {
    return new CCfgUIEx;
}

CCfgUI::CCfgUI() {
    InitGuiCfg();
    InitGuiBinder();
}

// The layout goes first, while the set-up made by the constructor still stands; that is then
// undone in reverse order.
CCfgUI::~CCfgUI() {
    CCfgUI::ReleaseCfgUI();
    DoneGuiBinder();
    DoneGuiCfg();
}

BOOL CCfgUI::CreateCfgUI(const std::string& file, const std::string& key, GUI* parent) {
    WriteBannerOnce();
    // The old layout goes even if the new one then fails, which leaves the holder empty.
    ReleaseCfgUI();
    std::unique_ptr<CBinder> root(CreateGuiBinder("Gui"));
    root->SetCfgUI(this);
    if (!root->CreateCfgGuis(file, key, parent)) {
        // A build that fails halfway may already have recorded on-demand controls, whose parents
        // are deleted with the root.
        m_onDemand.clear();
        return FALSE;
    }
    m_root = root.release();
    return m_root->InitRef();
}

BOOL CCfgUI::UpdateCfgUI(const std::string& file, const std::string& key, const std::string& id) {
    if (!m_root || !m_root->UpdateCfgGuis(file, key, id)) return FALSE;
    // The result of the TV overlay is dropped: the update counts as done once the screen class's
    // overlay is applied.
    if (uiTVTool::IsTVMode()) m_root->UpdateCfgGuis(file, key, uiTVTool::kOverlayId);
    return TRUE;
}

BOOL CCfgUI::ReleaseCfgUI() {
    uiDragTool::Discard();
    if (m_root) {
        // The controls outlive the layout, so every link back to the host and to this holder is
        // cut before the root is let go.
        m_root->InitShell(nullptr);
        m_root->InitGameView(nullptr);
        m_root->SetCfgUI(nullptr);
        m_root->SetChildrenCfgUI();
    }
    m_root = nullptr;
    m_onDemand.clear();
    return TRUE;
}

BOOL CCfgUI::Arrange() {
    return m_root && m_root->Arrange();
}

GUI* CCfgUI::FindGui(const std::string& key) {
    AutoCreateSelf(key);
    return GetCfgGui(key);
}

BOOL CCfgUI::InitShell(IGameShell* shell) {
    return m_root && m_root->InitShell(shell);
}

BOOL CCfgUI::InitGameView(IGameView* view) {
    return m_root && m_root->InitGameView(view);
}

GUI* CCfgUI::GetCfgGui(const std::string& key) {
    if (!m_root) return nullptr;
    GUI* control = m_root->FindGuiFromRoot(key);
    // A control on demand that is not there yet is normal, so it is not logged.
    if (!control && !key.empty() && !m_onDemand.contains(key)) engine::Log("%s%s", kMissingControl, key.c_str());
    return control;
}

int CCfgUI::Invoke(UINT id, const char* data, UINT len) {
    return m_root ? m_root->Invoke(id, data, len) : layout::kEventFailed;
}

// The new control gets no shell, so its own children are not heard; it reports through its parent like any other.
BOOL CCfgUI::AutoCreateSelf(const std::string& key) {
    const auto entry = m_onDemand.find(key);
    if (entry == m_onDemand.end() || entry->second.created) return TRUE;
    CBinder::AutoBinder& record = entry->second;
    // Its parent may be one that exists on demand too, and be asleep in the pool.
    if (!m_root || !record.parent || !record.parent->GetRoot()) return FALSE;
    // The flag stays FALSE when creation fails, so the next FindGui tries again.
    record.created =
        record.parent->CreateChild(*record.node, record.previous ? record.previous->GetGui() : nullptr) != nullptr;
    return record.created;
}

BOOL CCfgUI::AutoReleaseSelf(const std::string& key) {
    const auto entry = m_onDemand.find(key);
    // The flag is cleared before the lookup, so a later FindGui creates the control anew even if
    // no binder is found now.
    if (entry == m_onDemand.end() || !std::exchange(entry->second.created, FALSE)) return TRUE;
    CBinder* parent = entry->second.parent;
    CBinder* binder = parent ? parent->FindBinder(key) : nullptr;
    if (!binder || binder == parent) return TRUE;
    binder->GetParent()->RecycleChild(*binder);
    parent->GetGui()->ReleaseUnusedTexture();
    return TRUE;
}
