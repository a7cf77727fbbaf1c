// The host's commands, and what users tell each other: chat, quick talk and video ids.
#include "Platform/ServiceSettings.h"
#include "TableServer/Framework/ConfigText.h"
#include "TableServer/Framework/FrameworkLogic.h"
#include "TableServer/Framework/TableText.h"

namespace {

// Every table has a video channel, and each of its seats a login name that counts on from the channel's number.
constexpr std::uint32_t kVideoTablesInRoom = 100;
constexpr std::uint32_t kVideoSeatsAtTable = 4;

}  // namespace

int CFrameworkLogic::onReciveServerCommand(RefPtr<IUser> user, int code, const std::string& text) {
    if (!m_table) return 0;
    DeferStartDuring([&] {
        switch (code) {
            case SVRCMD_AUTOREADY: ReadyOnBehalfOf(user); break;
            case SVRCMD_ENDGAME: EndGameOnCommand(user, text); break;
            case SVRCMD_SHOWBTN: ShowButtons(user, text); break;
            case SVRCMD_HINT: ShowMessage(user, text, msgMessageBox::kMovingText); break;
            case SVRCMD_MESSAGEBOX: BroadcastMessageBox(text); break;
            default: break;
        }
    });
    return 0;
}

void CFrameworkLogic::ReadyOnBehalfOf(const RefPtr<IUser>& user) {
    if (user) OnPlayerReady(user, {.brandId = user->getBrandID(), .numberId = user->getNumberID()});
}

void CFrameworkLogic::EndGameOnCommand(const RefPtr<IUser>& user, const std::string& text) {
    const bool wasRunning = m_gameRunning;
    EndGame(nullptr, 0);
    if (wasRunning) OnAbortGame();
    ShowMessage(user, text, msgMessageBox::kChatLine);
}

void CFrameworkLogic::ShowButtons(const RefPtr<IUser>& user, const std::string& text) {
    msgShowBtn record;
    if (m_table->getLuaIntValue(text, "startbtn") != 0) record.buttons |= msgShowBtn::kStart;
    if (m_table->getLuaIntValue(text, "matchbtn") != 0) record.buttons |= msgShowBtn::kMatch;
    user ? SendStreamPacket_OnePlayer(user, record) : SendStreamPacket_AllPlaying(record);
}

void CFrameworkLogic::ShowMessage(const RefPtr<IUser>& user, const std::string& text, int method) {
    const std::string message = m_table->getLuaStrValue(text, "message");
    if (!message.empty()) SendHintInfo(user, message, TalkType::System, method);
}

void CFrameworkLogic::BroadcastMessageBox(const std::string& text) {
    const auto number = [&](std::string_view key) {
        int value = 0;
        GetLuaValue(text, key, value, 0);
        return value;
    };
    const auto copyIfItFits = [&](std::span<char> field, std::string_view key) {
        const std::string value = config::Unescape(m_table->getLuaStrValue(text, key));
        if (value.size() < field.size()) value.copy(field.data(), value.size());
    };
    msgMessageBox box;
    box.brandId = number("BrandID");
    box.numberId = number("NumberID");
    box.method = static_cast<wire::U8>(number("Method"));
    box.style = static_cast<wire::U8>(number("Style"));
    box.action = static_cast<wire::U8>(number("Action"));
    box.delay = number("Delay");
    box.color = number("Color");
    copyIfItFits(box.title, "Title");
    copyIfItFits(box.text, "Text");
    SendStreamPacket_All(box);
}

// Chat goes round by the host's filter, under the sender's own ids whatever the record says.
int CFrameworkLogic::OnMessageBox(RefPtr<IUser> user, const msgMessageBox& record) {
    if (!m_table || !user) return 0;
    const auto escaped = [](std::span<const char> field) {
        return config::Escape(platform::FieldText(field.first(field.size() - 1)));
    };
    const std::string text = platform::Format(
        "BrandID='%d';NumberID='%d';Method='%d';Style='%d';Action='%d';Delay='%d';Color='%d';Title='%s';Text='%s';",
        user->getBrandID(), user->getNumberID(), record.method, record.style, record.action, record.delay.get(),
        record.color.get(), escaped(record.title).c_str(), escaped(record.text).c_str());
    m_table->userFilterChatMsg(user, text.c_str(), 0);
    return 0;
}

int CFrameworkLogic::OnMsgTalkMsg(RefPtr<IUser> user, const msgTalkMsg& record) {
    if (!user) return 0;
    msgTalkMsg relayed = record;
    relayed.brandId = user->getBrandID();
    relayed.numberId = user->getNumberID();
    SendStreamPacket_AllPlaying(relayed);
    return 0;
}

void CFrameworkLogic::SendVideoLogin(RefPtr<IUser> user) {
    if (!m_table || !user || user->IsLooker()) return;
    const std::uint32_t channel =
        (m_table->getRoomID() * kVideoTablesInRoom + m_table->getTableID()) * kVideoSeatsAtTable;
    msgVideoLoginData login{.port = m_settings.videoPort, .channel = channel};
    platform::CopyText(login.address, m_settings.videoAddress);
    platform::CopyText(login.name, std::to_string(channel + user->getSeat()));
    platform::CopyText(login.password, platform::Settings().videoPassword);
    SendStreamPacket_OnePlayer(user, login);
}

void CFrameworkLogic::SendUserVideoID(RefPtr<IUser> user, RefPtr<IUser> to) {
    if (!user) {
        if (m_settings.videoGame) ForEachPlayer([&](const RefPtr<IUser>& player) { SendUserVideoID(player, to); });
        return;
    }
    const auto known = m_videoIds.find(MakeUserID(user->getBrandID(), user->getNumberID()));
    if (user->IsLooker() || known == m_videoIds.end()) return;
    const msgVideoID record{.brandId = user->getBrandID(), .numberId = user->getNumberID(), .videoId = known->second};
    if (!to) {
        SendStreamPacket_AllPlaying(record);
    } else if (!to->IsLooker()) {
        SendStreamPacket_OnePlayer(to, record);
    }
}

int CFrameworkLogic::OnMsgUserVideoID(RefPtr<IUser> user, const msgVideoID& record) {
    if (!user || user->IsLooker() || !user->HasIds(record.brandId, record.numberId)) return 1;
    m_videoIds[MakeUserID(record.brandId, record.numberId)] = record.videoId;
    SendStreamPacket_AllPlaying(record);
    return 1;
}

void CFrameworkLogic::ClearUserVideoID(RefPtr<IUser> user) {
    if (user && !user->IsLooker()) m_videoIds.erase(MakeUserID(user->getBrandID(), user->getNumberID()));
}
