// The base of a game module that owns the table's card logic and passes the table's events on to it.
#pragma once

#include <cstdint>
#include <string>

#include "TableServer/Framework/IUser.h"

class CBaseLogic;
class CCardData;
class CCardRule;
class CSCardJudge;
class CSCardLogic;

class CSCardLogicSwitch {
public:
    CSCardLogicSwitch() = default;
    CSCardLogicSwitch(const CSCardLogicSwitch&) = delete;
    CSCardLogicSwitch& operator=(const CSCardLogicSwitch&) = delete;
    virtual ~CSCardLogicSwitch() { ReleaseCardLogic(); }

    virtual CBaseLogic* GetLpBaseLogic() = 0;
    virtual short GetMaxPlayerCount() = 0;

    // Keeps a card logic that exists already.
    bool CreateCardLogic();
    bool ReleaseCardLogic();

    void onCreate(const std::string& /*configuration*/) {}
    int OnTimer();
    void OnStartGame();
    void OnEndGame();
    int OnCardLogicMsg(RefPtr<IUser> user, std::uint16_t id, const char* data, int length);
    void OnEnterGame(RefPtr<IUser> user, bool looker);
    void OnPlayerStart(RefPtr<IUser> user);
    void OnExitNormal(RefPtr<IUser> user);
    void OnExitForc(RefPtr<IUser> user);

    // All null until CreateCardLogic.
    CSCardLogic* GetLpCardLogic() const { return m_cardLogic; }
    CSCardJudge* GetLpCardJudge() const;
    CCardData* GetLpCardData() const;
    CCardRule* GetLpCardRule() const;

private:
    bool CanForward(const RefPtr<IUser>& user) { return user && m_cardLogic && GetLpBaseLogic(); }

    CSCardLogic* m_cardLogic = nullptr;
};
