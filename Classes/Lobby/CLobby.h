// The lobby facade. It owns at most one lobby connection and one room connection, which take turns on the one socket,
// and it keeps the screens' callbacks. It also hears the payment flow and the TV launcher.
#pragma once

#include <memory>

#include "Lobby/ILobby.h"
#include "Platform/Bridge/IStoreListener.h"
#include "Platform/Bridge/ITV.h"

// Declarations are enough for the shared_ptr members, because make_shared binds the destruction of
// an engine where its full type is known.
class GameEngine;
class LobbyEngine;

class CLobby : public ILobby, public IStoreListener, public ITVListener {
public:
    CLobby();
    ~CLobby() override;

    // The setters built on Keep replace the earlier callback without telling it. Passing null
    // removes it.
    int SetLogin(ILogin* login) override { return Keep(m_login, login); }
    ILogin* GetLogin() override { return m_login; }
    int SetFillUp(IFillUp* fillUp) override { return Keep(m_fillUp, fillUp); }
    IFillUp* GetFillUp() override { return m_fillUp; }
    int SetRegister(IRegister* screen) override { return Keep(m_register, screen); }
    IRegister* GetRegister() override { return m_register; }
    int SetAnnounce(IAnnounce* announce) override { return Keep(m_announce, announce); }
    IAnnounce* GetAnnounce() override { return m_announce; }
    int SetSite(ISite* site) override { return Keep(m_site, site); }
    ISite* GetSite() override { return m_site; }
    int SetRoom(IRoom* room) override { return Keep(m_room, room); }
    IRoom* GetRoom() override { return m_room; }
    int SetStore(IStore* store) override { return Keep(m_store, store); }
    IStore* GetStore() override { return m_store; }
    // Not a plain Keep: with a room engine present, setting a screen also starts the game.
    int SetGame(IGame* game) override;
    IGame* GetGame() override { return m_game; }

    int PreLogin(const std::string& address, const std::string& port) override;
    int Login(const std::string& name, const std::string& password, USERTYPE type) override;
    // Needs an engine left from an earlier login; the other two forms make a new one.
    int Login() override;
    int SessionLogin() override;
    int CancelLogin() override;
    int CancelEnterRoom() override;
    int LeaveGame() override;
    int GetUserType() override;
    int GetUserID(LONG& brandId, LONG& numericId) override;
    int GetUserInfo(PlayerInfoX& info) override;
    int GetRoomCount() override;
    bool GetRoomInfo(int index, RoomInfoX& info) override;
    // The three ways into a listed room share EnterListedRoom and differ in the Visit.
    // QuickSitDown and LoadUserInfo take the room at index 0, and each answers 0 when the room
    // cannot be entered.
    int EnterRoom(int index) override { return EnterListedRoom(index, Visit::Chosen); }
    int RelinkRoom() override;
    int LeaveRoom() override;
    int GetProductInfo(int index, ProductInfoX& product) override;
    int PayProduct(int index) override;
    int GetSeatCount() override;
    int GetTableCount() override;
    int GetTableInfo(int index, TableInfoX& info) override;
    int GetPlayerInfo(int table, int seat, PlayerInfoX& info) override;
    int SitDown(int table, int seat) override;
    int QuickSitDown() override { return EnterListedRoom(0, Visit::QuickStart); }
    int LoadUserInfo() override { return EnterListedRoom(0, Visit::LoadUserData); }
    int SendPacket(int id, const char* data, int length) override;
    int Send(const char* data, int length) override;
    int ChangeSeat() override;
    bool IsNeedSignCard(int index) override;

    // Payment events go straight to the store screen and are lost while none is set.
    void onReqProducts(int count) override;
    void onReqAppleTransaction(int state) override;
    void onReqServerTransaction(bool ok, int value, int kind) override;

    // Only fills the data cache. It is onRoomData that opens a connection.
    void onLoginData(int brandId, const char* userId, unsigned char* session) override;
    void onRoomData(const TVRoomData& room) override;

private:
    enum class Visit { Chosen, QuickStart, LoadUserData };

    // Works on a reference to the member, so one template serves each callback type.
    template <class Callback>
    static int Keep(Callback*& kept, Callback* callback) {
        kept = callback;
        return 1;
    }

    // Runs before either engine starts, which keeps two connections from wanting the socket at
    // once.
    void DropEngines();
    void StartLobbyEngine(std::shared_ptr<LobbyEngine> engine, bool sessionLogin);
    int EnterListedRoom(int index, Visit visit);
    void StartGameEngine(const std::string& roomId, const std::string& address, const std::string& port, Visit visit);

    // These pointers are borrowed and never deleted here, so a screen must set its own back to
    // null before it goes away.
    ILogin* m_login = nullptr;
    IFillUp* m_fillUp = nullptr;
    IRegister* m_register = nullptr;
    IAnnounce* m_announce = nullptr;
    ISite* m_site = nullptr;
    IRoom* m_room = nullptr;
    IStore* m_store = nullptr;
    IGame* m_game = nullptr;
    // At most one of these two is set, since both start functions drop the pair first. LeaveRoom
    // empties the second and does not bring the first back, so a new login is needed after it.
    std::shared_ptr<LobbyEngine> m_lobbyEngine;
    std::shared_ptr<GameEngine> m_gameEngine;
};
