// The layout editor. It lies over a running screen: touch a control to select it, drag it or give it a TV weight, and
// save that into the layout, into the overlay of this screen class, or into the TV overlay.
#pragma once

#include <optional>
#include <vector>

#include "Library/DRQ/Editor/LayoutFile.h"
#include "Library/DRQ/Layout/CBinder.h"
#include "Library/GUI/Controls/Buttons/uiPushButton.h"
#include "Library/GUI/Text/uiBMText.h"
#include "Library/GUI/Text/uiEditCtrl.h"

class uiDragTool : public GUI {
public:
    // A layout that has a button with this key can be edited.
    static constexpr const char* kOpenButton = "KW_BTN_EDIT_MODE";

    // Shows the process's one editor over that layout.
    static void Open(CBinder* root);
    static void Discard();

    // The layout that the editor is bound to. Another may have been built since.
    static inline std::string sm_XMLFile, sm_XMLKey, sm_XMLID;

    void SetRoot(CBinder* root) { m_root = root; }
    CBinder* GetRoot() const { return m_root; }

    BOOL OnCreate(LONG w, LONG h) override;
    LRESULT OnChildCommand(GUI* sender, UINT code, WPARAM w, LPARAM l) override;
    void OnChildDragging(GUI* child) override;
    void OnChildDragDrop(GUI* child) override;
    // It holds the key focus only to keep the keys from the screen below.
    void OnKeyDown(UINT, UINT) override {}

    void OnBack();
    // Steps outward through the controls under the last touch.
    void OnBtnNext();
    void OnBtnReChoose();
    void OnBtnClose();
    void OnBtnSaveTVW();
    void OnBtnSetTV(UINT check);
    void OnBtnSaveToUUI() { Tell(SaveXMLToUUI(sm_XMLID)); }
    void OnBtnSaveToGUI() { Tell(SaveXMLToGUI()); }
    void OnBtnSaveToTV();

    CBinder* GetFocusBinder() const;
    GUI* GetFocusGUI() const { return GetFocusBinder() ? GetFocusBinder()->GetGui() : nullptr; }
    void MoveFocus(LONG dx, LONG dy);
    void OnKeyLeft() { MoveFocus(-1, 0); }
    void OnKeyRight() { MoveFocus(1, 0); }
    void OnKeyUp() { MoveFocus(0, -1); }
    void OnKeyDown() { MoveFocus(0, 1); }
    using GUI::OnKeyUp;

    // FALSE, with the file as it was, when nothing has changed or anything fails.
    BOOL SaveXMLToUUI(const std::string& id);
    BOOL SaveXMLToGUI();

    // The Offset that would put the control where it now stands.
    static BOOL GetAttOffset(CBinder* binder, POINT& offset);
    BOOL GetTVAtt(const CBinder* binder, std::string& weight) const;

private:
    struct Command {
        GuiPtr<GUI> button;
        void (uiDragTool::*run)();
    };

    bool MakeCanvas();
    bool MakeToolbar();
    bool MakeTvFields();
    template <class Part>
    Part* AddPicture(const char* caption, const char* animation, POINT at = {});
    template <class Part>
    Part* AddText(const char* caption, const char* text, POINT at);
    GUI* AddButton(const char* caption, const char* animation, void (uiDragTool::*run)(), POINT at = {});
    GUI* AddShade(POINT at, SIZE size);

    void SetFocus();
    void ShowSelection(BOOL show);
    void UpdateAttOffet(CBinder* binder);
    void Record(const CBinder* binder, const char* attribute, std::string value);
    BOOL RefreshTV();
    void Tell(BOOL saved) const;
    void TakeKeyFocus();
    void GiveKeyFocusBack();

    BinderPtr m_root;
    // Under the last touch, parents first.
    std::vector<BinderPtr> m_candidates;
    std::size_t m_focus = 0;
    layout::Changes m_changes;

    GuiPtr<GUI> m_mask;
    GuiPtr<GUI> m_ring;
    GuiPtr<uiBMText> m_hint;
    GuiPtr<uiPushButton> m_tvSwitch;
    GuiPtr<uiEditCtrl> m_weight;
    std::vector<Command> m_commands;
    // The control that held the screen's keys before the editor took them.
    GuiPtr<GUI> m_keyFocusBefore;
};

inline GuiPtr<uiDragTool> g_lpDragTool;
