/*
 * Creates and releases the one card logic of a table and forwards the table's timer, start, end,
 * messages and player events to it. CreateCardLogic has to come first: before it, and again after
 * ReleaseCardLogic, forwarded calls do nothing, those that return a number give 0, and the getters
 * give null. Calls that carry a user also need that user and the base logic to be present.
 */
#include "TableServer/Logic/SCardLogicSwitch.h"

#include <utility>

#include "TableServer/Logic/Card/SCardLogic.h"

bool CSCardLogicSwitch::CreateCardLogic() {
    if (m_cardLogic) return true;
    m_cardLogic = CSCardLogic::CreateCardLogic(GetLpBaseLogic());
    // The player count is set before Init, so that it is in place when Init runs.
    m_cardLogic->set_max_player(GetMaxPlayerCount());
    m_cardLogic->Init();
    return true;
}

bool CSCardLogicSwitch::ReleaseCardLogic() {
    // The member is cleared before the release starts, so a second release, such as the
    // destructor's after an explicit one, hands on null instead of the old pointer.
    CSCardLogic::ReleaseCardLogic(std::exchange(m_cardLogic, nullptr));
    return true;
}

int CSCardLogicSwitch::OnTimer() {
    return m_cardLogic ? m_cardLogic->OnTimer() : 0;
}

void CSCardLogicSwitch::OnStartGame() {
    if (m_cardLogic) m_cardLogic->OnStartGame();
}

void CSCardLogicSwitch::OnEndGame() {
    if (m_cardLogic) m_cardLogic->OnEndGame();
}

int CSCardLogicSwitch::OnCardLogicMsg(RefPtr<IUser> user, std::uint16_t id, const char* data, int length) {
    return CanForward(user) ? m_cardLogic->OnCardLogicMsg(user, id, data, length) : 0;
}

void CSCardLogicSwitch::OnEnterGame(RefPtr<IUser> user, bool looker) {
    if (CanForward(user)) m_cardLogic->OnEnterGame(user, looker);
}

void CSCardLogicSwitch::OnPlayerStart(RefPtr<IUser> user) {
    if (CanForward(user)) m_cardLogic->OnPlayerStart(user);
}

void CSCardLogicSwitch::OnExitNormal(RefPtr<IUser> user) {
    if (CanForward(user)) m_cardLogic->OnExitNormal(user);
}

void CSCardLogicSwitch::OnExitForc(RefPtr<IUser> user) {
    if (CanForward(user)) m_cardLogic->OnExitForc(user);
}

CSCardJudge* CSCardLogicSwitch::GetLpCardJudge() const {
    return m_cardLogic ? m_cardLogic->getcj() : nullptr;
}

CCardData* CSCardLogicSwitch::GetLpCardData() const {
    return m_cardLogic ? m_cardLogic->getcd() : nullptr;
}

CCardRule* CSCardLogicSwitch::GetLpCardRule() const {
    return m_cardLogic ? m_cardLogic->getcr() : nullptr;
}
