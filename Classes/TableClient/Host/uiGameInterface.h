// A game's screen, as the table host drives it. Where the host has a way of its own to handle something, a hook that
// answers other than 0 has taken that over.
#pragma once

#include <string>

#include "Library/GUI/GUI.h"
#include "TableClient/Host/IPLAYER.h"

namespace GCFW {

class uiFrameworkInterface;

class uiGameInterface : public GUI {
public:
    struct ReplayStatus {};

    // The game's own code defines this. The view is created but not attached; null on a failure.
    static uiGameInterface* CreateGameInterface(LONG width, LONG height, GUI* parent, uiFrameworkInterface* framework);

    // Ids from 256 up. The bytes stay valid during the call, whatever it sends.
    virtual int OnReceivePacket(unsigned short /*id*/, const char*, unsigned short) { return 0; }
    virtual int OnReplayPacket(unsigned short /*id*/, const char*, unsigned short, const ReplayStatus&) { return 0; }
    // Every command of the layout's controls, before the host sees it.
    virtual int OnNotifyMessage(UINT command, UINT wparam, UINT lparam, const std::string& target, LONG extra,
                                const std::string& key) = 0;

    // `allowed` says whether the flood limit still has room.
    virtual int OnSendChat(DWORD /*colour*/, const char*, BOOL /*allowed*/) { return 0; }
    virtual int OnShowChat(UserId, DWORD /*colour*/, const char*) { return 0; }
    virtual int OnSendTalk(DWORD /*colour*/, short /*index*/, const char*, BOOL /*allowed*/) { return 0; }
    virtual int OnShowTalk(UserId, DWORD /*colour*/, short /*index*/, const char*) { return 0; }

    // 0 accepts the player.
    virtual int OnPlayerFilter(DWORD /*kind*/, UINT /*value*/, DWORD /*value2*/, IPLAYER*) { return 0; }
    virtual int OnPlayerData(UserId, DWORD /*flags*/) { return 0; }
    virtual int OnPlayerEnter(UserId, BOOL /*relink*/) { return 0; }
    // The host still knows the player.
    virtual int OnPlayerLeave(UserId, const char* /*reason*/) { return 0; }
    virtual int OnPlayerStart(UserId, DWORD /*reserved*/) { return 0; }
    virtual int OnPlayerTimer(UserId, DWORD /*reserved*/, UINT /*seconds*/) { return 0; }
    // Other than 0 stops the timer.
    virtual int OnGameTimer(UINT /*id*/, UINT /*secondsLeft*/) { return 0; }

    virtual BOOL GetClientVersion(DWORD&) { return FALSE; }
    virtual int OnQueryAction(UserId, UserId, LONG /*action*/, LONG /*result*/) { return 0; }
    virtual int OnReplyAction(UserId, UserId, LONG /*action*/, LONG /*result*/) { return 0; }
    virtual int OnRptAttUpdate(DWORD, DWORD, int, int, BYTE, int*) { return 0; }
    virtual BOOL IsMale(char sex) { return sex == '1'; }
    virtual BOOL IsFemale(char sex) { return sex != '1'; }

    // Once, when the view has been attached and the host's layout exists.
    virtual int OnFrameworkCreated() { return 0; }
    // The bits of msgShowBtn.
    virtual int OnShowBtn(BYTE /*buttons*/) { return 0; }
    virtual int OnWillSendPlayerChat(DWORD& /*colour*/, std::string& /*text*/) { return 0; }
    virtual int OnChatMsg(UserId, BYTE /*kind*/, LONG /*colour*/, const std::string&) { return 0; }
    virtual int OnTalkMsg(UserId, BYTE /*kind*/, LONG /*colour*/, short /*index*/) { return 0; }

    // A local position is a place on the screen.
    virtual short GetSeatByLocal(short local) = 0;
    virtual short GetLocalBySeat(short seat) = 0;
    virtual short GetMaxPlayer() { return 4; }

    virtual int OnSceneEnter() { return 0; }
    virtual int OnSceneExit() { return 0; }
};

}  // namespace GCFW
