// Two forms on one screen. From the main menu it registers a new account, in the game's own form or on a web page.
// From a login it fills up an account that still lacks its name and sex.
#pragma once

#include <optional>

#include "Library/GUI/Text/uiEditCtrl.h"
#include "Screens/Base/LobbyRegistration.h"
#include "Screens/Base/SceneCommon.h"
#include "Screens/Base/uiRoot.h"

class uiRegister : public ScreenRoot<SCENE_REGISTER>, public IFillUp, public IRegister, public MsgBoxListern {
public:
    static inline unsigned ms_nFromScene = 0;

    ~uiRegister() override;

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float dt) override;

    int OnRespFillUp(int code, const std::string& message) override;
    int OnRespCheckName(int code, const std::string&) override;
    int OnRespRegister(int code, const std::string& message) override;
    void OnMessageBoxNotify(int box, int button) override;

    void ShowRegister(BOOL show);
    void ShowFillup(BOOL show);
    // Moves the form up, clear of the keyboard, or back.
    void MoveBack(BOOL up);
    // True, with the reason, when the typed name is refused.
    bool CheckNameError(std::string& message);
    void Register();
    void UserFillUp();

private:
    // The values of the registerMode setting that this screen serves.
    enum RegisterMode { kOwnForm = 0, kWebPage = 1 };

    bool IsRegistering() const { return m_fromScene == SCENE_MAINMENU; }
    bool IsFillingUp() const { return m_fromScene == SCENE_LOGINING; }
    bool ShowsWebPage() const { return IsRegistering() && m_registerMode == kWebPage; }

    void OpenRegistration();
    void OpenWebPage(const std::string& url);
    void OpenForm(const char* panel, const char* nameEdit, const char* nameHint);
    void ShowForm(const char* panel, const char* otherPanel, bool show);

    void OnControlCommand(const ControlCommand& command) override;
    void OnClick(std::string_view key);
    void Leave();

    void FollowNameFocus();
    void CheckName();
    void ShowNameMark(bool accepted);
    void LowerFormWithoutFocus();
    bool AcceptName();
    std::optional<int> ChosenSex(const char* manButton, const char* womanButton);

    const unsigned m_fromScene = ms_nFromScene;
    int m_registerMode = kOwnForm;
    GuiPtr<uiEditCtrl> m_raisedEdit;
    GuiPtr<uiEditCtrl> m_name;
    GuiPtr<uiEditCtrl> m_password;
    GuiPtr<uiEditCtrl> m_repeatedPassword;
    GuiPtr<GUI> m_nameHint;
    GuiPtr<GUI> m_nameMark;
    GuiPtr<GUI> m_form;
    POINT m_formHome;
    LobbyRegistration<&ILobby::GetFillUp, &ILobby::SetFillUp> m_fillUpRegistration;
    LobbyRegistration<&ILobby::GetRegister, &ILobby::SetRegister> m_registerRegistration;
};

class SceneRegister : public ScreenScene<SceneRegister, uiRegister> {
public:
    static void setFromScene(unsigned fromScene) { uiRegister::ms_nFromScene = fromScene; }
};
