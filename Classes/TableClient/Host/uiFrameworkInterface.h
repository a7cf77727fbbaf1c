// What a game's screen and card logic see of the table host: packets, players, chat, timers and the layout's controls.
//
// Offline the table's answers arrive before SendPacket returns, and a player is deleted when he leaves: keep no player,
// iterator or reference across a send.
#pragma once

#include <string>

#include "Library/GUI/GUI.h"
#include "TableClient/Host/IPLAYER.h"

namespace GCFW {

struct TTABLEDATA {
    std::uint32_t gameId = 0;
    std::uint32_t roomId = 0;
    std::uint16_t tableId = 0;
    std::uint16_t roomMode = 0;
    std::uint16_t playType = 0;
    std::uint16_t reserved = 0;
};

class uiFrameworkInterface : public GUI {
public:
    virtual int SendPacket(unsigned short id, const char* data, unsigned short length) = 0;
    // 0 when the game view took the command.
    virtual int SendNotifyMessage(UINT command, UINT wparam, UINT lparam, const std::string& target, LONG extra,
                                  const std::string& key) = 0;

    virtual BOOL SetChatLimit(LONG windowMs, short maxCount) = 0;
    virtual BOOL SendChat(DWORD colour, const char* text) = 0;
    virtual BOOL ShowChat(DWORD colour, const char* text, UserId speaker) = 0;
    virtual BOOL SendTalk(DWORD colour, short index) = 0;
    virtual BOOL ShowTalk(DWORD colour, short index, UserId speaker) = 0;

    // Each sets `out` to null when it answers FALSE.
    virtual BOOL GetPlayerByFilter(DWORD kind, UINT value, DWORD value2, IPLAYER*& out) = 0;
    virtual BOOL GetPlayerData(UserId user, IPLAYER*& out) = 0;
    virtual BOOL GetSelfPlayer(IPLAYER*& out) = 0;
    virtual BOOL GetPlayingPlayerBySeat(short seat, IPLAYER*& out) = 0;
    virtual BOOL GetSelfUserID(UserId& out) = 0;
    virtual BOOL GetPlayingUserIDBySeat(short seat, UserId& out) = 0;

    virtual BOOL SetReadyStart() = 0;
    // Ticks the game view's OnGameTimer once a second; 0 seconds stop it. The ids 100, 200 and 400 are the host's.
    virtual BOOL SetGameTimer(UINT id, UINT seconds) = 0;
    // Leaves the table after a countdown, or at once for 0.
    virtual int GameClientClose(UINT seconds) = 0;
    virtual BOOL SendQueryAction(UserId from, UserId to, LONG action, LONG result) = 0;
    virtual BOOL SendReplyAction(UserId from, UserId to, LONG action, LONG result) = 0;
    virtual BOOL SendReplyActionSetup(LONG action, LONG setting) = 0;
    virtual void ResetChatTo(UserId partner) = 0;
    virtual BOOL GetTableData(TTABLEDATA& out) = 0;
    virtual BOOL IsOnlineGame() = 0;

    // `target` names a layout: empty for any, "FW" or "GV" for the frame, or a configured window.
    virtual GUI* GetCfgGui(const std::string& target, const std::string& key) = 0;
    virtual BOOL UpdateCfgGui(const std::string& target, const std::string& file, const std::string& key,
                              const std::string& id) = 0;
    virtual BOOL ArrangeCfgGui(const std::string& target, const std::string& key) = 0;
    virtual BOOL ArrangeCfgGuiEx(const std::string& target, const std::string& key) = 0;
    virtual BOOL SetRender(const std::string& target, const std::string& key, BOOL render, BYTE mode) = 0;
    virtual BOOL SetText(const std::string& target, const std::string& key, const char* text, UINT length) = 0;
    // For the empty target, 0 when some layout answered 0 and otherwise -1; else that layout's own answer.
    virtual int Invoke(const std::string& target, UINT id, const char* data, UINT length) = 0;

    virtual int ReqSignup() = 0;

    using GUI::SetRender;
};

}  // namespace GCFW
