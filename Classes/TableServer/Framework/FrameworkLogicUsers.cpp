// Users entering, getting ready and leaving, and the seats after a game.
#include "TableServer/Framework/FrameworkLogic.h"
#include "TableServer/Framework/TableText.h"

using table_text::CopyGb;
using table_text::NickNameOf;

namespace {

constexpr int kSecondsInMinute = 60;

bool SitsAt(const IUser& user, const CFrameworkPlayer& player) {
    return !user.IsLooker() && user.getSeat() == player.getSeat();
}

bool HasLeft(const CFrameworkPlayer& player) {
    return player.GetPlayState() == PLAYER_STATE_ESCAPED || player.GetPlayState() == PLAYER_STATE_EXITEARLY;
}

}  // namespace

CFrameworkPlayer* CFrameworkLogic::SnapshotOf(const IUser& user) {
    return GetFrameworkPlayer(user.getBrandID(), user.getNumberID());
}

// A player who is still in the game may not watch it from another seat.
bool CFrameworkLogic::onTestSeeerEnter(RefPtr<IUser> user, short, std::string&) {
    if (!user) return false;
    const CFrameworkPlayer* player = SnapshotOf(*user);
    return !player || player->GetPlayState() == PLAYER_STATE_EXITEARLY;
}

int CFrameworkLogic::onUserEntered(RefPtr<IUser> user, bool relink) {
    if (!m_table) return 0;
    if (!user) {
        m_table->debugString("onUserEntered err,pUser is Null");
        return 0;
    }
    const bool looker = user->IsLooker();
    if (!looker && !SeatPlayer(*user)) return 0;

    DeferStartDuring([&] {
        SendTableDescription(user);
        IntroduceUsers(user);
        AnnounceEntry(user, relink);
        if (!looker && m_settings.videoGame) {
            SendVideoLogin(user);
            SendUserVideoID(nullptr, user);
        }
        OnEnterGame(user, looker);
        SendRoomLinks(user);
        if (!looker && !m_gameRunning) TestStartGame();
    });
    return 0;
}

bool CFrameworkLogic::SeatPlayer(const IUser& user) {
    const bool newcomer = !IsLogicPlayer(user.getBrandID(), user.getNumberID());
    if (newcomer && !AppendLogicPlayer(user.getBrandID(), user.getNumberID())) return false;
    CFrameworkPlayer* player = SnapshotOf(user);
    if (!player) return false;
    if (newcomer || !m_gameRunning) player->SetPlayState(PLAYER_STATE_SEATED);
    return true;
}

void CFrameworkLogic::SendTableDescription(const RefPtr<IUser>& user) {
    msgTableData table;
    GetTableMsg(table, m_table);
    SendStreamPacket_OnePlayer(user, table);

    msgPlayerItem shown;
    GetPlayerShowItems(shown.items, shown.values, shown.count);
    SendStreamPacket_OnePlayer(user, shown);
}

void CFrameworkLogic::IntroduceUsers(const RefPtr<IUser>& user) {
    if (user->IsLooker()) {
        SendLookerData(user, nullptr);
    } else if (const CFrameworkPlayer* own = SnapshotOf(*user)) {
        SendSnapshot(*own, nullptr);
    }
    ForEachSnapshot([&](const CFrameworkPlayer& player) {
        if (!SitsAt(*user, player) && player.GetPlayState() != PLAYER_STATE_EXITEARLY) SendSnapshot(player, user);
    });
    ForEachLooker([&](const RefPtr<IUser>& looker) {
        if (looker != user) SendLookerData(looker, user);
    });
}

void CFrameworkLogic::AnnounceEntry(const RefPtr<IUser>& user, bool relink) {
    SendStreamPacket_All(
        msgPlayerEnter{.brandId = user->getBrandID(), .numberId = user->getNumberID(), .relink = relink});
    ForEachSnapshot([&](const CFrameworkPlayer& player) {
        if (SitsAt(*user, player)) return;
        SendStreamPacket_OnePlayer(user,
                                   msgPlayerEnter{.brandId = player.getBrandID(), .numberId = player.getNumberID()});
    });
}

void CFrameworkLogic::SendRoomLinks(const RefPtr<IUser>& user) {
    for (const auto slot : {msgAdUrl::kTable, msgAdUrl::kTop, msgAdUrl::kGame}) {
        std::string url = m_settings.adverts[slot];
        if (url.empty()) continue;
        if (m_settings.advertMode.empty() && slot != msgAdUrl::kGame) {
            url = platform::Format("%s?area=%d&room=%d&game=%d&numberid=%d&pos=1", url.c_str(), user->getBrandID(),
                                   m_table->getRoomID(), m_table->getGameID(), user->getNumberID());
        }
        msgAdUrl advert{.slot = slot};
        CopyGb(advert.url, url);
        SendStreamPacket_OnePlayer(user, advert);
    }
    if (m_settings.buttonToRoom.empty()) return;
    msgBtnToRoom button;
    CopyGb(button.text, m_settings.buttonToRoom);
    SendStreamPacket_OnePlayer(user, button);
}

// Only the sender counts, not the ids that it wrote.
int CFrameworkLogic::OnPlayerReady(RefPtr<IUser> user, const msgPlayerStart&) {
    if (!m_table || !user) return 0;
    if (user->IsLooker()) {
        m_table->debugString("观战者 %s 发送开始按钮按下消息", NickNameOf(*user));
        return 0;
    }
    if (user->getSeat() < 0 || user->getSeat() >= m_seatCount) {
        m_table->debugString("座位号不对(%s:%d)", NickNameOf(*user), user->getSeat());
        return 0;
    }
    CFrameworkPlayer* player = SnapshotOf(*user);
    if (m_gameRunning || !player) return 0;
    if (player->GetPlayState() != PLAYER_STATE_SEATED) {
        m_table->debugString("玩家 %s 状态不对:%d", NickNameOf(*user), player->GetPlayState());
        return 0;
    }
    return DeferStartDuring([&] {
        MakeReady(user, *player);
        TestStartGame();
    });
}

void CFrameworkLogic::MakeReady(const RefPtr<IUser>& user, CFrameworkPlayer& player) {
    m_table->reportPlayerStart(user);
    player.UpdatePlayer(user, m_settings.falseName);
    player.SetPlayState(PLAYER_STATE_READY);
    SendPlayerDataEx(user->getBrandID(), user->getNumberID(), nullptr);
    SendStreamPacket_All(msgPlayerStart{.brandId = user->getBrandID(), .numberId = user->getNumberID()});
    OnPlayerStart(user);
}

int CFrameworkLogic::onUserWillLeave(RefPtr<IUser> user, int, int) {
    if (!m_table) return 0;
    if (!user) {
        m_table->debugString("OnUserWillLeave err,pUser is Null");
        return 0;
    }
    m_table->debugString("OnUserWillLeave:%s|%d", NickNameOf(*user), user->getState());
    if (user->IsLooker()) {
        SendLookerLeave(user, nullptr);
        OnLookerExit(user);
    } else if (CFrameworkPlayer* player = SnapshotOf(*user); player && !HasLeft(*player)) {
        ClearUserVideoID(user);
        DeferStartDuring([&] { SeePlayerOut(user, *player); });
    }
    return 0;
}

void CFrameworkLogic::SeePlayerOut(const RefPtr<IUser>& user, CFrameworkPlayer& player) {
    const std::uint32_t brandId = user->getBrandID();
    const std::uint32_t numberId = user->getNumberID();
    const bool playing = m_gameRunning && player.GetPlayState() == PLAYER_STATE_PLAYING;

    if (playing && CanExitEarly(brandId, numberId)) {
        SendPlayerLeave(brandId, numberId, "战败离开", nullptr);
        player.SetPlayState(PLAYER_STATE_EXITEARLY);
        OnExitEarly(user);
    } else if (playing || (!m_gameRunning && !CanPlayerLeave(brandId, numberId))) {
        player.SetPlayState(PLAYER_STATE_ESCAPED);
        OnExitForc(user);
    } else {
        SendPlayerLeave(brandId, numberId, "正常离开", nullptr);
        OnExitNormal(user);
        RemoveLogicPlayer(brandId, numberId);
        if (!m_gameRunning) TestStartGame();
    }
}

int CFrameworkLogic::onUserTuoGuanLeave(RefPtr<IUser> user) {
    if (m_table && user) m_table->reqRemoveUser(user, kLeaveForced, 0);
    return 0;
}

int CFrameworkLogic::onUserWireBreak(RefPtr<IUser> user, int secondsToWait) {
    if (!user || IsSysTrust()) return 0;
    const std::string text = table_text::NameIn("%s断线,请等待%d分钟.", *user, secondsToWait / kSecondsInMinute);
    SendStreamPacket_NoSelf(user, MakeHintBox(text, GetTalkColor(TalkType::System), msgMessageBox::kChatLine));
    return 0;
}

int CFrameworkLogic::onUpdateUserInfo(RefPtr<IUser> user, int) {
    if (!m_table || !user) return 0;
    if (user->IsLooker()) {
        SendLookerData(user, nullptr);
    } else {
        CFrameworkPlayer* player = GetFrameworkPlayer(user->getSeat());
        if (!player || player->GetPlayState() == PLAYER_STATE_EXITEARLY) return 0;
        player->UpdatePlayer(user, m_settings.falseName);
        SendSnapshot(*player, nullptr);
    }
    m_table->debugString("玩家更新状态");
    return 0;
}

void CFrameworkLogic::ArrangePlayer() {
    m_gameRunning = false;
    ForEachSnapshot([&](CFrameworkPlayer& player) {
        const short seat = player.getSeat();
        if (HasLeft(player)) {
            const std::uint32_t brandId = player.getBrandID();
            const std::uint32_t numberId = player.getNumberID();
            if (player.GetPlayState() == PLAYER_STATE_ESCAPED) SendPlayerLeave(brandId, numberId, "逃跑", nullptr);
            RemoveLogicPlayer(brandId, numberId);
            m_table->occupySeat(seat, false);
        } else if (player.GetPlayState() != PLAYER_STATE_NONE) {
            player.SetPlayState(PLAYER_STATE_SEATED);
        } else if (const RefPtr<IUser> user = GetPlayerUser(seat)) {
            OnExitNormal(user);
        }
    });
}

void CFrameworkLogic::UpdatePlayer() {
    ForEachSnapshot([&](CFrameworkPlayer& player) {
        const RefPtr<IUser> user = GetPlayerUser(player.getSeat());
        if (!user) return;
        player.UpdatePlayer(user, m_settings.falseName);
        SendSnapshot(player, nullptr);
    });
}
