// The table logic of one Dou Di Zhu table, as a host drives it. The framework seats the users and the card logic plays
// the game; this joins the two and keeps the money rules: base score, result, service pay and the price of escaping.
#pragma once

#include <array>
#include <vector>

#include "TableServer/Framework/BaseLogic.h"
#include "TableServer/Game/GameSettings.h"
#include "TableServer/Logic/GameTerms.h"
#include "TableServer/Logic/SCardLogicSwitch.h"

class CSCardLogicEx;

class CGameLogic : public CBaseLogic, public CSCardLogicSwitch {
public:
    using SeatAmounts = std::array<std::int64_t, kSeatCount>;

    // A host of this play type wants the doubled-scoring amount in its tallies.
    static constexpr std::uint16_t kDoubledScoringPlayType = 4;

    int onCreate(ITable* table, const std::string& configuration) override;
    int onReciveServerCommand(RefPtr<IUser> user, int code, const std::string& text) override;
    int OnTimer() override;

    int OnGamePacket(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) override;
    int OnGameLogicMsg(RefPtr<IUser> user, std::uint16_t id, const char* data, int length);
    int OnMsgTest(RefPtr<IUser> user, const char* data, int length);
    int OnMessageBox(RefPtr<IUser> user, const msgMessageBox& record) override;

    void OnEnterGame(RefPtr<IUser> user, bool looker) override;
    void OnPlayerStart(RefPtr<IUser> user) override { CSCardLogicSwitch::OnPlayerStart(user); }
    void OnStartGame() override;
    void OnEndGame() override { CSCardLogicSwitch::OnEndGame(); }
    void OnAbortGame() override;
    void OnExitNormal(RefPtr<IUser> user) override { CSCardLogicSwitch::OnExitNormal(user); }
    void OnExitForc(RefPtr<IUser> user) override;
    int OnWinLostResult() override;

    void OnLookerExit(RefPtr<IUser>) override {}
    void OnLookerWatchAllowTypeChange(RefPtr<IUser>, bool) override {}
    void OnPlayerWatchAllowTypeChange(RefPtr<IUser>, std::uint8_t) override {}
    void SendAwardHintInfo(int) {}

    int GetMaxPlayers() override { return kSeatCount; }
    int GetMinPlayers() override { return kSeatCount; }
    short GetMaxPlayerCount() override { return kSeatCount; }
    int GetWaitLastReadyTime() override { return 30; }
    void GetPlayerShowItems(std::span<std::uint8_t> items, std::span<std::uint8_t> values,
                            std::uint8_t& count) override;
    CBaseLogic* GetLpBaseLogic() override { return this; }

    // Chooses the base score of the game that starts.
    void InitBasePlayTypeScore();
    // Cuts a score down to a round number.
    static void IntpartNum(std::int64_t& value);
    // One player's fee. `pay` is left alone when there is none.
    void CalServicePay(std::int64_t& pay);
    // Limits `amounts` so that nobody loses more than the fee leaves them, and no farmer wins more.
    void CalRealWinLost(short banker, const SeatAmounts& amounts, std::int64_t pay, SeatAmounts& real,
                        SeatAmounts& paid);

private:
    // What a game comes to, by seat.
    struct Settlement {
        SeatAmounts units{};  // In base scores, before any limit.
        SeatAmounts real{};
        SeatAmounts paid{};
    };

    CSCardLogicEx& Cards() const;
    CCardDataEx& Data() const;
    void ChangeBaseScore(const std::string& text);
    void SendGameConfig(const RefPtr<IUser>& user);

    std::int64_t ScoreAt(short seat);
    std::int64_t ChooseBaseScore();
    bool ScoresAreLimited() const { return GetTable()->isTypeScoreLimitAboveZero(); }

    void AwardSpring(short winner);
    bool FinishTask(short winner);
    SeatAmounts CountUnits(short winner);
    Settlement Settle(const SeatAmounts& units);
    void SendResult(const Settlement& settlement);
    std::vector<TALLY> ResultTallies(const Settlement& settlement);
    TALLY MakeTally(const CLogicPlayer& player, const Settlement& settlement, TALLY::Result whenLosing);
    static void SetDetail(TALLY& tally, const std::string& text);

    Settlement SettleEscape(const IUser& escaper);
    std::int64_t EscapeMultiple(short seat);
    std::vector<TALLY> EscapeTallies(const Settlement& settlement);

    GameSettings m_rules;
};
