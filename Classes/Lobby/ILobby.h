// The one object through which the screens and the online table use the online services.
#pragma once

#include <string>

#include "Lobby/ScreenCallbacks.h"
#include "Lobby/ScreenRecords.h"
#include "Platform/Types.h"

// An operation answers 1, or 0 when the connection that it needs does not exist. Results arrive later, through the
// registered callbacks.
class ILobby {
public:
    enum USERTYPE : int {
        USERTYPE_KELP = 0,
        USERTYPE_MOSS = 1,
        USERTYPE_FERN = 2,
        USERTYPE_ANONYMOUS = 3,
        USERTYPE_TARLO = 4,
        USERTYPE_RUSK = 5,
        USERTYPE_VORIN = 6,
    };

    // The process's facade, made on first use.
    static ILobby* CreateLobby();
    static void ReleaseLobby(ILobby* lobby);

    virtual ~ILobby() = default;

    // Null unregisters.
    virtual int SetLogin(ILogin* login) = 0;
    virtual ILogin* GetLogin() = 0;
    virtual int SetFillUp(IFillUp* fillUp) = 0;
    virtual IFillUp* GetFillUp() = 0;
    virtual int SetRegister(IRegister* screen) = 0;
    virtual IRegister* GetRegister() = 0;
    virtual int SetAnnounce(IAnnounce* announce) = 0;
    virtual IAnnounce* GetAnnounce() = 0;
    virtual int SetSite(ISite* site) = 0;
    virtual ISite* GetSite() = 0;
    virtual int SetRoom(IRoom* room) = 0;
    virtual IRoom* GetRoom() = 0;
    virtual int SetStore(IStore* store) = 0;
    virtual IStore* GetStore() = 0;
    // In a room, registering a game view also turns the room connection into the game connection.
    virtual int SetGame(IGame* game) = 0;
    virtual IGame* GetGame() = 0;

    // Replaces the lobby server for the next login.
    virtual int PreLogin(const std::string& address, const std::string& port) = 0;
    virtual int Login(const std::string& name, const std::string& password, USERTYPE type) = 0;
    // Tries the same account again.
    virtual int Login() = 0;
    // Fetches the temporary session with which the store verifies a payment.
    virtual int SessionLogin() = 0;
    virtual int CancelLogin() = 0;
    virtual int CancelEnterRoom() = 0;
    virtual int LeaveGame() = 0;

    // A USERTYPE, or -1 once the lobby connection has made way for a room.
    virtual int GetUserType() = 0;
    virtual int GetUserID(LONG& brandId, LONG& numericId) = 0;
    virtual int GetUserInfo(PlayerInfoX& info) = 0;

    virtual int GetRoomCount() = 0;
    virtual bool GetRoomInfo(int index, RoomInfoX& info) = 0;
    // 0 when the room has no usable address; the present connection then stays.
    virtual int EnterRoom(int index) = 0;
    virtual int RelinkRoom() = 0;
    virtual int LeaveRoom() = 0;

    virtual int GetProductInfo(int index, ProductInfoX& product) = 0;
    virtual int PayProduct(int index) = 0;

    // Tables are numbered from 0 here.
    virtual int GetSeatCount() = 0;
    virtual int GetTableCount() = 0;
    virtual int GetTableInfo(int index, TableInfoX& info) = 0;
    virtual int GetPlayerInfo(int table, int seat, PlayerInfoX& info) = 0;
    virtual int SitDown(int table, int seat) = 0;
    virtual int QuickSitDown() = 0;
    // Visits the first room only to learn the user's score.
    virtual int LoadUserInfo() = 0;

    // Sends a table message to the game server.
    virtual int SendPacket(int id, const char* data, int length) = 0;
    // Sends a frame that is complete but not yet enciphered.
    virtual int Send(const char* data, int length) = 0;
    // Always answers 0.
    virtual int ChangeSeat() = 0;
    // Also remembers the room, to be entered when its sign card says that no sign-up is due.
    virtual bool IsNeedSignCard(int index) = 0;
};

// Null until the main menu or the site screen sets it to CreateLobby().
inline ILobby* g_lpLobby = nullptr;
