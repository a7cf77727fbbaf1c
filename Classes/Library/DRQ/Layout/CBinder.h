// Ties a layout node to its live control. A control that a layout made is one object that is both (see KindBinder), so
// a binder lives and dies with its control. Binders form a tree beside that of the controls; it builds and places them,
// finds them by key and reports their commands to the host.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Library/DRQ/Layout/CCfg.h"
#include "Library/GUI/Controls/Lists/LayoutTemplate.h"

class CBinder;
class CCfgUI;
class IGameShell;
class IGameView;
class uiTVTool;

// Reads null once the binder's control has died.
class BinderPtr : public GuiPtr<CBinder> {
public:
    BinderPtr(CBinder* binder = nullptr);
};

class CBinder : public ILayoutTemplate {
public:
    // A control marked AutoRelease, which exists only while the host wants it.
    struct AutoBinder {
        CCfg* node = nullptr;
        BinderPtr parent;
        BinderPtr previous;
        BOOL created = FALSE;
    };

    // What a root binder was built from.
    struct Source {
        std::string file;
        std::string key;
        std::string screenClass;
    };

    CBinder();
    virtual ~CBinder();
    CBinder(const CBinder&) = delete;
    CBinder& operator=(const CBinder&) = delete;

    virtual GUI* GetGui() = 0;
    // Creates the control under `parent`, just before `before` or else last, gives it the attributes and places it.
    virtual BOOL CreateSelf(CCfg* node, GUI* parent, GUI* before) = 0;
    // All controls below this one exist.
    virtual BOOL OnSelfCreated() { return TRUE; }
    virtual BOOL OnWillReleaseBinder() { return TRUE; }

    // Changes an attribute of the node, and then of the control.
    virtual BOOL UpdateSelf(const std::string& name, const std::string& value, BOOL arrange);
    virtual BOOL UpdateAttribute(const std::string& name, BOOL arrange);
    virtual BOOL OnUpdateAttribute(const std::string& name, BOOL arrange);
    virtual BOOL CreateChildren();

    // Places the control, its children and the controls that refer to it. The Ex forms ignore UnfixPos.
    virtual BOOL Arrange();
    virtual BOOL ArrangeEx();
    virtual BOOL ArrangeRef();
    virtual BOOL ArrangeBinder();
    virtual BOOL ArrangeBinderEx();
    virtual BOOL ArrangeChildren();
    virtual BOOL ArrangeRefBinders();
    virtual BOOL SyncWndSize() { return TRUE; }
    virtual BOOL PlayAni();
    virtual BOOL SetStartPos();
    virtual BOOL SetEndPos();

    // Depth first, this binder included. The empty key finds nothing.
    virtual GUI* FindGui(const std::string& key);
    virtual GUI* FindGuiFromRoot(const std::string& key);
    virtual CBinder* FindBinder(const std::string& key);
    virtual CBinder* FindBinderFromRoot(const std::string& key);
    // The visible controls at a point of the window, parents first.
    virtual void FindPointIn(POINT point, std::vector<CBinder*>& found);
    virtual void FindPointInFromRoot(POINT point, std::vector<CBinder*>& found);

    // Reports to the host.
    virtual LRESULT OnChildCommand(GUI* sender, UINT cmd, WPARAM wparam, LPARAM lparam);
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    virtual BOOL OnUpdate(float) { return TRUE; }
    virtual LRESULT OnWindowProcess(UINT msg, WPARAM wparam, LPARAM lparam, BOOL& handled);
    virtual LRESULT OnSize(LONG cx, LONG cy);

    TemplatePlacement GetTemplatePlacement() const override;

    // For the root binder: building the tree under the host's control, overlaying it, and the host's events.
    BOOL CreateCfgGuis(const std::string& file, const std::string& key, GUI* parent);
    BOOL UpdateCfgGuis(const std::string& file, const std::string& key, const std::string& id);
    int Invoke(UINT id, const char* data, UINT len);
    const Source& GetSource() const { return m_source; }

    // Creates the control of a child node, with all below it. Null, and logged, on a failure.
    CBinder* CreateChild(CCfg& node, GUI* before);
    // Gives the binders below this one back to the pool.
    BOOL ReleaseChildren();
    // Only forgets the child.
    BOOL ReleaseChild(CBinder* child);
    // Forgets the child, and gives it back to the pool with all below it.
    void RecycleChild(CBinder& child);

    // Tells each reference which controls must follow it. Once, when the whole tree exists.
    BOOL InitRef();
    BOOL InitChildrenRef();
    void AppendRefChild(CBinder* dependent) { m_dependents.emplace_back(dependent); }
    // The control that the node's Ref names, or else the parent.
    GUI* GetReference();

    CBinder* GetRoot() const { return m_root; }
    void SetRoot(CBinder* root) { m_root = root; }
    CBinder* GetParent() const { return m_parent; }
    void SetParent(CBinder* parent) { m_parent = parent; }
    CCfg* GetCfg() const { return m_node; }
    void SetCfg(CCfg* node) { m_node = node; }
    IGameShell* GetShell() const { return m_shell; }
    void SetShell(IGameShell* shell) { m_shell = shell; }
    IGameView* GetGameView() const { return m_gameView; }
    void SetGameView(IGameView* view) { m_gameView = view; }
    CCfgUI* GetCfgUI() const { return m_holder; }
    void SetCfgUI(CCfgUI* holder) { m_holder = holder; }
    uiTVTool* GetTVTool() const;
    void SetTVTool(GUI* tool) { m_tvTool = tool; }
    const std::vector<BinderPtr>& GetChildBinders() const { return m_children; }
    std::string GetType() const { return m_node ? m_node->GetType() : std::string(); }
    BOOL Check() const { return m_node && m_root && m_parent && m_shell; }
    void Reset() {}

    // Each Init sets a link here and in the whole subtree; each SetChildren copies this binder's down.
    BOOL InitShell(IGameShell* shell);
    BOOL InitGameView(IGameView* view);
    BOOL InitTVTool(GUI* tool);
    BOOL SetChildrenShell() { return CopyDown(&CBinder::m_shell); }
    BOOL SetChildrenGameView() { return CopyDown(&CBinder::m_gameView); }
    BOOL SetChildrenTVTool();
    BOOL SetChildrenCfgUI() { return CopyDown(&CBinder::m_holder); }

    // To the remote control's navigator, if the layout has one.
    void SetTVCircleFocus(GUI* control);
    void SetTVKeyFocus(GUI* control);
    void EnableTVToolKey(BOOL enable, LONG action);

    static void WriteBinderLog(const char* text);
    static std::string GetCfgInfo(const CCfg* node) { return CCfg::GetCfgInfo(node); }
    std::string GetSelfInfo() const { return GetCfgInfo(m_node); }
    std::string GetParentInfo() const { return m_node ? m_node->GetParentInfo() : std::string(); }
    void CfgNullLog() const;
    void ParentNullLog() const;
    void GuiNullLog() const;
    void CreateFailedLog() const;
    void AppendFailedLog() const;

protected:
    // The steps of CreateSelf, and the hooks in which the kinds differ.
    BOOL CreateInSteps(CCfg* node, GUI* parent, GUI* before);
    // From the node's Res, or plain when it has none.
    virtual BOOL MakeControl(GUI* parent);
    virtual void ApplyAttributes(const layout::Changed&) {}
    virtual void ArrangeCreated() { Arrange(); }

    // A part of a composite control, found below it. One of another class is as good as missing.
    template <class Part = GUI>
    Part* FindPart(const std::string& key) {
        return dynamic_cast<Part*>(FindGui(key));
    }

private:
    class NodeLease;

    template <class Link>
    BOOL CopyDown(Link CBinder::* link) {
        for (CBinder* child : m_children) {
            if (!child) continue;
            child->*link = this->*link;
            child->CopyDown(link);
        }
        return TRUE;
    }

    template <class Record>
    int Invoke(Record& record);
    int OnEventGetCfgGui() { return -1; }
    int OnEventUpdateCfgGui() { return -1; }
    int OnEventArrange(const char* data, UINT len);
    int OnEventArrangeEx(const char* data, UINT len);
    int OnEventSetTVKeyFocus(const char* data, UINT len);
    int ArrangeByKey(const std::string& key, BOOL (CBinder::*arrange)());

    void ApplyCommonAttributes();
    void UpdateTVWeight();
    BOOL ArrangeWith(BOOL (CBinder::*place)());
    void ApplyOverlay(const CCfg::Overlay& overlay, GUI& host, bool isTvOverlay);
    BOOL FitRootToHost();
    void CoverHost(const GUI& host);
    const std::string& RefKey() const { return m_node->GetLpCfg()->ref; }

    BinderPtr m_root;
    BinderPtr m_parent;
    IGameShell* m_shell = nullptr;
    IGameView* m_gameView = nullptr;
    CCfgUI* m_holder = nullptr;
    CCfg* m_node = nullptr;
    std::vector<BinderPtr> m_children;
    std::vector<BinderPtr> m_dependents;
    GuiPtr<GUI> m_tvTool;
    bool m_arranging = false;

    // Of the root alone.
    std::unique_ptr<NodeLease> m_lease;
    Source m_source;
    // From its first overlay on.
    std::optional<engine::Vec2> m_rootScale;
};
