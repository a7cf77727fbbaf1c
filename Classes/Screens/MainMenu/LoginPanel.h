// The motion of the main menu's login panel: its parts slide up from below while the change-user button makes way,
// and its form shakes its head at a login that is incomplete.
#pragma once

#include <optional>
#include <string_view>

#include "Library/GUI/GUI.h"

class uiRoot;

class LoginPanel {
public:
    static constexpr const char* kBackdrop = "KW_GUI_LOGIN_BACK";
    static constexpr const char* kForm = "KW_GUI_EDIT_BACK";
    static constexpr const char* kChangeUser = "KW_BTN_CHANGE_USER";

    // Takes the layout's places as those of the open panel, and closes it at once.
    void Attach(uiRoot& screen);
    void Show(bool show);
    // False when there is no form to shake.
    bool Shake();
    void OnMoveFinished(std::string_view key);

private:
    struct Part {
        const char* key;
        GuiPtr<GUI> control = nullptr;
        POINT home = {};
        std::optional<UINT> move = {};

        void Stop();
        void Slide(LONG belowHome, UINT frames, UINT delay);
        void HideIfAway() const;
    };

    void SlideIn();
    void SlideOut();
    void SwingForm(LONG offset);
    void OnFormMoved();

    GuiPtr<GUI> m_backdrop;
    Part m_form{kForm};
    Part m_logo{"KW_BUFFER_USER_TYPE_LOGO"};
    Part m_typeBar{"KW_GUI_USER_TYPE_BAR"};
    Part m_changeUser{kChangeUser};
    int m_swingsLeft = 0;
};
