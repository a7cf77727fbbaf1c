// The entry points through which a host obtains a Dou Di Zhu table logic.
#pragma once

#include <cstdint>

class IGameLogic;

extern "C" {

// The version of IGameLogic and ITable that this module speaks.
std::uint32_t GetInterfaceVersion();
IGameLogic* CreateGameLogicObject();
void DestoryGameLogicObject(IGameLogic* logic);
}
