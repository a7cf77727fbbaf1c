// The table host's chat: typed lines, ready-made phrases and emotions, and the bubbles that show them.
#include "Library/DRQ/Panels/uiChatPanel.h"
#include "Library/GUI/Basics/TickCount.h"
#include "Library/GUI/Resources/CPXML.h"
#include "Library/GUI/Text/uiTextBase.h"
#include "Platform/SysFunc.h"
#include "TableClient/Host/Window/MainWnd.h"

using ZQProtocol::V10::ChatMsg;

namespace {

// Carries chat in both directions. Outgoing text or a phrase index is first offered to the game
// area, then sent as a ChatMsg or talk record online, or inside a message box record offline.
// Incoming text is decoded, searched for hints and shown by ShowChat, which chooses between an
// emotion picture and a text bubble with a history entry. Phrases take their words and sounds from
// m_talks, so InitCommonPanel has to fill it before any phrase can be sent or shown. Both bubble
// kinds end in PopBubble, which restarts their fades.
constexpr std::size_t kLongestLine = 255;
constexpr DWORD kWarningColour = 0xFFFF0000;
constexpr LONG kHistoryLines = 10;

constexpr const char* kBubbleBack = "KW_CHAT_BUBBLE_BACK_";
constexpr const char* kBubbleText = "KW_TEXT_CHAT_BUBBLE_";
constexpr const char* kBubbleEmotion = "KW_EMOTION_CHAT_BUBBLE_";
constexpr LONG kBubbleMargins = 60;
constexpr UINT kBubbleStayFrames = 300;
constexpr UINT kBubbleFadeFrames = 60;

}  // namespace

BOOL MainWnd::InitHistoryPanel() {
    if (auto* history = Find<uiChatPanel>("KW_CHAT_HISTORY_PANEL")) history->SetChatMaxCount(kHistoryLines);
    return TRUE;
}

// Without the phrase panel the list is never loaded, m_talks stays empty and TalkAt refuses every
// index.
BOOL MainWnd::InitCommonPanel() {
    auto* phrases = Find<uiChatPanel>("KW_CHAT_COMMON_PANEL");
    if (!phrases) return TRUE;
    m_talks = LoadTalkList();
    // The room is set to the size of the list before inserting, so that the panel's limit fits all
    // the phrases. They go in by list order, which keeps a row in step with its phrase index.
    phrases->SetChatMaxCount(static_cast<LONG>(m_talks.size()));
    for (const Talk& talk : m_talks) phrases->InsertChat(talk.Text.c_str());
    return TRUE;
}

BOOL MainWnd::SetChatLimit(LONG windowMs, short maxCount) {
    m_chatWindowMs = windowMs;
    m_mostChats = maxCount;
    return TRUE;
}

// Counts one message and tells whether it is still within the limit. The window starts at its
// first message and does not slide: with a limit of 50, the 51st message gives FALSE, and so do
// later ones until the window has run out. Refused messages are counted as well.
BOOL MainWnd::AddChatByKind(CHATKIND kind) {
    const DWORD now = GetTickCount();
    ChatCnt& counter = m_chatCounts[kind];
    // The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to
    // 0x00000100 it gives 0x200, or 512 ms.
    if (counter.count == 0 || static_cast<LONG>(now - counter.start) >= m_chatWindowMs) counter = {0, now};
    ++counter.count;
    // At least one message per window passes, even if the game sets a limit of 0 or less.
    return GetChatByKind(kind) <= std::max<int>(m_mostChats, 1);
}

// Searches with find because indexing would insert an entry, which a const method cannot do. A
// kind not used yet counts as 0.
int MainWnd::GetChatByKind(CHATKIND kind) const {
    const auto counter = m_chatCounts.find(kind);
    return counter == m_chatCounts.end() ? 0 : counter->second.count;
}

// Gives no partner when none is chosen, when the user chose himself, or when the partner is not in
// the player list. Chat then falls back to its public form, while m_chatPartner keeps the choice
// in case he returns.
std::optional<GCFW::UserId> MainWnd::PrivatePartner() const {
    if (m_chatPartner == 0 || m_chatPartner == m_self || !FindUserPtr(m_chatPartner)) return std::nullopt;
    return m_chatPartner;
}

void MainWnd::ResetChatTo(UserId partner) {
    auto* label = Find<uiTextBase>("KW_CHAT_PANEL_TEXT_CHAT_TO");
    // Without the label the user could not see whom he is writing to, and the partner is left
    // unchanged.
    if (!label) return;
    m_chatPartner = partner;
    label->SetText(PrivatePartner() ? (std::string("To:") + FindUserPtr(partner)->getNickName()).c_str() : "");
}

BOOL MainWnd::SendChat(DWORD colour, const char* text) {
    if (!text) return FALSE;
    // The game hook also gets the verdict on the chat limit, and it is the hook that acts on it:
    // the host itself does not refuse a line over the limit. Without a game area nothing is
    // counted.
    const bool taken = m_gameArea && m_gameArea->OnSendChat(colour, text, AddChatByKind(kChatLine)) != 0;
    // The limit is in bytes of the text as it came in, before conversion, so 255 bytes pass and
    // 256 are refused. Characters of several bytes use it up sooner. The game hook has seen the
    // line by this point.
    if (std::strlen(text) > kLongestLine) {
        ShowChat(kWarningColour, "【系统提示】您输入的聊天信息太长了!", m_self);
        return FALSE;
    }
    // A line taken by the game gives FALSE. When the own user is not in the list yet, nothing is
    // sent but the answer is TRUE.
    if (taken || !FindUserPtr(m_self)) return !taken;
    const std::string line = platform::ToGb(text);
    m_online ? SendChatOnline(colour, line) : SendChatOffline(msgMessageBox::kChatLine, line);
    return TRUE;
}

void MainWnd::SendChatOnline(DWORD colour, const std::string& text) {
    // User id 0 stands for no addressee, so a public message carries zeros in both id fields.
    const UserId addressee = PrivatePartner().value_or(0);
    ChatMsg message;
    message.kind = addressee != 0 ? ChatMsg::kToOnePlayer : ChatMsg::kToEverybody;
    message.colour = colour;
    message.brandId = static_cast<std::uint32_t>(addressee >> 32);
    message.numericId = static_cast<std::uint32_t>(addressee);
    message.text = text;
    Send(message);
}

void MainWnd::SendChatOffline(msgMessageBox::Method method, const std::string& text) {
    // The own id marks a message without a private partner here, where the online ChatMsg uses 0.
    auto message = About<msgMessageBox>(PrivatePartner().value_or(m_self));
    message.method = method;
    platform::CopyText(message.text, text, platform::Charset::Gb18030);
    SendPacketToServer(message);
}

// An index can come from a network message, so both ends are checked. The pointer leads into
// m_talks and becomes invalid when the list is loaded again.
const Talk* MainWnd::TalkAt(short index) const {
    return index >= 0 && index < std::ssize(m_talks) ? &m_talks[index] : nullptr;
}

BOOL MainWnd::SendTalk(DWORD colour, short index) {
    const Talk* talk = TalkAt(index);
    if (!talk) return FALSE;
    if (m_gameArea && m_gameArea->OnSendTalk(colour, index, talk->Text.c_str(), AddChatByKind(kChatPhrase)) != 0) {
        return FALSE;
    }
    if (!FindUserPtr(m_self)) return TRUE;
    if (m_online) {
        auto message = About<msgTalkMsg>(PrivatePartner().value_or(m_self));
        message.color = colour;
        message.phrase = index;
        SendPacketToServer(message);
    } else {
        // Offline the index travels as decimal text, which ON_FWXY_MESSAGEBOX turns back into a
        // number.
        SendChatOffline(msgMessageBox::kPhrase, std::to_string(index));
    }
    return TRUE;
}

void MainWnd::OnPacketChatMsg(char* data, int length) {
    const auto message = ZQProtocol::Decode<ChatMsg>(data, length);
    if (!message) return;
    const UserId speaker = GCFW::MAKEUSERID(message->brandId, message->numericId);
    std::string line = platform::ToUtf8(message->text);
    if (m_gameArea && m_gameArea->OnChatMsg(speaker, message->kind, static_cast<LONG>(message->colour), line) != 0)
        return;

    // Hints are read before the private prefix is added, otherwise the nickname would become part
    // of the first hint's kind.
    ParseChatMsgToHint(line);
    if (const IPLAYER* player = FindUserPtr(speaker); player && message->kind == ChatMsg::kToOnePlayer) {
        line = player->getNickName() + ("对你说:" + line);
    }
    ShowChat(message->colour, line.c_str(), speaker);
}

// A line may carry hints, as "kind|text||kind|text".
int MainWnd::ParseChatMsgToHint(const std::string& text) {
    std::vector<std::string> pieces;
    _stovs(text, "||", pieces);
    for (const std::string& piece : pieces) {
        // Only the first bar divides a piece, so "HINT|a|b" gives the kind "HINT" and the text
        // "a|b". A piece without a bar is ordinary chat and raises no hint.
        const std::size_t bar = piece.find('|');
        if (bar != piece.npos) ShowDialogHint(TRUE, piece.substr(0, bar), piece.substr(bar + 1));
    }
    return 0;
}

void MainWnd::_stovs(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    out.clear();
    // An empty separator would be found at the same place for ever, since the loop moves on by its
    // length.
    if (text.empty() || separator.empty()) return;
    // The added separator closes the last piece, so the loop needs no special case for it. "a||b"
    // becomes "a||b||" and gives "a" and "b"; "a||" gives "a" and an empty piece.
    const std::string closed = text + separator;
    for (std::size_t from = 0, to; (to = closed.find(separator, from)) != closed.npos; from = to + separator.size()) {
        out.push_back(closed.substr(from, to - from));
    }
}

BOOL MainWnd::GetEmotion(const char* text, std::vector<short>& out) {
    constexpr std::size_t kLongestCode = 6;
    const std::string_view line = platform::TextOf(text);
    const std::size_t opening = line.find("[/");
    // Finding "[/" first proves that the line has at least two characters, so size() - 2 cannot
    // wrap. In "[/12e]" the length is 6 and "e]" stands at 4, which is 6 - 2.
    if (opening != line.npos && line.size() - opening <= kLongestCode && line.find("e]") == line.size() - 2) {
        out.push_back(static_cast<short>(ParseInteger(text + 2)));
    }
    // Results are added to out without clearing it, so the caller must pass an empty vector for
    // the answer to speak of this line.
    return !line.empty() && !out.empty();
}

BOOL MainWnd::ShowChat(DWORD colour, const char* text, UserId speaker) {
    // A nonzero answer from the game means it has dealt with the line, and neither history nor
    // bubble follows.
    if (!text || (m_gameArea && m_gameArea->OnShowChat(speaker, colour, text) != 0)) return FALSE;
    const IPLAYER* player = FindUserPtr(speaker);
    // A bubble needs a place at the table, so a line from someone outside the list is shown
    // nowhere, yet counts as handled.
    if (!player) return TRUE;
    // An emotion is shown as a picture and returns early, which keeps its code out of the history.
    if (std::vector<short> emotion; GetEmotion(text, emotion)) {
        ShowEmotionBubble(*player, emotion.front());
        return TRUE;
    }
    if (auto* history = Find<uiChatPanel>("KW_CHAT_HISTORY_PANEL")) history->InsertChat(text);
    ShowTextBubble(*player, text);
    return TRUE;
}

BOOL MainWnd::ShowTalk(DWORD colour, short index, UserId speaker) {
    const Talk* talk = TalkAt(index);
    if (!talk || (m_gameArea && m_gameArea->OnShowTalk(speaker, colour, index, talk->Text.c_str()) != 0)) return FALSE;
    if (const IPLAYER* player = FindUserPtr(speaker)) {
        PlayEffect((player->IsMale() ? talk->talkm : talk->talkw).c_str());
        ShowTextBubble(*player, talk->Text.c_str());
    }
    return TRUE;
}

void MainWnd::ShowTextBubble(const IPLAYER& speaker, const char* text) {
    // Text and emotion share one background at each place, so the other content is hidden before
    // this one appears.
    if (GUI* emotion = Find(KeyAt(kBubbleEmotion, speaker))) emotion->SetRender(FALSE);
    auto* label = Find<uiTextBase>(KeyAt(kBubbleText, speaker));
    if (!label) return;
    // The text goes in before PopBubble, which takes the size of the background from the label.
    label->SetText(text);
    PopBubble(speaker, KeyAt(kBubbleText, speaker));
}

void MainWnd::ShowEmotionBubble(const IPLAYER& speaker, short emotion) {
    if (GUI* label = Find(KeyAt(kBubbleText, speaker))) label->SetRender(FALSE);
    GUI* picture = Find(KeyAt(kBubbleEmotion, speaker));
    if (!picture) return;
    picture->GoAniFrame(emotion);
    PopBubble(speaker, KeyAt(kBubbleEmotion, speaker));
}

// The caller must have checked that the content control exists, because its size is read here
// without a test. The content and its background are handled alike so that they fade together.
void MainWnd::PopBubble(const IPLAYER& speaker, const std::string& contentKey) {
    const std::string backKey = KeyAt(kBubbleBack, speaker);
    const GUI* content = Find(contentKey);
    GUI* back = Find(backKey);
    if (!back) return;
    // Only the width gets a margin: content of 140 by 40 gives a background of 200 by 40.
    back->SetSize(content->GetGuiW() + kBubbleMargins, content->GetGuiH());
    for (const std::string& key : {contentKey, backKey}) {
        GUI& part = *Find(key);
        // Or the fade of the last bubble would take this one away early.
        if (m_bubbleFades.contains(key)) part.StopAction(m_bubbleFades[key]);
        part.SetRender(TRUE);
        // An interrupted fade may have left the part half transparent, so full opacity is restored
        // before the new fade is set.
        part.SetAlpha(255, TRUE);
        m_bubbleFades[key] = part.AutoFaceOut(kBubbleFadeFrames, kBubbleStayFrames, FALSE);
    }
    // The background has a new size now, so its position is worked out again last.
    ArrangeCfgGui({}, backKey);
}
