// The first screen: the ways to the offline game, help and settings, the announcement, and the login that leads online.
#pragma once

#include <map>
#include <vector>

#include "Library/GUI/Text/uiEditCtrl.h"
#include "Screens/Account/StoredLogins.h"
#include "Screens/Base/LobbyRegistration.h"
#include "Screens/Base/SceneCommon.h"
#include "Screens/Base/uiRoot.h"
#include "Screens/MainMenu/AnnouncementPopup.h"
#include "Screens/MainMenu/LoginPanel.h"

class uiListBox;

// A `type` is an ILobby::USERTYPE, or -1 for none.
class uiMainMenu : public ScreenRoot<SCENE_MAINMENU>, public IAnnounce {
public:
    using LocalUserInfo = logins::Login;

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float dt) override;
    int OnRespAnnounce(bool changed, const std::string& text) override;

    void LoadDataUser();
    // Chooses the platform of the last login.
    void LoadCurUser();
    void LoadListName(int type);
    void OnBtnUserType(int type);
    // Fills in the name, and its password if one is saved.
    void AutoLoad(int type, const std::string& name);
    // The index among the type's saved logins, or -1.
    int FindUserInfo(int type, const std::string& name) const;
    // With what the two edits hold.
    void Login();

    void ShowLoginPanel(bool show) { m_loginPanel.Show(show); }
    void ShowListUser(bool show);
    void ShowAnnoucement(bool show) { show ? m_announcement.Open() : m_announcement.Close(); }
    void ParseAnnoucement(const std::string& text);

private:
    static constexpr const char* kNameEdit = "KW_EDIT_USERNAME";
    static constexpr const char* kPasswordEdit = "KW_EDIT_PASSWORD";
    // It shows while passwords are remembered, and its twin while they are not.
    static constexpr const char* kRememberingButton = "KW_BTN_SAVE_KEY";
    static constexpr const char* kForgettingButton = "KW_BTN_UNSAVE_KEY";

    void ShowVersion();
    void StartMusicOnce();
    void CloseKeyboardWithoutFocus();
    void ShowPendingAnnouncement();
    void CloseAnnouncement();

    void OnControlCommand(const ControlCommand& command) override;
    void OnPress(std::string_view key);
    void OnMenuClick(const ControlCommand& command);
    void OnLoginPanelClick(std::string_view key);

    void OpenAccounts();
    uiListBox* NameList();
    void RefillNameList();
    void OnPlatformChosen(std::string_view radioButton);
    void OnNameChosen(int row);
    void RememberPasswords(bool remember);
    void ChangeUser();
    void CloseLoginPanel();
    void GoOnline();
    void LoginAsGuest(const std::string& name);
    void OpenRegistration();

    std::map<int, std::vector<LocalUserInfo>> m_savedLogins;
    int m_userType = -1;
    GuiPtr<uiEditCtrl> m_name;
    GuiPtr<uiEditCtrl> m_password;
    GuiPtr<uiEditCtrl> m_editWithKeyboard;
    LoginPanel m_loginPanel;

    AnnouncementPopup m_announcement;
    std::string m_pendingAnnouncement;
    bool m_announcementIsNew = false;

    LobbyRegistration<&ILobby::GetAnnounce, &ILobby::SetAnnounce> m_registration;
};

class SceneMainMenu : public ScreenScene<SceneMainMenu, uiMainMenu> {};
