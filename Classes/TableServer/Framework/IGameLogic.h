// What a host calls on the logic of one table. Only the results of the two entry tests matter to it.
#pragma once

#include <cstdint>
#include <string>

#include "TableServer/Framework/IUser.h"

class ITable;

// Each comes with a text of key=value items.
enum : int {
    SVRCMD_AUTOREADY = 0,
    SVRCMD_ENDGAME = 1,
    SVRCMD_SHOWBTN = 3,
    SVRCMD_HINT = 4,
    SVRCMD_BASESCORE = 6,
    SVRCMD_MESSAGEBOX = 7,
};

class IGameLogic {
public:
    virtual ~IGameLogic() = default;

    // Called once, before anything else.
    virtual int onCreate(ITable* table, const std::string& configuration) = 0;
    virtual int onDestory() = 0;
    virtual int onReset(const std::string& text) = 0;
    virtual int onUpdateUserInfo(RefPtr<IUser> user, int what) = 0;
    virtual bool onTestPlayerEnter(RefPtr<IUser> user, short seat, bool relink, std::string& error) = 0;
    virtual bool onTestSeeerEnter(RefPtr<IUser> user, short seat, std::string& error) = 0;
    virtual int onUserEntered(RefPtr<IUser> user, bool relink) = 0;
    virtual int onUserWillLeave(RefPtr<IUser> user, int reason, int extra) = 0;
    virtual int onUserEnterFailed(RefPtr<IUser>) { return 0; }
    virtual int onUserWireBreak(RefPtr<IUser>, int /*secondsToWait*/) { return 0; }
    virtual int onReciveGameCommand(RefPtr<IUser> user, int code, const std::string& text) = 0;
    virtual int onReciveServerCommand(RefPtr<IUser> user, int code, const std::string& text) = 0;
    virtual int onSocketMessage(RefPtr<IUser> user, std::uint16_t id, const char* data, std::uint16_t length) = 0;
    // About once a second.
    virtual int OnTimer() = 0;
};
