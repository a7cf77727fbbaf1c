/*
 * Hands a host a new CGameLogic as an IGameLogic, which DestoryGameLogicObject later deletes.
 */
#include "TableServer/Game/GameModule.h"

#include "TableServer/Game/GameLogic.h"

std::uint32_t GetInterfaceVersion() {
    return 0x01110505;
}

IGameLogic* CreateGameLogicObject() {
    return new CGameLogic;
}

void DestoryGameLogicObject(IGameLogic* logic) {
    delete logic;
}
