#include "TableServer/Game/GameLogic.h"

#include <algorithm>
#include <cstdlib>

#include "CardRules/Data/CardDataEx.h"
#include "Platform/Text.h"
#include "Platform/UrlCoding.h"
#include "TableServer/Logic/DouDiZhu/SCardLogicEx.h"

namespace {

// The columns of the client's player details, by the client's item codes, and a value for each.
using ShowItems = std::array<std::uint8_t, 11>;
constexpr ShowItems kItemsOfPlayTypeOne{38, 37, 3, 2, 15, 33, 7, 18, 19, 20, 21};
constexpr ShowItems kItemsOfOtherPlayTypes{38, 37, 3, 2, 14, 32, 7, 18, 19, 20, 21};
constexpr ShowItems kItemValues{2, 2, 2, 70, 60, 60, 60, 60, 60, 60, 60};
constexpr std::uint8_t kOnlyItemOfHiddenPlayers = 2;
constexpr std::uint8_t kOnlyItemValue = 200;

}  // namespace

CSCardLogicEx& CGameLogic::Cards() const {
    return *static_cast<CSCardLogicEx*>(GetLpCardLogic());
}

CCardDataEx& CGameLogic::Data() const {
    return *Cards().getdata();
}

// This table has no room keys, and waits for its last player without a limit whatever "WaitLastReadyType" says.
int CGameLogic::onCreate(ITable* table, const std::string& configuration) {
    if (!table) return 0;
    AttachTable(table);
    ReadTableKeys(configuration);
    LogVersion("FrameworkProtocolVersion");

    CreateCardLogic();
    CSCardLogicSwitch::onCreate(configuration);
    m_rules = GameSettings::Read(*table, configuration, Data());
    SetWaitLastReadyType(WAIT_LAST_READY_NONE);
    return 0;
}

int CGameLogic::onReciveServerCommand(RefPtr<IUser> user, int code, const std::string& text) {
    if (code == SVRCMD_BASESCORE && GetTable()) ChangeBaseScore(text);
    return CBaseLogic::onReciveServerCommand(user, code, text);
}

void CGameLogic::ChangeBaseScore(const std::string& text) {
    const std::string value = GetTable()->getLuaStrValue(text, "basescore");
    if (value.empty()) return;
    if (const int score = std::atoi(value.c_str()); score >= 1) {
        m_rules.baseScore = score;
    } else {
        GetTable()->debugString("basescore错误:%s", text.c_str());
    }
}

int CGameLogic::OnTimer() {
    DeferStartDuring([this] {
        CBaseLogic::OnTimer();
        CSCardLogicSwitch::OnTimer();
    });
    return 0;
}

int CGameLogic::OnGamePacket(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) {
    OnCardLogicMsg(user, id, data, length);
    OnGameLogicMsg(user, id, data, length);
    // Refusals are silent, and 0 would make the framework log an error for every move.
    return 1;
}

int CGameLogic::OnGameLogicMsg(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) {
    return id == GAMEXY_TEST ? OnMsgTest(user, data, length) : 0;
}

int CGameLogic::OnMsgTest(RefPtr<IUser>, const char* data, int length) {
    DecodePacket<msgTest>(data, length);
    return 0;
}

int CGameLogic::OnMessageBox(RefPtr<IUser> user, const msgMessageBox& record) {
    return GetSettings().canChat == 1 ? CBaseLogic::OnMessageBox(user, record) : 0;
}

void CGameLogic::OnEnterGame(RefPtr<IUser> user, bool looker) {
    if (!user) return;
    CSCardLogicSwitch::OnEnterGame(user, looker);
    SendGameConfig(user);
}

void CGameLogic::SendGameConfig(const RefPtr<IUser>& user) {
    msgGameConfig config;
    config.scoreMayBeNegative = !ScoresAreLimited();
    SendStreamPacket_OnePlayer(user, config);

    msgRechargeConfig recharge;
    recharge.offered = m_rules.haveRecharge;
    const std::string nickName = UrlEncodeString(std::string(platform::TextOf(user->getNickName())));
    platform::CopyText(recharge.url, platform::Format("%sareaid=%d&ptid=&uid=%s", m_rules.rechargeUrl.c_str(),
                                                      m_rules.rechargeAreaId, nickName.c_str()));
    // An entering user is sent the recharge offer twice, one copy right after the other. Our table client reads
    // neither copy, so the pair changes nothing on its screen; it is what every client of the table is sent on entry.
    SendStreamPacket_OnePlayer(user, recharge);
    SendStreamPacket_OnePlayer(user, recharge);
}

void CGameLogic::OnStartGame() {
    InitBasePlayTypeScore();
    CSCardLogicSwitch::OnStartGame();
}

void CGameLogic::OnAbortGame() {
    Cards().StartGameStep(kStepEndGame);
}

void CGameLogic::GetPlayerShowItems(std::span<std::uint8_t> items, std::span<std::uint8_t> values,
                                    std::uint8_t& count) {
    const std::size_t room = std::min({items.size(), values.size(), kItemValues.size()});
    if (GetSettings().falseName == kHideNames) {
        std::fill_n(items.begin(), room, kOnlyItemOfHiddenPlayers);
        std::fill_n(values.begin(), room, kOnlyItemValue);
        count = 1;
        return;
    }
    const ShowItems& shown = GetTable()->getPlayType() == 1 ? kItemsOfPlayTypeOne : kItemsOfOtherPlayTypes;
    std::copy_n(shown.begin(), room, items.begin());
    std::copy_n(kItemValues.begin(), room, values.begin());
    count = static_cast<std::uint8_t>(room);
}
