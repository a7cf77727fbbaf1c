// The main menu's accounts: the choice of platform, the remembered names and passwords, and the ways to log in.
#include <algorithm>

#include "Library/GUI/Controls/Buttons/uiPushButton.h"
#include "Library/GUI/Controls/Lists/uiListBox.h"
#include "Lobby/Boxes.h"
#include "Platform/Bridge/WebInvoke.h"
#include "Platform/LobbyData.h"
#include "Platform/ServiceSettings.h"
#include "Platform/SysFunc.h"
#include "Screens/Account/CurrentUser.h"
#include "Screens/Base/Counters.h"
#include "Screens/MainMenu/SceneMainMenu.h"

namespace {

constexpr const char* kRuskRegisterButton = "KW_BTN_REG_RUSK";
constexpr const char* kVorinRegisterButton = "KW_BTN_REG_VORIN";
constexpr const char* kOpenListButton = "KW_BTN_USER_LIST";
constexpr const char* kCloseListButton = "KW_BTN_USER_NO_LIST";
// The mode from GetRegisterURL that sends the user to the web page; any other mode leads to the
// register screen.
constexpr int kRegisterInBrowser = 2;

// Ties a login type to its controls in the layout. The handlers go from a type or a radio button
// to the rest of its row, so a new platform needs a row here. A null registerButton means that it
// has no button of its own to show.
struct AccountPlatform {
    int type;
    std::string_view radioButton;
    const char* logo;
    const char* namePrompt;
    const char* registerButton = nullptr;
};

// Of several that the layout checks, the first counts.
constexpr AccountPlatform kPlatforms[] = {
    {ILobby::USERTYPE_KELP, "KW_BTN_KELP", "KW_GUI_KELP_LOGO", "请输入Kelp通行证"},
    {ILobby::USERTYPE_FERN, "KW_BTN_GAME_FERN", "KW_GUI_GAME_FERN_LOGO", "请输入Tarlo用户名"},
    {ILobby::USERTYPE_MOSS, "KW_BTN_GAME_MOSS", "KW_GUI_GAME_MOSS_LOGO", "请输入Moss用户名"},
    {ILobby::USERTYPE_TARLO, "KW_BTN_TARLO", "KW_GUI_TARLO_LOGO", "请输入用户名"},
    {ILobby::USERTYPE_RUSK, "KW_BTN_RUSK", "KW_GUI_RUSK_LOGO", "请输入Rusk用户名", kRuskRegisterButton},
    {ILobby::USERTYPE_VORIN, "KW_BTN_VORIN", "KW_GUI_VORIN_LOGO", "请输入Vorin用户名", kVorinRegisterButton},
};

// `field` is a pointer to the member to search by, such as &AccountPlatform::type, so one function
// serves both types and button keys. Null means that no row matches, as for -1 or the anonymous
// type.
const AccountPlatform* FindPlatform(const auto& value, auto field) {
    const auto* found = std::ranges::find(kPlatforms, value, field);
    return found == std::end(kPlatforms) ? nullptr : found;
}

struct LastUser {
    int type;
    std::string name;
};

// A type and a name count only together: with either one missing, the device remembers nobody.
std::optional<LastUser> FindLastUser() {
    const auto type = currentuser::Type();
    const auto name = currentuser::Name();
    if (!type || !name) return std::nullopt;
    return LastUser{*type, *name};
}

bool IsEmpty(const uiEditCtrl* edit) {
    return platform::TextOf(edit->GetText()).empty();
}

void OpenPage(const std::string& url, const std::string& host, const char* path) {
    WebInvoke::openURL(platform::PageUrl(url, host, path).c_str());
}

}  // namespace

// The order matters. LoadCurUser ends in a search of the saved logins and writes to the edits, so
// both must be there before it. The radio button that the layout checks gives m_userType a start,
// which stays if no last login replaces it.
void uiMainMenu::OpenAccounts() {
    LoadDataUser();
    m_name = Find<uiEditCtrl>(kNameEdit);
    m_password = Find<uiEditCtrl>(kPasswordEdit);
    const auto* checked = std::ranges::find_if(kPlatforms, [&](const AccountPlatform& one) {
        const auto* button = Find<uiPushButton>(std::string(one.radioButton));
        return button && button->GetCheck();
    });
    if (checked != std::end(kPlatforms)) m_userType = checked->type;
    LoadCurUser();
}

void uiMainMenu::LoadDataUser() {
    // Each list is assigned whole, so loading again replaces the old logins instead of adding to
    // them.
    for (const AccountPlatform& one : kPlatforms) m_savedLogins[one.type] = logins::SavedLogins(one.type);
}

void uiMainMenu::LoadCurUser() {
    const auto* last = FindPlatform(currentuser::Type().value_or(-1), &AccountPlatform::type);
    auto* button = last ? Find<uiPushButton>(std::string(last->radioButton)) : nullptr;
    if (button) button->SetCheck(1, TRUE);
    // If the last platform has no button in this layout, or there was no last login, the type
    // chosen so far stays in force.
    OnBtnUserType(button ? last->type : m_userType);
}

void uiMainMenu::OnPlatformChosen(std::string_view radioButton) {
    const auto* chosen = FindPlatform(radioButton, &AccountPlatform::radioButton);
    if (!chosen) return;
    OnBtnUserType(chosen->type);
    // Follows OnBtnUserType, which sets the m_userType that the refill reads.
    RefillNameList();
}

void uiMainMenu::OnBtnUserType(int type) {
    // Set before the checks below, since Login sends this type even in a layout without a name
    // list.
    m_userType = type;
    if (!NameList() || !m_name) return;
    // Choosing the last account's platform again brings back its name and keeps what the user has typed as a
    // password, unless a saved one replaces it; another platform starts both edits afresh.
    if (const auto last = FindLastUser(); last && m_password) {
        // Without a last user this is not reached, and both edits stay as they are.
        if (last->type == type) {
            AutoLoad(type, last->name);
        } else {
            m_name->ClearText();
            m_password->ClearText();
        }
    }

    const auto* chosen = FindPlatform(type, &AccountPlatform::type);
    GUI* logo = chosen ? GetCfgGui(chosen->logo) : nullptr;
    // A type without a row, or a row whose logo is not in the layout, leaves the prompt and the
    // register button as they were.
    if (!logo) return;
    m_name->SetHolderText(chosen->namePrompt);
    logo->SetRender(TRUE);
    if (chosen->registerButton) Show(chosen->registerButton, true);
}

int uiMainMenu::FindUserInfo(int type, const std::string& name) const {
    const auto saved = m_savedLogins.find(type);
    if (saved == m_savedLogins.end()) return -1;
    const auto login = std::ranges::find(saved->second, name, &LocalUserInfo::name);
    // The distance from the start is the index: a match on the third login gives 2. Of equal names
    // the first is found.
    return login == saved->second.end() ? -1 : static_cast<int>(login - saved->second.begin());
}

void uiMainMenu::AutoLoad(int type, const std::string& name) {
    if (!m_name) return;
    m_name->SetText(name.c_str());
    const int index = FindUserInfo(type, name);
    // FindUserInfo has just found this entry, so the index is in range and the lookup adds no
    // empty list to the map. With no saved login the password edit is left untouched.
    if (m_password && index >= 0) m_password->SetText(m_savedLogins[type][index].password.c_str());
}

uiListBox* uiMainMenu::NameList() {
    return Find<uiListBox>("KW_LIST_BOX_USER");
}

void uiMainMenu::LoadListName(int type) {
    uiListBox* list = NameList();
    if (!list || type == ILobby::USERTYPE_ANONYMOUS) return;
    for (int slot = 0; slot < logins::kNameSlots; ++slot) {
        if (const auto name = logins::ListName(type, slot)) list->InsertItem(name->c_str(), -1);
    }
}

void uiMainMenu::RefillNameList() {
    // LoadListName only adds items, so the old ones must go first or each opening of the list
    // would repeat them.
    if (uiListBox* list = NameList()) list->DeleteAllItems();
    LoadListName(m_userType);
}

void uiMainMenu::ShowListUser(bool show) {
    uiListBox* list = NameList();
    GUI* openButton = GetCfgGui(kOpenListButton);
    if (!list || !openButton) return;
    list->SetRender(show);
    // The two buttons trade places only if both exist. Without a closing button, the opening one
    // stays visible.
    if (GUI* closeButton = GetCfgGui(kCloseListButton)) {
        openButton->SetRender(!show);
        closeButton->SetRender(show);
    }
}

void uiMainMenu::OnNameChosen(int row) {
    if (!m_name) return;
    if (const auto name = logins::ListName(m_userType, row)) AutoLoad(m_userType, *name);
    // The list closes even if the row has no stored name, and then the edits keep their text.
    ShowListUser(false);
}

void uiMainMenu::OnLoginPanelClick(std::string_view key) {
    const platform::ServiceSettings& settings = platform::Settings();
    if (key == "KW_BTN_LOGIN_TARLO") {
        ShowListUser(false);
        counters::Count(counters::kLoginPressed);
        Login();
    } else if (key == "KW_BTN_LOGIN_ANONYMITY") {
        ShowListUser(false);
        // -1 leaves no platform chosen. LoginAsGuest passes the anonymous type itself and does not
        // read this member.
        m_userType = -1;
        LoginAsGuest("");
    } else if (key == kRememberingButton || key == kForgettingButton) {
        // A click turns the state round: kRememberingButton is the one visible while passwords are
        // kept, so clicking it passes false, and its twin passes true.
        RememberPasswords(key == kForgettingButton);
    } else if (key == kOpenListButton) {
        RefillNameList();
        ShowListUser(true);
    } else if (key == kCloseListButton) {
        ShowListUser(false);
    } else if (key == "KW_BTN_BACK") {
        CloseLoginPanel();
    } else if (key == "KW_BTN_REGISTER") {
        OpenRegistration();
    } else if (key == kRuskRegisterButton) {
        OpenPage(settings.ruskRegisterUrl, settings.ruskRegisterHost, "/game_regmini.php");
    } else if (key == kVorinRegisterButton) {
        OpenPage(settings.vorinRegisterUrl, settings.vorinRegisterHost, "/");
    }
}

// There is no separate flag: which of the two buttons is visible is the state itself, and Login
// reads it from there.
void uiMainMenu::RememberPasswords(bool remember) {
    Show(kRememberingButton, remember);
    Show(kForgettingButton, !remember);
}

void uiMainMenu::ChangeUser() {
    ShowLoginPanel(true);
    // Fills in the last name only while its platform is still the chosen one, so that a name never
    // lands in the form of another platform.
    if (const auto last = FindLastUser(); last && last->type == m_userType) AutoLoad(last->type, last->name);
}

void uiMainMenu::CloseLoginPanel() {
    ShowLoginPanel(false);
    ShowListUser(false);
}

void uiMainMenu::OpenRegistration() {
    std::string url;
    int mode = 0;
    // The lobby data fills in both the address and the mode; the address is used in the browser
    // case alone.
    LobbyData::sharedLobbyData()->GetRegisterURL(url, mode);
    mode == kRegisterInBrowser ? WebInvoke::openURL(url.c_str()) : GoTo(SCENE_REGISTER);
}

// Asks nothing of a user whom the device remembers, nor of a newcomer while guests are welcome.
void uiMainMenu::GoOnline() {
    const auto last = FindLastUser();
    if (!last) {
        std::string guestBrand;
        return LobbyData::sharedLobbyData()->GetCanAnonyLogin(guestBrand) ? LoginAsGuest("") : ShowLoginPanel(true);
    }
    // Guests leave here, because their type has no row in kPlatforms and they have no password to
    // fill in. The name from last time goes along, where a newcomer sends an empty one.
    if (last->type == ILobby::USERTYPE_ANONYMOUS) return LoginAsGuest(last->name);

    LoadCurUser();
    // LoadCurUser stops short of the edits when the layout has no name list, so the name and
    // password are filled in here as well.
    AutoLoad(last->type, last->name);
    if (!m_name || !m_password) return;
    // With both edits filled the login starts without the panel. If one is empty, the panel opens
    // for the user to complete it.
    IsEmpty(m_name) || IsEmpty(m_password) ? ShowLoginPanel(true) : Login();
}

void uiMainMenu::LoginAsGuest(const std::string& name) {
    // Without a lobby nothing happens at all, not even the change of screen, which would wait for
    // an answer that nobody gives.
    if (!g_lpLobby) return;
    GoTo(SCENE_LOGINING);
    g_lpLobby->Login(name, "", ILobby::USERTYPE_ANONYMOUS);
}

void uiMainMenu::Login() {
    if (!m_name || !m_password || !g_lpLobby) return;
    if (IsEmpty(m_name) || IsEmpty(m_password)) {
        // The shake is the usual hint, and the box stands in when there is no form. If both edits
        // are empty, the box asks for the name first.
        if (!m_loginPanel.Shake()) boxes::Tell("", IsEmpty(m_name) ? "请输入用户名" : "请输入密码");
        return;
    }
    // Both texts are copied before the change of screen, so the login and the saving below work on
    // the same values.
    const std::string name = m_name->GetText();
    const std::string password = m_password->GetText();
    GoTo(SCENE_LOGINING);
    // Only the lobby gets the converted text. SaveAttempt below stores it as the edits gave it.
    g_lpLobby->Login(platform::ToGb(name), platform::ToGb(password), static_cast<ILobby::USERTYPE>(m_userType));

    const GUI* remembering = GetCfgGui(kRememberingButton);
    // The attempt is saved before its outcome is known. The name is always part of it, but the
    // password is left empty if the remembering button is hidden or absent.
    logins::SaveAttempt({name, remembering && remembering->IsRender() ? password : ""});
}
