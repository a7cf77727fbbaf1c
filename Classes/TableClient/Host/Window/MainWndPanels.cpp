// The table host's own controls: buttons, side panels, the sliding hint, faces and gauges.
#include <algorithm>

#include "Library/DRQ/Panels/uiChatPanel.h"
#include "Library/DRQ/Table/uiPlayerFace.h"
#include "Library/GUI/Text/uiBMText.h"
#include "Library/GUI/Text/uiEditCtrl.h"
#include "Lobby/Data/DataAcq.h"
#include "Lobby/ISceneFlow.h"
#include "Platform/SysFunc.h"
#include "TableClient/Host/Window/MainWnd.h"

namespace {

constexpr DWORD kOwnChatColour = 0xFF000000;
// Sliding out is delayed by the stay, so a hint takes 50 frames to arrive, rests for 250 and needs
// 50 more to leave.
constexpr UINT kHintSlideFrames = 50;
constexpr UINT kHintStayFrames = 250;
constexpr std::uint16_t kPlayForMoney = 2;

constexpr std::string_view kHintKinds[] = {"HINT", "RESU", "PROG", "SUGG", "SYST", "FEXG",
                                           "FCGR", "ADVE", "FULL", "DOWN", "BYCD", "TPUP"};

struct ChatPage {
    std::string_view tab;
    const char* page;
};

constexpr ChatPage kChatPages[] = {
    {"KW_CHAT_PANEL_BTN_HISTORY", "KW_CROP_CHAT_HISTORY"},
    {"KW_CHAT_PANEL_BTN_COMMON", "KW_CROP_CHAT_COMMON"},
    {"KW_CHAT_PANEL_BTN_EMOTION", "KW_CROP_CHAT_EMOTION"},
};

// The usage counters of the chat.
enum class ChatUse : short { Typed = 1, Phrase, Emotion, History };

void Count(ChatUse use) {
    DataAcq::add_dataacq(15, static_cast<short>(use));
}

// Rounds down, so 1 of 3 gives 33. A total of 0 is replaced by 1 to avoid a division by zero.
std::string Percentage(std::int64_t count, std::int64_t total) {
    return platform::Format("%d％", static_cast<int>(count * 100 / (total == 0 ? 1 : total)));
}

void FillFace(uiPlayerFace& face, const GCFW::IPLAYER& player, const char* rank) {
    const auto wins = static_cast<LONG>(player.getWin());
    const auto losses = static_cast<LONG>(player.getLose());
    const auto draws = static_cast<LONG>(player.getDraw());
    const auto escapes = static_cast<LONG>(player.getEscape());
    // Widening the first operand makes the whole sum 64-bit, so large counters cannot overflow it.
    // Draws and escapes count as games: 5 wins, 3 losses, 1 draw and 1 escape show 50 for wins and
    // 10 for escapes.
    const std::int64_t games = std::int64_t{wins} + losses + draws + escapes;
    const std::string score = std::to_string(player.getPlayTypeScore());
    const std::string id = platform::Format("%d.%d", player.getBrandID(), player.getNumberID());

    face.SetNameText(player.getNickName());
    face.SetScoreText(score.c_str());
    face.SetRankText(rank);
    face.SetWinlostText(Percentage(wins, games).c_str());
    face.SetEscapeText(Percentage(escapes, games).c_str());
    face.SetSex(player.IsMale());
    face.SetPlayerInfo(player.IsMale(), player.getNickName(), id.c_str(), score.c_str(), wins, losses, draws, escapes);
}

}  // namespace

// The game view is asked first, and any answer but 0 ends the matter here. Otherwise the host acts
// on the command, and the settings panel gets it too, whatever its key.
int MainWnd::OnEventChildCommand(IClientUnknown*, const char* data, UINT length) {
    const auto* record = layout::ReceiveEvent<event::EventChildCmd>(data, length);
    if (!record) return layout::kEventFailed;
    const std::string key = record->key;
    if (m_gameArea && m_gameArea->OnNotifyMessage(record->cmd, record->wparam, record->lparam, {}, 0, key) != 0) {
        return layout::kEventDone;
    }
    if (record->cmd == UICMD_BUTTON_CLICK) OnButton(key, record->lparam);
    if (record->cmd == UICMD_RADIO_CLICK) ShowChatPage(key);
    if (record->cmd == UICMD_MOVE_FINISHED && key == "KW_GUI_DIALOG_HINT") OnHintMoved();
    m_settings.OnCommand(key, record->cmd, record->wparam, record->lparam);
    return layout::kEventFailed;
}

void MainWnd::OnButton(const std::string& key, UINT row) {
    if (key == "KW_BTN_START_GAME") {
        SetReadyStart();
    } else if (key == "KW_BTN_CHANGE_SEAT") {
        ShowExitMenu(FALSE);
        DataAcq::add_dataacq(14, 13);
        ReqSignup();
    } else if (key == "KW_BTN_LEAVE_GAME") {
        ShowMessageBox(FALSE, nullptr);
        GameClientClose(0);
    } else if (key == "KW_BTN_EXIT_MENU") {
        ShowExitMenu(TRUE);
    } else if (key == "KW_BTN_LEAVE") {
        ShowExitMenu(FALSE);
        ISceneFlow::goScene(SceneId(), SCENE_MAINMENU, 0);
    } else if (key == "KW_BTN_SET") {
        ISceneFlow::goScene(SceneId(), SCENE_SET, 0);
    } else if (key == "KW_BTN_SET_INGAME") {
        OpenSettings();
    } else {
        OnChatButton(key, row);
    }
}

void MainWnd::OnChatButton(const std::string& key, UINT row) {
    if (key == "KW_BTN_CHAT") {
        SetRender("KW_GUI_CHAT_BACK", TRUE);
    } else if (key == "KW_BTN_EMOTION") {
        SetRender("KW_GUI_EMOTION_BACK", TRUE);
    } else if (key == "KW_CHAT_PANEL_BTN_SEND") {
        SendTypedChat();
        SetRender("KW_GUI_CHAT_BACK", FALSE);
        Count(ChatUse::Typed);
    } else if (key == "KW_CHAT_COMMON_PANEL") {
        SendTalk(kOwnChatColour, static_cast<short>(row));
        SetRender("KW_GUI_CHAT_BACK", FALSE);
        Count(ChatUse::Phrase);
    } else if (key == "KW_CHAT_EMOTION_PANEL") {
        // Row 3 goes out as the text [/3e], directly and without asking OnWillSendPlayerChat as
        // typed text does.
        SendChat(kOwnChatColour, platform::Format("[/%de]", row).c_str());
        SetRender("KW_GUI_CHAT_BACK", FALSE);
        Count(ChatUse::Emotion);
    } else if (key == "KW_CHAT_HISTORY_PANEL") {
        // The panel stays open, since the old line is only put back into the edit and still has to
        // be sent.
        RetypeChat(row);
        Count(ChatUse::History);
    }
}

// The text is copied before the edit is cleared, because GetText yields a bare pointer that
// clearing may invalidate. The game view gets colour and text by reference and may change both;
// only its answer of 0 lets the line go out.
void MainWnd::SendTypedChat() {
    auto* edit = Find<uiEditCtrl>("KW_EDIT_CHAT");
    if (!edit || !*edit->GetText()) return;
    std::string text = edit->GetText();
    edit->ClearText();
    DWORD colour = kOwnChatColour;
    if (m_gameArea && m_gameArea->OnWillSendPlayerChat(colour, text) == 0) SendChat(colour, text.c_str());
}

void MainWnd::RetypeChat(UINT row) {
    auto* edit = Find<uiEditCtrl>("KW_EDIT_CHAT");
    auto* history = Find<uiChatPanel>("KW_CHAT_HISTORY_PANEL");
    if (const auto* line = edit && history ? history->GetTextChat(row) : nullptr) edit->SetText(line->GetText());
}

void MainWnd::ShowChatPage(const std::string& tab) {
    // Every radio click the game view leaves to the host arrives here. Without this test, a radio
    // button from elsewhere would match no tab and hide all three pages.
    if (std::ranges::count(kChatPages, tab, &ChatPage::tab) == 0) return;
    for (const ChatPage& page : kChatPages) SetRender(page.page, page.tab == tab);
}

// OnCursorDown undoes this when the user touches beside the panel: it gives the hand cards their
// capture back and counts the volume changes. Keep the two in step.
void MainWnd::OpenSettings() {
    SetRender("KW_GUI_SET_INGAME", TRUE);
    SetSelfCardsCapture(FALSE);
    DataAcq::add_dataacq(7, 1);
    SettingsPanel::RememberVolumes();
}

BOOL MainWnd::InitSetScrollBar() {
    m_settings.ShowStored();
    return TRUE;
}

void MainWnd::OnCursorDown(UINT, LONG x, LONG y) {
    const auto touchedBeside = [&](const char* key) {
        const GUI* panel = Find(key);
        // A hidden panel must not count as touched beside, or each touch on the table would run
        // the closing steps below again.
        return panel && panel->IsRender() && !panel->TestPointIn(x, y);
    };
    for (const char* panel : {"KW_GUI_CHAT_BACK", "KW_GUI_EMOTION_BACK"}) {
        if (touchedBeside(panel)) SetRender(panel, FALSE);
    }
    if (touchedBeside("KW_BUFFER_EXIT_BTNS")) ShowExitMenu(FALSE);
    if (touchedBeside("KW_GUI_SET_INGAME")) {
        SetRender("KW_GUI_SET_INGAME", FALSE);
        SetSelfCardsCapture(TRUE);
        m_settings.CountVolumeChanges();
    }
}

BOOL MainWnd::ShowExitMenu(BOOL show) {
    SetRender("KW_BUFFER_EXIT_BTNS", show);
    SetRender("KW_BTN_LEAVE_GAME", show);
    return TRUE;
}

BOOL MainWnd::ShowMessageBox(BOOL show, const char* text) {
    SetRender("KW_MSGBOX_MAIN", show);
    if (show && text) SetText("KW_TEXT_MAIN", text);
    // Arranged after the text is set, so that the layout can take the new text into account.
    ArrangeCfgGui({}, "KW_MSGBOX_MAIN");
    return TRUE;
}

BOOL MainWnd::SetSelfCardsCapture(BOOL capture) {
    if (GUI* hand = Find("KW_HAND_CARDS_1")) hand->SetCapture(capture);
    return TRUE;
}

// The layout puts the hint where it is read; it waits just above the top edge.
BOOL MainWnd::InitAllFramePos() {
    GUI* hint = Find("KW_GUI_DIALOG_HINT");
    if (!hint) return TRUE;
    // Taken only on the first call. Later the start position is the waiting place above the edge,
    // and reading it again would lose the place the layout gave.
    if (!m_hintHome) m_hintHome = hint->GetStartPos();
    hint->SetStartPos(m_hintHome->x, -hint->GetGuiH());
    return TRUE;
}

BOOL MainWnd::ShowDialogHint(BOOL show, const std::string& kind, const std::string& text) {
    if (GUI* hint = m_hintHome ? Find("KW_GUI_DIALOG_HINT") : nullptr) {
        // Or the slide out of the last hint would take this one away early.
        if (m_hintMove) hint->StopAction(*m_hintMove);
        // Showing starts at once, while hiding first waits out the stay. The handle is kept so
        // that the next call can stop this move, even one still waiting.
        m_hintMove = hint->AutoMoveTo(m_hintHome->x, show ? m_hintHome->y : -hint->GetGuiH(), kHintSlideFrames,
                                      show ? 0 : kHintStayFrames);
    }
    // Sliding out passes an empty kind, which is not in the list, so the old text stays readable
    // until the hint is gone.
    if (std::ranges::count(kHintKinds, kind) != 0) SetText("KW_TEXT_DIALOG_HINT", text.c_str());
    return TRUE;
}

// Both slides end here, and the position tells them apart. At its home the hint has just arrived,
// so its delayed way out is started; above the edge it has left, and nothing more follows.
void MainWnd::OnHintMoved() {
    const GUI* hint = Find("KW_GUI_DIALOG_HINT");
    if (hint && hint->GetStartPos() == m_hintHome) ShowDialogHint(FALSE, "", "");
}

BOOL MainWnd::ShowFaceInfo(UserId user, BOOL show) {
    const IPLAYER* player = FindUserPtr(user);
    auto* face = player ? Find<uiPlayerFace>(KeyAt("KW_PLAYER_FACE_", *player)) : nullptr;
    if (!face) return FALSE;
    face->SetRender(show);
    // Only the title depends on the kind of play; the score text comes from getPlayTypeScore in
    // either case.
    const bool forMoney = m_tableData.playType == kPlayForMoney;
    if (show) FillFace(*face, *player, forMoney ? player->GetTitleMoney() : player->GetTitleScore());
    return TRUE;
}

// Frame 0 is "no network"; the others are the signal's strength.
BOOL MainWnd::InitWifiNetPanel() {
    GUI* gauge = Find("KW_WIFI_NET_PANEL");
    if (!gauge) return TRUE;
    int type = 0, level = 0, levels = 100;
    SysFunc::GetCurNet(type, level, levels);
    const LONG last = static_cast<LONG>(gauge->GetAniFrameTotal()) - 1;
    // With 5 frames, last is 4: level 50 of 100 gives 4 * 50 / 100 + 1 = 3, level 0 gives 1, and
    // level 100 gives 5, clamped to 4. The guards avoid a division by zero and, for a gauge
    // without frames, a clamp whose upper bound lies below its lower one.
    if (levels != 0 && last >= 0) gauge->GoAniFrame(type == 0 ? 0 : std::clamp(last * level / levels + 1, 0, last));
    return TRUE;
}

BOOL MainWnd::InitBatteryPanel() {
    GUI* crop = Find("KW_CROP_BATTERY");
    const GUI* gauge = Find("KW_BATTERY_PANEL");
    if (!crop || !gauge) return TRUE;
    int level = 0, scale = 100, status = 0, plugged = 0;
    SysFunc::GetCurBattery(level, scale, status, plugged);
    // Measured before the crop first narrows, which the gauge inside it may follow.
    static const SIZE full = gauge->GetSize();
    // The full size is static, so each call scales the first measurement and not the last result.
    // A width of 60 becomes 30 at half charge and then 48 at 80 of 100, where measuring again
    // could give 24.
    if (scale != 0) crop->SetSize(full.cx * level / scale, full.cy);
    ArrangeCfgGui({}, "KW_BATTERY_PANEL");
    return TRUE;
}
