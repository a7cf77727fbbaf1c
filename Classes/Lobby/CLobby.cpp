/*
 * Carries the screens' requests to a lobby engine or a room engine and returns payment events to
 * the store screen. Starting either engine first drops both, so a login ends a room connection and
 * entering a room ends the lobby connection. Room, table and player queries use static engine
 * functions and need no live engine here. The constructor registers the object for store and
 * launcher events, and the destructor withdraws it.
 */
#include "Lobby/CLobby.h"

#include <algorithm>
#include <vector>

#include "Lobby/Clients/GameEngine.h"
#include "Lobby/Clients/LobbyEngine.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/IStoreInvoke.h"

namespace {

// The instance that CreateLobby shares between its callers. ReleaseLobby clears it, so the next
// call makes a new one.
ILobby* g_facade = nullptr;

// reset() gives up only this reference, and an engine that others still hold would live on, so it
// is retired first.
void Drop(auto& engine) {
    if (engine) engine->Retire();
    engine.reset();
}

}  // namespace

ILobby* ILobby::CreateLobby() {
    if (!g_facade) g_facade = new CLobby;
    return g_facade;
}

void ILobby::ReleaseLobby(ILobby* lobby) {
    // Both globals are cleared before the delete, and only when they point to this object.
    if (lobby == g_facade) g_facade = nullptr;
    if (lobby == g_lpLobby) g_lpLobby = nullptr;
    delete lobby;
}

CLobby::CLobby() {
    IStoreInvoke::AttachListener(this);
    ITV::attachListener(this);
}

CLobby::~CLobby() {
    // The engines have this object as their listener, so they go first, while it is still whole.
    DropEngines();
    IStoreInvoke::AttachListener(nullptr);
    ITV::attachListener(nullptr);
}

void CLobby::DropEngines() {
    Drop(m_lobbyEngine);
    Drop(m_gameEngine);
}

int CLobby::SetGame(IGame* game) {
    m_game = game;
    // The screen is stored before StartGame, so GetGame already answers it during that call. Null
    // only clears the screen.
    if (m_game && m_gameEngine) m_gameEngine->StartGame();
    return 1;
}

int CLobby::PreLogin(const std::string& address, const std::string& port) {
    return LobbyEngine::PreLogin(address, port);
}

void CLobby::StartLobbyEngine(std::shared_ptr<LobbyEngine> engine, bool sessionLogin) {
    DropEngines();
    m_lobbyEngine = std::move(engine);
    // The listener is set before the start, so that events from the start itself have a receiver.
    m_lobbyEngine->setLobbyListener(this);
    m_lobbyEngine->start(sessionLogin);
}

int CLobby::Login(const std::string& name, const std::string& password, USERTYPE type) {
    StartLobbyEngine(std::make_shared<LobbyEngine>(name, password, type), false);
    return 1;
}

int CLobby::Login() {
    // Starts the kept engine again with the details it was made with. After a room has been
    // entered that engine is gone, and the answer is 0.
    if (!m_lobbyEngine) return 0;
    m_lobbyEngine->end();
    m_lobbyEngine->start(false);
    return 1;
}

int CLobby::SessionLogin() {
    StartLobbyEngine(std::make_shared<LobbyEngine>(), true);
    return 1;
}

int CLobby::CancelLogin() {
    if (m_lobbyEngine) m_lobbyEngine->CancleRequest();
    // The engine is kept after the cancel, so Login() without arguments can start it again.
    return m_lobbyEngine != nullptr;
}

int CLobby::CancelEnterRoom() {
    if (m_gameEngine) m_gameEngine->CancleRequest();
    return m_gameEngine != nullptr;
}

int CLobby::LeaveGame() {
    return m_gameEngine ? m_gameEngine->LeaveGame() : 0;
}

int CLobby::GetUserType() {
    return m_lobbyEngine ? LobbyEngine::getUserType() : -1;
}

int CLobby::GetUserID(LONG& brandId, LONG& numericId) {
    return LobbyEngine::GetUserID(brandId, numericId);
}

int CLobby::GetUserInfo(PlayerInfoX& info) {
    return LobbyEngine::GetUserInfo(info);
}

int CLobby::GetRoomCount() {
    return GameEngine::GetRoomCount();
}

bool CLobby::GetRoomInfo(int index, RoomInfoX& info) {
    return GameEngine::GetRoomInfo(index, info);
}

int CLobby::EnterListedRoom(int index, Visit visit) {
    std::string id, address, port;
    // A refusal returns before anything is dropped, so the present connection stays.
    if (!GameEngine::EnterRoom(index, id, address, port)) return 0;
    StartGameEngine(id, address, port, visit);
    return 1;
}

void CLobby::StartGameEngine(const std::string& roomId, const std::string& address, const std::string& port,
                             Visit visit) {
    DropEngines();
    // The visit becomes two flags, one here and one in start(): Chosen gives false and false,
    // QuickStart false and true, LoadUserData true and false.
    m_gameEngine = std::make_shared<GameEngine>(roomId.c_str(), visit == Visit::LoadUserData);
    m_gameEngine->setLobbyListener(this);
    m_gameEngine->start(address.c_str(), port.c_str(), visit == Visit::QuickStart);
}

int CLobby::RelinkRoom() {
    if (m_gameEngine) m_gameEngine->start();
    return 1;
}

int CLobby::LeaveRoom() {
    Drop(m_gameEngine);
    return 1;
}

int CLobby::GetProductInfo(int index, ProductInfoX& product) {
    product = DataCache().getProduct(index);
    engine::Log("Name: %s - Price: %s", product.name.c_str(), product.priceText.c_str());
    engine::Log("Product identifier: %s", product.productKey.c_str());
    return 1;
}

int CLobby::PayProduct(int index) {
    // Held by value, so the key stays the same even if the callback below changes the cache.
    const ProductInfoX product = DataCache().getProduct(index);
    engine::Log("PayProduct 1");
    // This comes first: an order may fail at once, and the store would then begin to wait after the end.
    onReqAppleTransaction(kPurchaseAsked);
    IStoreInvoke::PayProduct(IStoreInvoke::kOpenOrder, product.productKey.c_str());
    return 1;
}

int CLobby::GetSeatCount() {
    return GameEngine::GetSeatCount();
}

int CLobby::GetTableCount() {
    return GameEngine::GetTableCount();
}

int CLobby::GetTableInfo(int index, TableInfoX& info) {
    return GameEngine::GetTableInfo(index, info);
}

int CLobby::GetPlayerInfo(int table, int seat, PlayerInfoX& info) {
    // Callers count tables from 0 and the engine from 1, so table 0 is asked for as 1. Seats pass
    // unchanged. SitDown shifts in the same way.
    return GameEngine::GetPlayerInfo(table + 1, seat, info);
}

int CLobby::SitDown(int table, int seat) {
    if (m_gameEngine) m_gameEngine->sitDown(table + 1, seat);
    return m_gameEngine != nullptr;
}

int CLobby::SendPacket(int id, const char* data, int length) {
    using ZQProtocol::V10::Game::GameClient::ClientToServerMessage;
    if (!m_gameEngine) return 0;
    // The length is checked while it is still an int: cut to 16 bits, 65537 would become 1. Null
    // data is accepted with length 0, where nothing is copied.
    if (!ClientToServerMessage::Fits(length) || (!data && length > 0)) {
        engine::LogError("Table message %d of %d bytes cannot be sent", id, length);
        return 0;
    }
    ClientToServerMessage message;
    message.id = static_cast<std::int16_t>(id);
    message.length = static_cast<std::int16_t>(length);
    std::copy_n(data, length, message.data.begin());
    return m_gameEngine->Send(message);
}

int CLobby::Send(const char* data, int length) {
    if (m_gameEngine && data && length > 0) {
        // The engine takes a pointer it may write through, so it gets a copy and the caller's
        // bytes stay as they are.
        std::vector<char> frame(data, data + length);
        m_gameEngine->SendPacketWithEncrypt(frame.data(), length);
    }
    return 1;
}

int CLobby::ChangeSeat() {
    if (m_gameEngine) m_gameEngine->changeSeat();
    return 0;
}

bool CLobby::IsNeedSignCard(int index) {
    GameDataCache& cache = DataCache();
    const std::vector<std::string>& urls = cache.Rooms().signUpUrls;
    if (index < 0 || index >= std::ssize(urls)) return false;
    // Remembers each valid room that is asked about, even one with an empty sign-up URL. An index
    // out of range leaves the earlier value.
    cache.signUp().roomIndex = index;
    return !urls[index].empty();
}

void CLobby::onReqProducts(int count) {
    if (m_store) m_store->OnRespProducts(count);
}

void CLobby::onReqAppleTransaction(int state) {
    if (m_store) m_store->OnReqTransaction(state);
}

void CLobby::onReqServerTransaction(bool ok, int value, int kind) {
    if (m_store) m_store->OnReqServerTransaction(ok, value, kind);
}

void CLobby::onLoginData(int brandId, const char* userId, unsigned char* session) {
    GameDataCache& cache = DataCache();
    cache.set_brandID(static_cast<DWORD>(brandId));
    // No length comes with `session`; it must hold at least sizeof(SessionId) bytes.
    cache.setRoomSession(session, sizeof(GameDataCache::SessionId));
    cache.set_userID(userId);
}

void CLobby::onRoomData(const TVRoomData& room) {
    // A cut address would name some other host.
    if (room.IP.size() > GameEngine::kMaxAddressText)
        return engine::LogError("The launcher's room address is too long");
    // The launcher names the room itself, so no list index is looked up. Any present connection is
    // dropped.
    StartGameEngine(std::to_string(room.ID), room.IP, std::to_string(room.Port), Visit::Chosen);
}
