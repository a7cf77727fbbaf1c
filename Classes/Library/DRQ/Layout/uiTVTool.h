// Moves a focus ring over a layout with a remote control's arrows, and turns OK into a touch.
//
// A control takes part by its TV weight, whose decimal digits are: thousands the layer (a higher one covers the lower),
// hundreds the row, the rest the rank within the row (the highest is the default focus).
#pragma once

#include <functional>
#include <vector>

#include "Engine/Input/InputEvent.h"
#include "Library/DRQ/Layout/CBinder.h"

// Sent to a control itself. The second parameter is one of the two below.
inline constexpr UINT UICMD_TV_FOCUS = 1023;
inline constexpr LPARAM kTVFocusGained = 0;
inline constexpr LPARAM kTVFocusLost = 1;

// What a control with arrow keys of its own asks for when it hands them back.
inline constexpr LONG kTVStay = 0;
inline constexpr LONG kTVMoveUp = 3;
inline constexpr LONG kTVMoveDown = 4;

class uiTVTool : public GUI {
public:
    using Controls = std::vector<GUI*>;

    static constexpr const char* kOverlayId = "TV";
    // Set by every layout file that is loaded.
    static inline LONG ms_nTVMode = 0;
    static bool IsTVMode() { return ms_nTVMode == 1; }

    // A child of the root's control; null on a failure.
    static uiTVTool* CreateOneTVTool(CBinder* root);

    // Calls what `target` has for a key of the remote control.
    static void DispatchKey(UINT key, auto& target) {
        switch (key) {
            case engine::key::kUp: return target.OnKeyUp();
            case engine::key::kDown: return target.OnKeyDown();
            case engine::key::kLeft: return target.OnKeyLeft();
            case engine::key::kRight: return target.OnKeyRight();
            case engine::key::kOk:
            case engine::key::kEnter: return target.OnKeyOK();
            default: return;
        }
    }

    // A whole touch on the middle of a control. Each step reads `target` again, since a handler may have changed it.
    static void PlayTap(const GuiPtr<GUI>& target);

    void SetRoot(CBinder* root) { m_root = root; }
    CBinder* GetRoot() const { return m_root; }

    void AppendTVGui(GUI* control, LONG weight);
    void RemoveTVGui(GUI* control);
    LONG GetTVWeight(const GUI* control) const;

    // The key focus is where the user is. The ring is usually there too, but a control may put it on one of its parts.
    void SetKeyFocusGui(GUI* control);
    GUI* GetKeyFocusGui() const { return m_keyFocus; }
    void SetCircleFocusGui(GUI* control);
    GUI* GetCircleFocusGui() const { return m_ringFocus; }
    void ArrangeCircleFocus();
    void AutoChooseFocus();

    void EnableTVKey(BOOL enable, LONG action);
    void EnableTVTool(BOOL enable);

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float dt) override;
    void OnKeyDown(UINT key, UINT flags) override;
    void OnKeyLeft() { MoveFocus(FindLeftGui()); }
    void OnKeyRight() { MoveFocus(FindRightGui()); }
    void OnKeyUp() { MoveFocusOrRenew(FindUpGui()); }
    void OnKeyDown() { MoveFocusOrRenew(FindDownGui()); }
    void OnKeyOK() { PlayTap(m_ringFocus); }
    using GUI::OnKeyUp;

    // Shown, below parents that are all shown and take touches.
    BOOL IsVisibleGUI(const GUI* control) const;
    BOOL IsCaptureGUI(const GUI* control) const { return IsVisibleGUI(control) && control->IsCapture(); }
    BOOL IsVisibleChanged(const GUI* control) const;

private:
    enum class Direction { Left, Right, Up, Down };

    struct Entry {
        GuiPtr<GUI> control;
        LONG weight = 0;
        bool wasVisible = false;
    };

    // The controls that can take the focus now and whose weight is accepted, in the order they were registered.
    Controls Eligible(const std::function<bool(LONG weight)>& accepts) const;
    GUI* Lightest(const Controls& controls) const;
    GUI* Heaviest(const Controls& controls) const;

    Controls FindFaceLayerGuis() const;
    GUI* FindFaceLayerFocus() const { return FindFocus(FindFaceLayerGuis()); }
    GUI* FindFocus(const Controls& controls) const;
    Controls FindMaxTVGuis(const Controls& controls) const;
    Controls FindSameRowGuis(const GUI* control) const;
    Controls FindUpRowGuis(const GUI* control) const;
    Controls FindDownRowGuis(const GUI* control) const;
    Controls FindMinRowGuis() const { return FindSameRowGuis(Lightest(FindFaceLayerGuis())); }
    Controls FindMaxRowGuis() const { return FindSameRowGuis(Heaviest(FindFaceLayerGuis())); }

    GUI* FindNearGui(Direction direction, const Controls& controls, bool wrap) const;
    GUI* FindLeftNearGui(const Controls& row, bool wrap) const { return FindNearGui(Direction::Left, row, wrap); }
    GUI* FindRightNearGui(const Controls& row, bool wrap) const { return FindNearGui(Direction::Right, row, wrap); }
    GUI* FindUpNearGui(const Controls& row, bool wrap) const { return FindNearGui(Direction::Up, row, wrap); }
    GUI* FindDownNearGui(const Controls& row, bool wrap) const { return FindNearGui(Direction::Down, row, wrap); }
    GUI* FindLeftGui() const { return FindLeftNearGui(FindSameRowGuis(m_keyFocus), true); }
    GUI* FindRightGui() const { return FindRightNearGui(FindSameRowGuis(m_keyFocus), true); }
    GUI* FindUpGui() const;
    GUI* FindDownGui() const;

    void Focus(GUI* control);
    void MoveFocus(GUI* control);
    void MoveFocusOrRenew(GUI* control) { MoveFocus(control ? control : m_keyFocus.Get()); }
    const Entry* Find(const GUI* control) const;

    BinderPtr m_root;
    GuiPtr<GUI> m_ring;
    std::vector<Entry> m_entries;
    GuiPtr<GUI> m_keyFocus;
    GuiPtr<GUI> m_ringFocus;
    BOOL m_enabled = TRUE;
};
