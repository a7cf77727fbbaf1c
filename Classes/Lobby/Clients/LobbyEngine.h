// The client of the lobby server. A login runs from the key through the version check and the player's data to the
// room list; each reply asks for the next. A session login only fetches the session that verifies a payment.
#pragma once

#include <string>

#include "Lobby/Clients/RoomListDownload.h"
#include "Lobby/Link/SmartSocket.h"

class LobbyEngine : public SmartSocket {
public:
    static ILobby::USERTYPE getUserType() { return _userType; }

    // These read and write the data cache, so they hold after the connection has gone.
    static int PreLogin(const std::string& address, const std::string& port);
    static int GetUserID(LONG& brandId, LONG& numericId);
    static int GetUserInfo(PlayerInfoX& info);

    // For a session login: the cache keeps the user who is logged in.
    LobbyEngine() = default;
    // A name or password too long for the protocol is left empty.
    LobbyEngine(const std::string& user, const std::string& password, ILobby::USERTYPE type);

    // An empty name or password keeps the earlier one.
    void setLoginInfo(const std::string& user, const std::string& password, ILobby::USERTYPE type);

    virtual void start(bool sessionLogin);
    // Back to the beginning, ready to be started again.
    virtual void end();
    int Logout();

    void OnSocketClose(void* socket, int code) override;
    void OnPacketRespKey(const char* body, int length) override;

private:
    std::span<const Route> Routes() const override;

    void RequestVersionCheck();
    void OnVersionChecked(const ZQProtocol::V10::LobbyVN::RespCheckVersion& reply);
    void RequestPlayerConnect();
    std::string DeviceIdentity();
    void OnPlayerData(const ZQProtocol::V10::LobbyVN::PlayerData& reply);
    void OnFileOffer(const ZQProtocol::V10::LobbyVN::RespFileVer& reply);
    void RequestRoomList();
    void OnFileChunk(const ZQProtocol::V10::LobbyVN::RespFile& chunk);
    void FinishLogin();
    void GiveUpRoomList();
    void ReportLogin(int code, const std::string& message);
    void OnPlayerLeft() {}

    void RequestTempSession();
    void OnTempSession(const char* body, int length);

    static inline ILobby::USERTYPE _userType = ILobby::USERTYPE_KELP;

    RoomListDownload m_download;
    std::string m_userName;
    std::string m_password;
    bool m_sessionLogin = false;
};
