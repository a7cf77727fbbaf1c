// How the online services report to the screens. A screen registers with ILobby while it lives; a result for a screen
// that is not registered is dropped. All texts are UTF-8, and nobody reads the results.
#pragma once

#include <string>

// The codes of ILogin::OnRespLogin.
enum {
    LOGINRESP_OK = 0,
    LOGINRESP_VERSION = 1,
    LOGINRESP_ERROR = 4,
    LOGINRESP_FILLUP = 5,
    LOGINRESP_LEFT = 6,
};

// The codes of ISite::OnRespRoom. Those from 3 to 7 stand for the room server's hint of that name.
enum RoomResponse {
    kRoomEntered = 0,
    kRoomFailed = 1,
    kRoomVersionRefused = 2,
    kRoomHintFull = 3,
    kRoomHintDown = 4,
    kRoomHintBycd = 5,
    kRoomHintTpup = 6,
    kRoomHintFcgr = 7,
    // Also ends the wait for a reconnection that only fetched the score.
    kRoomRelinkCancelled = 8,
};

// The codes of IRoom::OnRespSitDown.
enum SitDownResponse {
    kSitDownStarted = 0,
    kSitDownRefused = 2,
};

// The states of IStore::OnReqTransaction.
enum PurchaseState {
    kPaymentStarted = 0,
    kPaymentSucceeded = 1,
    kPaymentFailed = 2,
    kPurchaseAsked = 4,
    kOrderFailed = 5,
};

class ILogin {
public:
    virtual ~ILogin() = default;
    virtual int OnRespLogin(int code, const std::string& message) = 0;
};

class IAnnounce {
public:
    virtual int OnRespAnnounce(bool changed, const std::string& text) = 0;

protected:
    ~IAnnounce() = default;
};

class IRegister {
public:
    virtual int OnRespCheckName(int code, const std::string& message) = 0;
    virtual int OnRespRegister(int code, const std::string& message) = 0;

protected:
    ~IRegister() = default;
};

class IFillUp {
public:
    virtual int OnRespFillUp(int code, const std::string& message) = 0;

protected:
    ~IFillUp() = default;
};

class ISite {
public:
    virtual ~ISite() = default;
    // A room's player count changed; -1 when the room is not known.
    virtual int OnRoomInfo(int roomIndex) = 0;
    virtual int OnRespRoom(int code, const std::string& message) = 0;
    virtual int OnUserInfo() = 0;
    virtual int OnDailyPresent(int code, int value, const std::string& message) = 0;
};

// Tables are numbered from 0 here.
class IRoom {
public:
    virtual ~IRoom() = default;
    virtual int OnTableInfo(int tableIndex) = 0;
    virtual int OnPlayerInfo(int table, int seat) = 0;
    virtual int OnRespSitDown(int code, const std::string& message) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;
    virtual int OnRespProducts(int count) = 0;
    virtual int OnReqTransaction(int state) = 0;
    // The server's verdict on a payment, or (false, 0, 0) when the road to it broke.
    virtual int OnReqServerTransaction(bool ok, int value, int kind) = 0;
};

// The data is a deciphered packet body, valid during the call.
class IGame {
public:
    virtual ~IGame() = default;
    virtual int Recv(int command, char* data, int length) = 0;
    virtual void OnPlayerLeaveEx() = 0;
    virtual void OnPacketChatMsg(char* data, int length) = 0;
};
