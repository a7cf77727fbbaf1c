/*
 * Builds a screen from its layout and stands between the two. OnCreate makes the view, asks the
 * derived screen through getSceneNode which file and node to use, builds the controls and then
 * applies the overlay for the resolution. From then on the helpers that take a key go through
 * m_view, so they need OnCreate to have run. What the controls report comes back through
 * OnEventChildCommand and ends in the screen's OnControlCommand.
 */
#include "Screens/Base/uiRoot.h"

#include "Library/GUI/Text/uiTextBase.h"
#include "Lobby/ILobby.h"
#include "Screens/Account/CurrentUser.h"

namespace {

constexpr const char* kScoreText = "KW_TEXT_SCORE";

}  // namespace

// A lobby that already exists is kept, so a later screen can call this again.
void uiRoot::CreateLobby() {
    if (!g_lpLobby) g_lpLobby = ILobby::CreateLobby();
}

BOOL uiRoot::OnCreate(LONG, LONG) {
    m_view = layout::CreateView();
    if (!m_view) return FALSE;
    // uiRoot has two bases, and the cast hands the view the GUI one.
    m_view->Create(static_cast<GUI*>(this));

    std::string file, node, resolution;
    getSceneNode(file, node, resolution);
    if (!CreateCfgGui(file, node)) {
        layout::EndWithoutScreen(file, node);
        return FALSE;
    }
    // A layout need not have an overlay for every resolution.
    UpdateCfgGui(file, node, resolution);
    return TRUE;
}

void uiRoot::OnSize(LONG, LONG) {
    ArrangeCfgGui("");
}

void uiRoot::OnBeforeRender(LONG x, LONG y, LONG w, LONG h) {
    SetClipBound(nullptr, nullptr);
    GUI::OnBeforeRender(x, y, w, h);
}

// Data that does not hold an EventChildCmd gives null and is dropped. The key reaches the screen
// as a view, so a screen that needs it after OnControlCommand returns must copy it.
int uiRoot::OnEventChildCommand(IClientUnknown*, const char* data, UINT len) {
    if (const auto* record = layout::ReceiveEvent<event::EventChildCmd>(data, len)) {
        OnControlCommand({record->key, record->cmd, record->wparam, record->lparam});
    }
    return layout::kEventFailed;
}

BOOL uiRoot::CreateCfgGui(const std::string& file, const std::string& key) {
    return LayoutHost::CreateCfgGui(m_view.get(), file, key);
}

BOOL uiRoot::UpdateCfgGui(const std::string& file, const std::string& key, const std::string& id) {
    return LayoutHost::UpdateCfgGui(m_view.get(), file, key, id);
}

GUI* uiRoot::GetCfgGui(const std::string& key) {
    return LayoutHost::GetCfgGui(m_view.get(), key);
}

BOOL uiRoot::ArrangeCfgGui(const std::string& key) {
    return LayoutHost::ArrangeCfgGui(m_view.get(), key);
}

BOOL uiRoot::ArrangeCfgGuiEx(const std::string& key) {
    return LayoutHost::ArrangeCfgGuiEx(m_view.get(), key);
}

BOOL uiRoot::SetRender(const std::string& key, BOOL render, BYTE mode) {
    auto record = layout::EventFor<event::EventSetRender>(key);
    record.render = render;
    record.fade = static_cast<BOOL>(mode);
    return SendTo(m_view.get(), record);
}

// Sends the text to the view as a record, where ShowText calls the control itself. The length goes
// along as the caller gave it.
BOOL uiRoot::SetText(const std::string& key, const char* text, UINT length) {
    auto record = layout::EventFor<event::EventSetText>(key);
    platform::CopyText(record.text, platform::TextOf(text));
    record.length = length;
    return SendTo(m_view.get(), record);
}

void uiRoot::Show(const std::string& key, bool shown) {
    if (GUI* control = GetCfgGui(key)) control->SetRender(shown);
}

void uiRoot::ShowText(const std::string& key, const std::string& text) {
    if (auto* control = Find<uiTextBase>(key)) control->SetText(text.c_str());
}

void uiRoot::ShowCurrentUser(const char* withoutScore) {
    if (const auto name = currentuser::Name()) ShowText("KW_TEXT_NAME", *name);
    // Written first so that a stored score replaces it: with "0" passed in and 1500 stored, the
    // control ends up showing "1500".
    if (withoutScore) ShowText(kScoreText, withoutScore);
    ShowStoredScore();

    GUI* picture = GetCfgGui("KW_PLAYER_SEX");
    if (const auto sex = currentuser::Sex(); sex && picture) {
        picture->SetRender(TRUE);
        // The stored value is itself the frame number, so 1 shows frame 1.
        picture->GoAniFrame(*sex);
    }
}

void uiRoot::ShowStoredScore() {
    if (const auto score = currentuser::Score()) ShowText(kScoreText, std::to_string(*score));
}

// The store is changed first and then read back, so the figure shown is the stored one and not a
// sum made here.
void uiRoot::CreditScore(int value) {
    currentuser::AddScore(value);
    ShowStoredScore();
}
