// Creation, the routing of packets, and the sends.
#include "TableServer/Framework/FrameworkLogic.h"

#include <algorithm>
#include <cstdlib>

#include "Platform/Clock.h"
#include "Platform/ServiceSettings.h"
#include "TableServer/Framework/TableText.h"

using platform::ToGb;
using table_text::CopyGb;

namespace {

constexpr int kDefaultVideoPort = 8906;
// Framework messages lie below this id and the game's above it.
constexpr std::uint16_t kGameIdBase = 256;
// Lookers below this entry level get nothing from _SendToHisLooker.
constexpr int kClientEnteredLevel = 2;

}  // namespace

// The table has to be attached first, since GetLuaValue reads the keys through it and only clears
// the value when there is none.
int CFrameworkLogic::onCreate(ITable* table, const std::string& configuration) {
    AttachTable(table);
    ReadTableKeys(configuration);
    ReadRoomKeys(configuration);
    return 0;
}

void CFrameworkLogic::AttachTable(ITable* table) {
    Random_Seed(0);
    m_table = table;
    // The smaller of the table's chairs and the game's limit: 8 chairs and a limit of 6 give 6
    // seats. Without a table there are none.
    m_seatCount = table ? std::min<int>(table->getChairs(), GetMaxPlayers()) : 0;
}

void CFrameworkLogic::ReadTableKeys(const std::string& configuration) {
    // A number below `least` is replaced by the fallback as well, so a VideoSvrPort of 0 becomes
    // the default port and a CanChat of -1 becomes 1.
    const auto readNumber = [&](std::string_view key, int& value, int least, int fallback) {
        GetLuaValue(configuration, key, value, fallback);
        if (value < least) value = fallback;
    };
    std::string videoGame;
    GetLuaValue(configuration, "IsVideoGame", videoGame, "");
    // Read as text, so that anything except an empty value or exactly "0" switches it on.
    m_settings.videoGame = !videoGame.empty() && videoGame != "0";
    GetLuaValue(configuration, "VideoSvrIP", m_settings.videoAddress, platform::Settings().videoAddress);
    readNumber("VideoSvrPort", m_settings.videoPort, 1, kDefaultVideoPort);
    readNumber("FalseName", m_settings.falseName, 0, 0);
    readNumber("CanChat", m_settings.canChat, 0, 1);
    GetLuaValue(configuration, "ADURL", m_settings.adverts[msgAdUrl::kTable], "");
    GetLuaValue(configuration, "ADTOP", m_settings.adverts[msgAdUrl::kTop], "");
    GetLuaValue(configuration, "ADGAME", m_settings.adverts[msgAdUrl::kGame], "");
}

void CFrameworkLogic::ReadRoomKeys(const std::string& configuration) {
    GetLuaValue(configuration, "ADMODE", m_settings.advertMode, "");
    GetLuaValue(configuration, "BtnToRoom", m_settings.buttonToRoom, "");
}

// The fallback stands in for an empty value only. Text that does not begin with a number gives 0
// through atoi.
bool CFrameworkLogic::GetLuaValue(std::string_view configuration, std::string_view key, int& value, int fallback) {
    value = 0;
    if (!m_table) return false;
    const std::string text = m_table->getLuaStrValue(configuration, key);
    value = text.empty() ? fallback : std::atoi(text.c_str());
    return true;
}

bool CFrameworkLogic::GetLuaValue(std::string_view configuration, std::string_view key, std::string& value,
                                  std::string_view fallback) {
    value.clear();
    if (!m_table) return false;
    value = m_table->getLuaStrValue(configuration, key);
    if (value.empty()) value = fallback;
    return true;
}

// The argument is ignored; the platform chooses the seed.
void CFrameworkLogic::Random_Seed(int) {
    platform::SeedRandom();
}

void CFrameworkLogic::MarkGameStarted() {
    m_gameRunning = true;
    ++m_gamesStarted;
}

// Inside a DeferStartDuring block this notes that a test is due and returns true. Outside one it
// clears the note and returns false, so the caller makes the test itself.
bool CFrameworkLogic::PutOffStartTest() {
    m_startTestDue = m_startDeferrals > 0;
    return m_startTestDue;
}

// Only the end of the outermost block makes the test. If a start is asked for at depth 2, the
// inner end brings the depth to 1 and returns 0, then the outer end brings it to 0 and tests.
// Several requests come down to one test.
int CFrameworkLogic::FinishDeferral() {
    // The order of the two conditions matters: an inner end stops at the first and leaves the note
    // standing for the outer one. The note is cleared before TestStartGame runs, so a request made
    // during the test is not wiped afterwards.
    if (--m_startDeferrals > 0 || !std::exchange(m_startTestDue, false)) return 0;
    return TestStartGame();
}

// The entry point for a client's packets. It returns 1 whatever happens, so the host does not
// learn here of a dropped or failed packet. A packet of exactly kMaxPacketSize bytes still passes.
int CFrameworkLogic::onSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) {
    if (!m_table || !user) return 1;
    if (length > kMaxPacketSize) {
        LogBadPacket(id, length);
        return 1;
    }
    // A ready in this packet may ask for a start; the test waits until the handler has returned.
    DeferStartDuring([&] {
        // Zero means failure and is logged with the sender's ids. OnFramePacket always returns 1,
        // so in this class zero comes from the two ids that OnProcessPacket refuses, or from the
        // game.
        if (OnProcessPacket(user, id, data, length) != 0) return;
        m_table->debugString("err_code:OnProcessPacket(userid=%d-%d,cmdid=%d,nLen=%d)\n", user->getBrandID(),
                             user->getNumberID(), id, length);
    });
    return 1;
}

// Ids 1 to 255 go to the framework and those from 257 up to the game. 0 and 256 belong to neither
// and are refused.
int CFrameworkLogic::OnProcessPacket(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) {
    if (id == 0 || id == kGameIdBase) {
        LogBadPacket(id, length);
        return 0;
    }
    return id < kGameIdBase ? OnFramePacket(user, id, data, length) : OnGamePacket(user, id, data, length);
}

void CFrameworkLogic::LogBadPacket(std::uint16_t id, int length) {
    if (m_table) m_table->debugString("Rev error:xyid=%d,nLen=%d", id, length);
}

// Decodes the bytes into the handler's record type and calls the handler only if that worked;
// DecodePacket has logged the failure otherwise. The call through the member pointer is still
// virtual, so a derived class's override runs.
template <class Record>
void CFrameworkLogic::Dispatch(int (CFrameworkLogic::*handler)(RefPtr<IUser>, const Record&), const RefPtr<IUser>& user,
                               const char* data, int length) {
    if (const auto record = DecodePacket<Record>(data, length)) (this->*handler)(user, *record);
}

// Unknown ids are passed over without a log line, and the handlers' own results are dropped.
int CFrameworkLogic::OnFramePacket(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) {
    switch (id) {
        case FWXY_MESSAGEBOX: Dispatch(&CFrameworkLogic::OnMessageBox, user, data, length); break;
        case FWXY_PLAYERSTART: Dispatch(&CFrameworkLogic::OnPlayerReady, user, data, length); break;
        case FWXY_QUERYACTION: Dispatch(&CFrameworkLogic::OnQueryAction, user, data, length); break;
        case FWXY_REPLAYACTION: Dispatch(&CFrameworkLogic::OnReplyAction, user, data, length); break;
        case FWXY_REPLYACTIONSETUP: Dispatch(&CFrameworkLogic::OnReplyActionSetup, user, data, length); break;
        case FWXY_VIDEOID: Dispatch(&CFrameworkLogic::OnMsgUserVideoID, user, data, length); break;
        case FWXY_TALKMSG: Dispatch(&CFrameworkLogic::OnMsgTalkMsg, user, data, length); break;
        default: break;
    }
    return 1;
}

// Despite the name this reaches the lookers too, after the players. _SendToAllPlaying is the one
// for seated players alone.
void CFrameworkLogic::_SendToAllPlayer(std::uint16_t id, const char* data, int length) {
    _SendToAllPlaying(id, data, length);
    _SendToAllLooker(id, data, length);
}

void CFrameworkLogic::_SendToAllPlaying(std::uint16_t id, const char* data, int length) {
    ForEachPlayer([&](const RefPtr<IUser>& player) { _SendToOnePlayer(player, id, data, length); });
}

void CFrameworkLogic::_SendToAllLooker(std::uint16_t id, const char* data, int length) {
    ForEachLooker([&](const RefPtr<IUser>& looker) { _SendToOnePlayer(looker, id, data, length); });
}

// The lookers of a user are those with his seat number. Unlike _SendToAllLooker, this leaves out
// those who have not yet entered far enough.
void CFrameworkLogic::_SendToHisLooker(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) {
    if (!user) return;
    ForEachLooker([&](const RefPtr<IUser>& looker) {
        if (looker->isClientEntered() >= kClientEnteredLevel && looker->getSeat() == user->getSeat()) {
            _SendToOnePlayer(looker, id, data, length);
        }
    });
}

// All the _SendTo functions here end in this one, so an override of it sees each of their packets,
// once per receiver. The length is cut to 16 bits and must fit in them.
void CFrameworkLogic::_SendToOnePlayer(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) {
    if (m_table) m_table->sendSocketMessage(std::move(user), id, data, static_cast<std::uint16_t>(length));
}

// Everyone at the table except `user`, with his own group served first: lookers before players for
// a looker, players before lookers for a player.
void CFrameworkLogic::_SendToNoSelf(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) {
    if (!user) return;
    const auto sendToOther = [&](const RefPtr<IUser>& other) {
        if (other != user) _SendToOnePlayer(other, id, data, length);
    };
    if (user->IsLooker()) {
        ForEachLooker(sendToOther);
        ForEachPlayer(sendToOther);
    } else {
        ForEachPlayer(sendToOther);
        ForEachLooker(sendToOther);
    }
}

// The title is converted here but `text` is copied as it stands, so a caller with UTF-8 has to
// convert it first, as SendHintInfo does.
msgMessageBox CFrameworkLogic::MakeHintBox(std::string_view text, std::uint32_t color, int method) {
    msgMessageBox box{.method = static_cast<wire::U8>(method), .color = color};
    CopyGb(box.title, ToGb("【系统提示】"));
    CopyGb(box.text, text);
    return box;
}

void CFrameworkLogic::SendHintInfo(RefPtr<IUser> to, const std::string& text, std::uint32_t color, int method) {
    SendToOneOrAll(to, MakeHintBox(ToGb(text), color, method));
}

// Only picks the colour for the type; the other overload converts and sends.
void CFrameworkLogic::SendHintInfo(RefPtr<IUser> to, const std::string& text, TalkType type, int method) {
    SendHintInfo(to, text, GetTalkColor(type), method);
}

void CFrameworkLogic::SendLookerData(RefPtr<IUser> looker, RefPtr<IUser> to) {
    if (!looker) return;
    msgPlayerData record;
    GetPlayerMsg(record, looker);
    // Has to follow GetPlayerMsg, which fills the record and would put the real name back.
    if (m_settings.falseName == kHideNames) CopyGb(record.nickName, ToGb("旁观者"));
    SendToOneOrAll(to, record);
}

void CFrameworkLogic::SendLookerLeave(RefPtr<IUser> looker, RefPtr<IUser> to) {
    if (looker) SendToOneOrAll(to, msgPlayerLeave{.brandId = looker->getBrandID(), .numberId = looker->getNumberID()});
}

// A snapshot without a name or without ids is nobody, and is never sent.
const CFrameworkPlayer* CFrameworkLogic::AnnouncedPlayer(std::uint32_t brandId, std::uint32_t numberId) {
    const CFrameworkPlayer* player = GetFrameworkPlayer(brandId, numberId);
    // The name is checked as well as the ids, so a seat entry whose name is still empty is not
    // shown to anyone.
    const bool known = player && *player->getNickName() != '\0' && MakeUserID(brandId, numberId) != 0;
    return known ? player : nullptr;
}

void CFrameworkLogic::SendPlayerData(std::uint32_t brandId, std::uint32_t numberId, RefPtr<IUser> to) {
    if (const auto* player = AnnouncedPlayer(brandId, numberId)) SendToOneOrAll(to, player->Data());
}

void CFrameworkLogic::SendPlayerDataEx(std::uint32_t brandId, std::uint32_t numberId, RefPtr<IUser> to) {
    if (const auto* player = AnnouncedPlayer(brandId, numberId)) SendToOneOrAll(to, player->DataEx());
}

// Both sends look the player up again by id, so one whom AnnouncedPlayer rejects gets neither
// record.
void CFrameworkLogic::SendSnapshot(const CFrameworkPlayer& player, const RefPtr<IUser>& to) {
    const std::uint32_t brandId = player.getBrandID();
    const std::uint32_t numberId = player.getNumberID();
    SendPlayerData(brandId, numberId, to);
    SendPlayerDataEx(brandId, numberId, to);
}

void CFrameworkLogic::SendPlayerLeave(std::uint32_t brandId, std::uint32_t numberId, RefPtr<IUser> to) {
    SendPlayerLeave(brandId, numberId, "", to);
}

void CFrameworkLogic::SendPlayerLeave(std::uint32_t brandId, std::uint32_t numberId, std::string_view reason,
                                      RefPtr<IUser> to) {
    // The player must still be in the seat list at this point. Once he has been taken off, the
    // lookup finds nobody and no leave is sent, so the announcement comes before the removal.
    if (!AnnouncedPlayer(brandId, numberId)) return;
    msgPlayerLeave record{.brandId = brandId, .numberId = numberId};
    platform::CopyText(record.reason, reason);
    SendToOneOrAll(to, record);
}

// Goes to the seated players only; lookers do not get the timer.
void CFrameworkLogic::SetPlayerTimer(RefPtr<IUser> user, int seconds) {
    if (!user) return;
    SendStreamPacket_AllPlaying(
        msgPlayerTimer{.brandId = user->getBrandID(), .numberId = user->getNumberID(), .seconds = seconds});
}

// The host's iteration starts from a null cursor and moves it on with each call. Null comes back
// when no looker has both ids, or when there is no table.
RefPtr<IUser> CFrameworkLogic::GetLookerUser(std::uint32_t brandId, std::uint32_t numberId) {
    for (RefPtr<IUser> looker; m_table && m_table->getNextSeeer(looker);) {
        if (looker->HasIds(brandId, numberId)) return looker;
    }
    return nullptr;
}

RefPtr<IUser> CFrameworkLogic::GetPlayerUser(short seat) {
    return m_table ? m_table->getPlayer(seat) : nullptr;
}

// Searches the players only; a looker with these ids is found by GetLookerUser instead.
RefPtr<IUser> CFrameworkLogic::GetPlayerUser(std::uint32_t brandId, std::uint32_t numberId) {
    for (RefPtr<IUser> player; m_table && m_table->getNextPlayer(player);) {
        if (player->HasIds(brandId, numberId)) return player;
    }
    return nullptr;
}
