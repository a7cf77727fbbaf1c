/*
 * Creates the card logic, setting its player count before init runs, and keeps an existing one
 * when asked again.
 */
#include "TableClient/Logic/CCCardLogicSwitch.h"

BOOL CCCardLogicSwitch::CreateCardLogic() {
    if (m_lpCardLogic) return TRUE;
    m_lpCardLogic.reset(CCCardLogic::create_card_logic(GetFrameworkInterface()));
    m_lpCardLogic->set_max_player(static_cast<short>(GetMaxPlayerCount()));
    m_lpCardLogic->init();
    return TRUE;
}

BOOL CCCardLogicSwitch::ReleaseCardLogic() {
    m_lpCardLogic.reset();
    return TRUE;
}
