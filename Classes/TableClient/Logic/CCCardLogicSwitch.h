// Owns the client's card logic on behalf of a game's screen, and forwards to it. Without a logic all answers are 0.
#pragma once

#include <memory>

#include "TableClient/Logic/Card/CCCardLogic.h"

// A screen derives from this and supplies the player count and the framework. CreateCardLogic
// calls both of these pure virtuals, so it must not run from this class's constructor.
class CCCardLogicSwitch {
public:
    virtual ~CCCardLogicSwitch() = default;
    virtual int GetMaxPlayerCount() = 0;
    virtual GCFW::uiFrameworkInterface* GetFrameworkInterface() = 0;
    virtual int OnGameTimer(long long id, UINT secondsLeft) {
        return Forward(&CCCardLogic::OnGameTimer, static_cast<UINT>(id), secondsLeft);
    }

    // Keeps a logic that exists.
    BOOL CreateCardLogic();
    BOOL ReleaseCardLogic();

    int OnPlayerData(GCFW::UserId user, DWORD flags) { return Forward(&CCCardLogic::OnPlayerData, user, flags); }
    int OnPlayerEnter(GCFW::UserId user, BOOL relink) { return Forward(&CCCardLogic::OnPlayerEnter, user, relink); }
    int OnPlayerLeave(GCFW::UserId user, const char* reason) {
        return Forward(&CCCardLogic::OnPlayerLeave, user, reason);
    }
    int OnPlayerStart(GCFW::UserId user, DWORD reserved) {
        return Forward(&CCCardLogic::OnPlayerStart, user, reserved);
    }
    int OnPlayerTimer(GCFW::UserId user, DWORD reserved, UINT seconds) {
        return Forward(&CCCardLogic::OnPlayerTimer, user, reserved, seconds);
    }
    int OnReceivePacket(unsigned short id, const char* data, unsigned short length) {
        return Forward(&CCCardLogic::OnReceivePacket, id, data, length);
    }
    int OnNotifyMessage(UINT command, UINT wparam, UINT lparam, const std::string& key) {
        return Forward(&CCCardLogic::OnNotifyMessage, command, wparam, lparam, key);
    }

    // This and the three getters below lend pointers that the logic keeps alive at most until
    // ReleaseCardLogic, so fetch them anew and check for null.
    CCCardLogic* GetLpCardLogic() const { return m_lpCardLogic.get(); }
    CCardData* GetLpCardData() const { return m_lpCardLogic ? m_lpCardLogic->getcd() : nullptr; }
    CCardRule* GetLpCardRule() const { return m_lpCardLogic ? m_lpCardLogic->getcr() : nullptr; }
    CCCardJudge* GetLpCardJudge() const { return m_lpCardLogic ? m_lpCardLogic->getcj() : nullptr; }

private:
    template <class Operation, class... Arguments>
    int Forward(Operation operation, const Arguments&... arguments) {
        // Calling through a member pointer still dispatches virtually, so an override in the
        // derived logic is the one that runs.
        return m_lpCardLogic ? (*m_lpCardLogic.*operation)(arguments...) : 0;
    }

    // The logic must go back through release_card_logic, not a plain delete. The deleter is a
    // function pointer, so it has to be given here; reset keeps it for the next logic.
    std::unique_ptr<CCCardLogic, void (*)(CCCardLogic*)> m_lpCardLogic{nullptr, CCCardLogic::release_card_logic};
};
