/*
 * Builds the main menu and turns the commands of its controls into actions. OnCreate attaches the
 * login panel and the announcement popup, opens the accounts and only then registers with the
 * lobby. An announcement that arrives is merely stored, and OnUpdate takes it up in a frame when
 * the popup is at rest. Commands enter through OnControlCommand, which sorts them by code first
 * and then by the key of the control.
 */
#include "Screens/MainMenu/SceneMainMenu.h"

#include "Library/DRQ/Panels/uiAnnouncePanel.h"
#include "Library/GUI/Basics/WriteLog.h"
#include "Lobby/Web/HttpInvoke.h"
#include "Screens/Account/StoredValues.h"
#include "Screens/Base/Counters.h"
#include "Screens/MainMenu/Announcement.h"

namespace {

constexpr const char* kAnnouncementBack = "KW_GUI_ANNOUNCE_BACK";
constexpr const char* kAnnouncementButton = "KW_BTN_ANNOUNCE";
constexpr int kDefaultMusicPercent = 33;

}  // namespace

BOOL uiMainMenu::OnCreate(LONG w, LONG h) {
    if (!uiRoot::OnCreate(w, h)) return FALSE;
    HttpInvoke::ObtainGameInfo();
    HttpInvoke::ObtainAnnouncement();
    CreateLobby();

    m_loginPanel.Attach(*this);
    m_announcement.Attach(GetCfgGui(kAnnouncementBack), GetCfgGui(kAnnouncementButton));
    ShowVersion();
    OpenAccounts();
    ShowCurrentUser();
    StartMusicOnce();
    // Comes last, so that the popup is attached and the edits are looked up before the lobby can
    // tell this screen anything.
    m_registration.Register(this);
    return TRUE;
}

void uiMainMenu::ShowVersion() {
    std::string version;
    SysFunc::GetBundleVersion(version);
    ShowText("KW_TEXT_BUNDLE", platform::Format("版本号:%s", version.c_str()));
}

// The music plays on through every screen.
void uiMainMenu::StartMusicOnce() {
    static bool started = false;
    // The exchange sets the flag and gives its old value, so the first call alone gets through,
    // even when the menu is created again later.
    if (std::exchange(started, true)) return;
    const bool savesPower = stored::Number("KW_DATA_LESS_ELEC").value_or(0) != 0;
    // Power saving wins over a stored volume: with 80 stored and saving on, the percent is 0. With
    // neither stored it is 33, a volume of 0.33.
    const int percent = savesPower ? 0 : stored::Number("KW_DATA_MUSIC").value_or(kDefaultMusicPercent);
    PlayBackGroundMusic("MainMenu.LiangZhu", TRUE);
    SetBackgroundMusicVolume(static_cast<float>(percent) / 100);
}

BOOL uiMainMenu::OnUpdate(float dt) {
    CloseKeyboardWithoutFocus();
    ShowPendingAnnouncement();
    return uiRoot::OnUpdate(dt);
}

void uiMainMenu::CloseKeyboardWithoutFocus() {
    // Both edits must have lost the focus, so going from the name to the password keeps the
    // keyboard up.
    if (!m_editWithKeyboard || !m_name || !m_password || m_name->IsFocus() || m_password->IsFocus()) return;
    m_editWithKeyboard->DetachWithIME();
    m_editWithKeyboard = nullptr;
}

int uiMainMenu::OnRespAnnounce(bool changed, const std::string& text) {
    // A text still waiting is replaced, together with its flag, so of two answers between frames
    // the later one counts.
    m_pendingAnnouncement = text;
    m_announcementIsNew = changed;
    return 1;
}

void uiMainMenu::ShowPendingAnnouncement() {
    // While the popup moves the text stays pending, and a later frame tries again. An empty text
    // counts as none.
    if (m_pendingAnnouncement.empty() || m_announcement.IsMoving()) return;
    // Emptied as it is taken, or every frame would list the same text again. An unchanged
    // announcement is listed too, but does not open the popup.
    ParseAnnoucement(std::exchange(m_pendingAnnouncement, {}));
    if (m_announcementIsNew) ShowAnnoucement(true);
}

void uiMainMenu::ParseAnnoucement(const std::string& text) {
    WriteLog(0, "公告:%s", text.c_str());
    auto* list = Find<uiAnnouncePanel>("KW_ANNOUNCE_PANEL");
    if (!list || !GetCfgGui(kAnnouncementBack)) return;
    for (const MainAnInfo& entry : SplitAnnouncement(text)) {
        list->InsertAnnounce(entry.head.c_str(), entry.info.c_str(), entry.end.c_str());
    }
}

void uiMainMenu::CloseAnnouncement() {
    ShowAnnoucement(false);
    counters::Count(counters::kAnnouncementClosed);
}

void uiMainMenu::OnControlCommand(const ControlCommand& command) {
    const bool fromEdit = command.key == kNameEdit || command.key == kPasswordEdit;
    switch (command.code) {
        case UICMD_MOUSE_BUTTON:
            if (command.w == kMouseDown) OnPress(command.key);
            break;
        case UICMD_BUTTON_CLICK:
            // Both handlers see each click. Their keys have none in common, so at most one of them
            // acts.
            OnMenuClick(command);
            OnLoginPanelClick(command.key);
            break;
        case UICMD_RADIO_CLICK: OnPlatformChosen(command.key); break;
        case UICMD_LIST_SELECT: OnNameChosen(static_cast<int>(command.w)); break;
        case UICMD_LIST_DELETE: logins::ForgetListName(m_userType, static_cast<int>(command.w)); break;
        case UICMD_MOVE_FINISHED: m_loginPanel.OnMoveFinished(command.key); break;
        case UICMD_SCALE_FINISHED:
            if (command.key == kAnnouncementBack) m_announcement.OnScaleFinished();
            break;
        case UICMD_EDIT_ATTACH_IME:
            if (fromEdit) m_editWithKeyboard = command.key == kNameEdit ? m_name : m_password;
            break;
        case UICMD_EDIT_KEYBOARD_WILL_HIDE:
            if (fromEdit) m_editWithKeyboard = nullptr;
            break;
    }
}

// A touch beside something that is open closes it.
void uiMainMenu::OnPress(std::string_view key) {
    // A press on the backdrop closes the whole panel, one on the form just the list of names.
    if (key == LoginPanel::kBackdrop) CloseLoginPanel();
    if (key == LoginPanel::kForm) ShowListUser(false);
    // IsOpen is asked because CloseAnnouncement also counts a closing, and presses on the bare
    // menu must not add to that.
    if (key == "KW_MAIN_MENU_BACK" && m_announcement.IsOpen()) CloseAnnouncement();
}

void uiMainMenu::OnMenuClick(const ControlCommand& command) {
    const std::string_view key = command.key;
    if (key == "KW_BTN_CONSOLE") {
        GoTo(SCENE_GAME_CONSOLE);
    } else if (key == "KW_BTN_ONLINE") {
        GoOnline();
    } else if (key == LoginPanel::kChangeUser) {
        ChangeUser();
    } else if (key == "KW_BTN_SET") {
        GoTo(SCENE_SET);
        counters::Count(counters::kSettingsOpened);
    } else if (key == "KW_BTN_HELP") {
        GoTo(SCENE_HELP);
        counters::Count(counters::kHelpOpened);
    } else if (key == kAnnouncementButton) {
        ShowAnnoucement(true);
        counters::Count(counters::kAnnouncementOpened);
    } else if (key == "KW_BTN_ANNOUNCE_CLOSE" && command.w == TRUE) {
        CloseAnnouncement();
    }
}
