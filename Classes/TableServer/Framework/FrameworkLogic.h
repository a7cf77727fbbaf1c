// The part of a table logic that is the same for every game: users entering and leaving, readiness, chat, server
// commands, and the routing and sending of packets. The seat list comes from CBaseLogic and the game from its module.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>

#include "TableServer/Framework/IGameLogic.h"
#include "TableServer/Framework/ITable.h"
#include "TableServer/Framework/Seats/FrameworkPlayer.h"

enum class TalkType { System = 1 };

class CFrameworkLogic : public IGameLogic {
public:
    // Longer packets are dropped.
    static constexpr int kMaxPacketSize = 10240;

    int onCreate(ITable* table, const std::string& configuration) override;
    int onDestory() override { return 0; }
    int onReset(const std::string&) override { return 0; }
    int onUpdateUserInfo(RefPtr<IUser> user, int what) override;
    bool onTestPlayerEnter(RefPtr<IUser>, short, bool, std::string&) override { return true; }
    bool onTestSeeerEnter(RefPtr<IUser> user, short seat, std::string& error) override;
    int onUserEntered(RefPtr<IUser> user, bool relink) override;
    int onUserWillLeave(RefPtr<IUser> user, int reason, int extra) override;
    int onUserWireBreak(RefPtr<IUser> user, int secondsToWait) override;
    int onReciveGameCommand(RefPtr<IUser>, int, const std::string&) override { return 0; }
    int onReciveServerCommand(RefPtr<IUser> user, int code, const std::string& text) override;
    int onSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) override;
    int OnTimer() override { return 0; }

    virtual int onReciveCommand(RefPtr<IUser>, int, const std::string&) { return 0; }
    virtual int onUserTuoGuanLeaveTest(RefPtr<IUser>) { return 0; }
    virtual int onUserTuoGuanLeave(RefPtr<IUser> user);

    virtual void _SendToAllPlayer(std::uint16_t id, const char* data, int length);
    virtual void _SendToAllPlaying(std::uint16_t id, const char* data, int length);
    virtual void _SendToAllLooker(std::uint16_t id, const char* data, int length);
    virtual void _SendToHisLooker(RefPtr<IUser> user, std::uint16_t id, const char* data, int length);
    virtual void _SendToOnePlayer(RefPtr<IUser> user, std::uint16_t id, const char* data, int length);
    virtual void _SendToNoSelf(RefPtr<IUser> user, std::uint16_t id, const char* data, int length);

    virtual int OnProcessPacket(RefPtr<IUser> user, std::uint16_t id, const char* data, int length);
    virtual int OnFramePacket(RefPtr<IUser> user, std::uint16_t id, const char* data, int length);
    virtual int OnPlayerReady(RefPtr<IUser> user, const msgPlayerStart& record);
    virtual int OnMessageBox(RefPtr<IUser> user, const msgMessageBox& record);
    virtual int OnQueryAction(RefPtr<IUser> user, const msgQueryAction& record) = 0;
    virtual int OnReplyAction(RefPtr<IUser> user, const msgReplyAction& record) = 0;
    virtual int OnReplyActionSetup(RefPtr<IUser> user, const msgReplyActionSetup& record) = 0;
    virtual int OnMsgUserVideoID(RefPtr<IUser> user, const msgVideoID& record);
    virtual int OnMsgTalkMsg(RefPtr<IUser> user, const msgTalkMsg& record);

    // A null `to` is everyone at the table. Hints are given in UTF-8.
    virtual void SendHintInfo(RefPtr<IUser> to, const std::string& text, std::uint32_t color, int method);
    virtual void SendHintInfo(RefPtr<IUser> to, const std::string& text, TalkType type, int method);
    virtual void SendCloseSocketInfor(RefPtr<IUser>, const std::string&) {}
    virtual void SendLookerData(RefPtr<IUser> looker, RefPtr<IUser> to);
    virtual void SendLookerLeave(RefPtr<IUser> looker, RefPtr<IUser> to);
    virtual void SendPlayerData(std::uint32_t brandId, std::uint32_t numberId, RefPtr<IUser> to);
    virtual void SendPlayerDataEx(std::uint32_t brandId, std::uint32_t numberId, RefPtr<IUser> to);
    virtual void SendPlayerLeave(std::uint32_t brandId, std::uint32_t numberId, RefPtr<IUser> to);
    virtual void SendPlayerLeave(std::uint32_t brandId, std::uint32_t numberId, std::string_view reason,
                                 RefPtr<IUser> to);

    virtual RefPtr<IUser> GetLookerUser(std::uint32_t brandId, std::uint32_t numberId);
    virtual RefPtr<IUser> GetPlayerUser(short seat);
    virtual RefPtr<IUser> GetPlayerUser(std::uint32_t brandId, std::uint32_t numberId);

    // The seat list.
    virtual CFrameworkPlayer* GetFrameworkPlayer(short seat) = 0;
    virtual CFrameworkPlayer* GetFrameworkPlayer(std::uint32_t brandId, std::uint32_t numberId) = 0;
    virtual bool AppendLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) = 0;
    virtual bool RemoveLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) = 0;
    virtual bool UpdateLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) = 0;
    virtual bool IsLogicPlayer(std::uint32_t brandId, std::uint32_t numberId) = 0;
    virtual int GetLogicPlayerCountByPlayState(tagPlayerState state) = 0;
    virtual int GetLogicPlayerCount() = 0;

    // The game.
    virtual int OnGamePacket(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) = 0;
    virtual void OnEnterGame(RefPtr<IUser> user, bool looker) = 0;
    virtual void OnPlayerStart(RefPtr<IUser> user) = 0;
    virtual int TestStartGame() = 0;
    virtual void OnStartGame() = 0;
    virtual void OnEndGame() = 0;
    // The host has ended a running game. EndGame has run; the game stops its own steps without scoring.
    virtual void OnAbortGame() = 0;
    virtual bool CanPlayerLeave(std::uint32_t /*brandId*/, std::uint32_t /*numberId*/) { return true; }
    virtual void OnLookerExit(RefPtr<IUser> user) = 0;
    virtual void OnExitNormal(RefPtr<IUser> user) = 0;
    virtual void OnExitForc(RefPtr<IUser> user) = 0;
    virtual bool CanExitEarly(std::uint32_t /*brandId*/, std::uint32_t /*numberId*/) { return false; }
    virtual void OnExitEarly(RefPtr<IUser>) {}
    virtual bool EscapePlayer(RefPtr<IUser> user, const TALLY* tally) = 0;
    virtual int EndGame(const TALLY* tallies, int count) = 0;
    virtual void ArrangePlayer();
    virtual void UpdatePlayer();
    virtual int GetMaxPlayers() = 0;
    virtual int GetMinPlayers() = 0;
    virtual std::uint32_t GetTalkColor(TalkType) { return 0xFFFF0000; }
    virtual void GetPlayerShowItems(std::span<std::uint8_t> items, std::span<std::uint8_t> values,
                                    std::uint8_t& count) = 0;

    ITable* GetTable() const { return m_table; }
    bool IsGameRunning() const { return m_gameRunning; }
    bool IsSysTrust() const { return false; }

    // Runs `work`, putting off until its end any start test made inside it, and returns 1 if a game started then. A
    // ready that arrives from inside the end of a game must not begin the next one before the last step has finished.
    // The framework does this around packets, server commands, entering and leaving; a game does it around its tick.
    template <class Work>
    int DeferStartDuring(Work&& work) {
        ++m_startDeferrals;
        work();
        return FinishDeferral();
    }

    // Decodes a client's packet, and logs one that is malformed.
    template <class Record>
    std::optional<Record> DecodePacket(const char* data, int length) {
        auto record = wire::Decode<Record>(data, length);
        if (!record) LogBadPacket(Record::kId, length);
        return record;
    }

    template <class Record>
    static wire::Packet<> MakeStreamPacket(const Record& record) {
        // A long text's length prefix is two bytes wider than the terminator it replaces.
        static_assert(sizeof(Record) + 2 <= wire::kSendBufferSize);
        return wire::Encode(record);
    }

    template <class Record>
    void SendStreamPacket_OnePlayer(const RefPtr<IUser>& user, const Record& record) {
        if (!user) return;
        const auto packet = MakeStreamPacket(record);
        _SendToOnePlayer(user, Record::kId, packet.data(), static_cast<int>(packet.size()));
    }

    template <class Record>
    void SendStreamPacket_AllPlayer(const Record& record) {
        const auto packet = MakeStreamPacket(record);
        _SendToAllPlayer(Record::kId, packet.data(), static_cast<int>(packet.size()));
    }

    template <class Record>
    void SendStreamPacket_All(const Record& record) {
        SendStreamPacket_AllPlayer(record);
    }

    template <class Record>
    void SendStreamPacket_AllPlaying(const Record& record) {
        const auto packet = MakeStreamPacket(record);
        _SendToAllPlaying(Record::kId, packet.data(), static_cast<int>(packet.size()));
    }

    template <class Record>
    void SendStreamPacket_NoSelf(const RefPtr<IUser>& user, const Record& record) {
        if (!user) return;
        const auto packet = MakeStreamPacket(record);
        _SendToNoSelf(user, Record::kId, packet.data(), static_cast<int>(packet.size()));
    }

    // To `to` alone, or to everyone when it is null.
    template <class Record>
    void SendToOneOrAll(const RefPtr<IUser>& to, const Record& record) {
        to ? SendStreamPacket_OnePlayer(to, record) : SendStreamPacket_All(record);
    }

    void SetPlayerTimer(RefPtr<IUser> user, int seconds);
    void SendVideoLogin(RefPtr<IUser> user);
    // A null user is every seated one.
    void SendUserVideoID(RefPtr<IUser> user, RefPtr<IUser> to);
    void ClearUserVideoID(RefPtr<IUser> user);

    // The value of `key`, or the fallback when it is empty. False, with a cleared value, when there is no host.
    bool GetLuaValue(std::string_view configuration, std::string_view key, int& value, int fallback);
    bool GetLuaValue(std::string_view configuration, std::string_view key, std::string& value,
                     std::string_view fallback);

    static void Random_Seed(int);
    static void POSTERROR(int /*code*/, const char* /*format*/, ...) {}

protected:
    struct Settings {
        bool videoGame = false;
        std::string videoAddress;
        int videoPort = 0;
        int falseName = 0;
        int canChat = 1;
        std::array<std::string, 3> adverts;  // By msgAdUrl::Slot.
        std::string advertMode;
        std::string buttonToRoom;
    };

    // The steps of onCreate, for a game that wants only some: seeding and the host; the keys up to the adverts; ADMODE
    // and BtnToRoom.
    void AttachTable(ITable* table);
    void ReadTableKeys(const std::string& configuration);
    void ReadRoomKeys(const std::string& configuration);

    const Settings& GetSettings() const { return m_settings; }
    void MarkGameStarted();
    void ReadyOnBehalfOf(const RefPtr<IUser>& user);
    // True when the start test must wait; it is then made as soon as it may be.
    bool PutOffStartTest();
    // `text` is GB18030 already.
    static msgMessageBox MakeHintBox(std::string_view text, std::uint32_t color, int method);

    // In the host's order.
    void ForEachPlayer(auto&& visit) {
        for (RefPtr<IUser> player; m_table && m_table->getNextPlayer(player);) visit(player);
    }
    void ForEachLooker(auto&& visit) {
        for (RefPtr<IUser> looker; m_table && m_table->getNextSeeer(looker);) visit(looker);
    }
    // In seat order. Each is looked up when its turn comes, since a visit may change the seats.
    void ForEachSnapshot(auto&& visit) {
        for (short seat = 0; seat < GetMaxPlayers(); ++seat) {
            if (CFrameworkPlayer* player = GetFrameworkPlayer(seat)) visit(*player);
        }
    }

private:
    template <class Record>
    void Dispatch(int (CFrameworkLogic::*handler)(RefPtr<IUser>, const Record&), const RefPtr<IUser>& user,
                  const char* data, int length);
    void LogBadPacket(std::uint16_t id, int length);
    int FinishDeferral();

    CFrameworkPlayer* SnapshotOf(const IUser& user);
    const CFrameworkPlayer* AnnouncedPlayer(std::uint32_t brandId, std::uint32_t numberId);
    void SendSnapshot(const CFrameworkPlayer& player, const RefPtr<IUser>& to);

    bool SeatPlayer(const IUser& user);
    void SendTableDescription(const RefPtr<IUser>& user);
    void IntroduceUsers(const RefPtr<IUser>& user);
    void AnnounceEntry(const RefPtr<IUser>& user, bool relink);
    void SendRoomLinks(const RefPtr<IUser>& user);
    void MakeReady(const RefPtr<IUser>& user, CFrameworkPlayer& player);
    void SeePlayerOut(const RefPtr<IUser>& user, CFrameworkPlayer& player);

    void EndGameOnCommand(const RefPtr<IUser>& user, const std::string& text);
    void ShowButtons(const RefPtr<IUser>& user, const std::string& text);
    void ShowMessage(const RefPtr<IUser>& user, const std::string& text, int method);
    void BroadcastMessageBox(const std::string& text);

    ITable* m_table = nullptr;
    Settings m_settings;
    bool m_gameRunning = false;
    std::uint32_t m_gamesStarted = 0;
    int m_seatCount = 0;
    int m_startDeferrals = 0;
    bool m_startTestDue = false;
    std::map<std::uint64_t, std::uint32_t> m_videoIds;
};
