/*
 * Ties the console server to the game module's own logic.
 */
#include "TableServer/Console/IConsoleServer.h"

#include "TableServer/Game/GameModule.h"

IGameLogic* IConsoleServer::CreateGameLogic() {
    return CreateGameLogicObject();
}
