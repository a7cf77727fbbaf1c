/*
 * Runs registration and the filling up of an account. The scene the user came from is copied at
 * construction and picks the form, so it has to be set before the screen is made. OnCreate finds
 * the controls and registers for the lobby's answers. OnUpdate polls the focus to show the name
 * hint, start the name check and lower a raised form. Clicks lead to Register or UserFillUp, which
 * test the fields and send a request, and the OnResp methods turn the answers into a mark, a box
 * or the next scene.
 */
#include "Screens/Account/SceneRegister.h"

#include <algorithm>

#include "Engine/Input/TextInput.h"
#include "Library/GUI/Controls/Buttons/uiPushButton.h"
#include "Lobby/Boxes.h"
#include "Lobby/Web/HttpInvoke.h"
#include "Platform/Bridge/WebInvoke.h"
#include "Platform/LobbyData.h"
#include "Platform/SysFunc.h"
#include "Screens/Account/AccountRules.h"
#include "Screens/Account/StoredLogins.h"

namespace {

constexpr const char* kRegisterForm = "KW_GUI_REGISTER_BACK";
constexpr const char* kRegisterName = "KW_EDIT_REGISTER_NAME";
constexpr const char* kPassword = "KW_EDIT_REGISTER_PASSWORD";
constexpr const char* kRepeatedPassword = "KW_EDIT_REGISTER_REPASSWORD";
constexpr const char* kFillUpForm = "KW_GUI_FILLUP_BACK";
constexpr const char* kFillUpName = "KW_EDIT_FILLUP_NAME";
constexpr const char* kBackButton = "KW_BTN_BACK";
constexpr std::string_view kEdits[] = {kRegisterName, kPassword, kRepeatedPassword, kFillUpName};

constexpr UINT kFormMoveFrames = 20;
constexpr int kAccepted = 0;
// The answers that show the user a message. A code that is neither kAccepted nor listed here is
// passed over in silence.
constexpr int kFillUpRefusals[] = {1, 2, -1};

bool HasFocus(const GUI* control) {
    return control && control->IsFocus();
}

}  // namespace

uiRegister::~uiRegister() {
    // A box may still be open when the screen dies, and its answer must not reach a deleted
    // listener.
    MsgBoxInvoke::ReleaseListener(this);
}

BOOL uiRegister::OnCreate(LONG w, LONG h) {
    if (!uiRoot::OnCreate(w, h)) return FALSE;
    if (IsRegistering()) OpenRegistration();
    if (IsFillingUp()) {
        OpenForm(kFillUpForm, kFillUpName, "KW_GUI_FILLUP_NAME_HINT");
        ShowFillup(TRUE);
    }
    m_fillUpRegistration.Register(this);
    m_registerRegistration.Register(this);
    return TRUE;
}

void uiRegister::OpenRegistration() {
    std::string url;
    // The call supplies the mode along with the address, so the mode is tested only after it. A
    // mode other than the two served opens neither form nor page.
    LobbyData::sharedLobbyData()->GetRegisterURL(url, m_registerMode);
    if (m_registerMode == kWebPage) OpenWebPage(url);
    if (m_registerMode != kOwnForm) return;

    OpenForm(kRegisterForm, kRegisterName, "KW_GUI_REGISTER_NAME_HINT");
    m_password = Find<uiEditCtrl>(kPassword);
    m_repeatedPassword = Find<uiEditCtrl>(kRepeatedPassword);
    m_nameMark = GetCfgGui("KW_REGISTER_NAME_ENABLE");
    if (m_nameMark) m_nameMark->SetRender(FALSE);
    ShowRegister(TRUE);
}

// The page leaves the row of the back button free.
void uiRegister::OpenWebPage(const std::string& url) {
    const GUI* back = GetCfgGui(kBackButton);
    // Half a button's height is added as a margin: a button 40 high takes 60 off the page. Without
    // the button the page gets the full height.
    const double buttonRow = back ? 1.5 * back->GetGuiH() : 0;
    WebInvoke::requestWebPage(url.c_str(), static_cast<int>(GetGuiH() - buttonRow), GetGuiW());
}

void uiRegister::OpenForm(const char* panel, const char* nameEdit, const char* nameHint) {
    m_form = GetCfgGui(panel);
    m_name = Find<uiEditCtrl>(nameEdit);
    m_nameHint = GetCfgGui(nameHint);
    if (m_nameHint) m_nameHint->SetRender(FALSE);
}

void uiRegister::ShowRegister(BOOL show) {
    ShowForm(kRegisterForm, kFillUpForm, show);
}

void uiRegister::ShowFillup(BOOL show) {
    constexpr const char* kAccountText = "KW_TEXT_FILLUP_KELP";
    if (const auto name = logins::AttemptedName(); name && show) {
        Show(kAccountText, true);
        ShowText(kAccountText, *name);
    }
    ShowForm(kFillUpForm, kRegisterForm, show);
}

void uiRegister::ShowForm(const char* panel, const char* otherPanel, bool show) {
    if (GUI* form = GetCfgGui(panel)) {
        // MoveBack(FALSE) returns the form to this place, so it must be set before the form is
        // first raised.
        m_formHome = form->GetStartPos();
        form->SetRender(show);
    }
    if (show) Show(otherPanel, false);
}

void uiRegister::MoveBack(BOOL up) {
    // Raised means y at 0. The x is the same both ways, so the form slides only up and down.
    if (m_form) m_form->AutoSlowDownMoveTo(m_formHome.x, up ? 0 : m_formHome.y, kFormMoveFrames, 0);
}

BOOL uiRegister::OnUpdate(float dt) {
    if (m_name && m_nameHint) {
        FollowNameFocus();
        if (IsRegistering()) LowerFormWithoutFocus();
    }
    return uiRoot::OnUpdate(dt);
}

// The hint shows while the name is being typed, and the name is checked when the user moves on.
void uiRegister::FollowNameFocus() {
    const bool typing = m_name->IsFocus();
    // The hint's own visibility remembers the last focus state, so the steps below run only in the
    // frame where the focus changes. OpenForm must therefore hide the hint: if it began visible,
    // the first update would count as leaving the field and complain about an empty name.
    if (typing == static_cast<bool>(m_nameHint->IsRender())) return;
    m_nameHint->SetRender(typing);
    // The mark judged the earlier text, which is about to change.
    if (typing && m_nameMark) m_nameMark->SetRender(FALSE);
    if (!typing && IsRegistering()) CheckName();
}

void uiRegister::CheckName() {
    if (std::string message; CheckNameError(message)) {
        boxes::Tell("", message);
        return ShowNameMark(false);
    }
    // Only a name that passes the local rules is sent to the server. The indicator put up below
    // comes down in OnRespCheckName, Register or Leave.
    HttpInvoke::ObtainRegisterCheck(m_name->GetText());
    if (const GUI* place = GetCfgGui("KW_REGISTER_NAME_ENABLE_ANI")) {
        SysFunc::AddLoadingView(place->GetWorldPosX(), place->GetWorldPosY(), 0);
    }
}

void uiRegister::ShowNameMark(bool accepted) {
    if (!m_nameMark) return;
    m_nameMark->SetRender(TRUE);
    m_nameMark->GoAniFrame(accepted ? 1 : 0);
}

void uiRegister::LowerFormWithoutFocus() {
    // Going from one edit to another keeps the form up, because one of the three still has the
    // focus.
    if (!m_raisedEdit || HasFocus(m_name) || HasFocus(m_password) || HasFocus(m_repeatedPassword)) return;
    m_raisedEdit->DetachWithIME();
    MoveBack(FALSE);
    // Cleared last, since the edit is needed for detaching. The next update then returns at once
    // instead of starting the move again.
    m_raisedEdit = nullptr;
}

void uiRegister::OnControlCommand(const ControlCommand& command) {
    if (command.code == UICMD_BUTTON_CLICK) return OnClick(command.key);
    if (std::ranges::find(kEdits, command.key) == std::end(kEdits)) return;
    if (command.code == UICMD_EDIT_ATTACH_IME) {
        m_raisedEdit = Find<uiEditCtrl>(std::string(command.key));
        MoveBack(TRUE);
    } else if (command.code == UICMD_EDIT_KEYBOARD_WILL_HIDE) {
        // The keyboard is already going, so LowerFormWithoutFocus must find nothing left to detach
        // or lower.
        m_raisedEdit = nullptr;
        MoveBack(FALSE);
    }
}

void uiRegister::OnClick(std::string_view key) {
    if (key == kBackButton) Leave();
    if (key == "KW_BTN_REFRESH" && ShowsWebPage()) WebInvoke::refresh();
    if (key == "KW_BTN_REGISTER_OK" && IsRegistering()) Register();
    if (key == "KW_BTN_FILLUP_OK" && IsFillingUp()) UserFillUp();
}

void uiRegister::Leave() {
    // A name check may still be under way with its indicator up.
    SysFunc::RemoveLoadingView();
    GoTo(SCENE_MAINMENU);
    if (!ShowsWebPage()) return;
    WebInvoke::cancelWebPage();
    engine::keyboard::SetOpen(false);
}

bool uiRegister::CheckNameError(std::string& message) {
    const char* fault = m_name ? account::NameFault(m_name->GetText()) : nullptr;
    if (fault) message = fault;
    return fault != nullptr;
}

// When the name will not do, this lets the user know.
bool uiRegister::AcceptName() {
    // An empty name gets the focus back instead of a box. The callers have made sure that m_name
    // is not null.
    if (platform::TextOf(m_name->GetText()).empty()) {
        m_name->SetFocus();
        return false;
    }
    std::string message;
    const bool refused = CheckNameError(message);
    if (refused) boxes::Tell("", message);
    return !refused;
}

// 1 for a man and 0 for a woman.
std::optional<int> uiRegister::ChosenSex(const char* manButton, const char* womanButton) {
    const auto* man = Find<uiPushButton>(manButton);
    // The woman's button only has to exist, since the check of the man's alone decides the answer.
    if (!man || !GetCfgGui(womanButton)) return std::nullopt;
    return static_cast<int>(man->GetCheck());
}

void uiRegister::Register() {
    const auto sex = ChosenSex("KW_BTN_REGISTER_MAN", "KW_BTN_REGISTER_WOMAN");
    // AcceptName comes last because it uses m_name without a test, and because it may open a box,
    // which makes no sense while a control is missing.
    if (!m_name || !m_password || !m_repeatedPassword || !sex || !AcceptName()) return;

    const char* fault = account::PasswordFault(m_password->GetText(), m_repeatedPassword->GetText());
    if (!fault) {
        // This request replaces a name check that is under way, whose answer would have taken the indicator down.
        SysFunc::RemoveLoadingView();
        return HttpInvoke::ObtainRegisterData(m_name->GetText(), m_password->GetText(), *sex);
    }
    boxes::Tell("", fault);
    // Only passwords that differ are cleared, as the user cannot see which one is wrong. After the
    // other complaints the typed text stays.
    if (std::string_view(fault) == account::kPasswordsDiffer) {
        m_password->ClearText();
        m_repeatedPassword->ClearText();
    }
}

void uiRegister::UserFillUp() {
    const auto sex = ChosenSex("KW_BTN_FILLUP_MAN", "KW_BTN_FILLUP_WOMAN");
    if (m_name && sex && AcceptName()) HttpInvoke::ObtainFillUp(m_name->GetText(), *sex);
}

int uiRegister::OnRespCheckName(int code, const std::string&) {
    if (!m_nameMark) return 1;
    SysFunc::RemoveLoadingView();
    ShowNameMark(code == kAccepted);
    return 1;
}

int uiRegister::OnRespRegister(int code, const std::string& message) {
    if (code == kAccepted) {
        MsgBoxInvoke::SysMessageBox("注册成功", message.c_str(), this, "登陆游戏|返回", boxes::kRegistered);
    } else {
        boxes::Tell("注册失败", message);
    }
    return 1;
}

void uiRegister::OnMessageBoxNotify(int box, int button) {
    if (box != boxes::kRegistered) return;
    if (button == boxes::kSecondButton) return GoTo(SCENE_MAINMENU);
    // The new account is logged in with the stored attempt. If its name or password cannot be
    // read, the first button does nothing and the screen stays.
    const auto login = logins::Attempt();
    if (button != boxes::kFirstButton || !login || !g_lpLobby) return;
    GoTo(SCENE_LOGINING);
    // The attempt is stored in UTF-8, while the lobby is given GB text. The answer arrives at the
    // ILogin callback, which uiLogining registers in its OnCreate.
    g_lpLobby->Login(platform::ToGb(login->name), platform::ToGb(login->password), ILobby::USERTYPE_TARLO);
}

int uiRegister::OnRespFillUp(int code, const std::string& message) {
    if (code == kAccepted) {
        GoTo(SCENE_LOGINING);
        if (g_lpLobby) g_lpLobby->Login();
    } else if (std::ranges::find(kFillUpRefusals, code) != std::end(kFillUpRefusals)) {
        boxes::Tell("补填失败", message);
    }
    return 1;
}
