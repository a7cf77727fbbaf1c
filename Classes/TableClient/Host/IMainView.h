// A table view as the game scene sees it, and what such a view needs in order to send online.
#pragma once

#include "Platform/Types.h"

class GUI;

class IMainSender {
public:
    virtual ~IMainSender() = default;

    // A table message.
    virtual int SendPacketClientToServer(int id, const char* data, int length) = 0;
    // A whole frame, not yet enciphered.
    virtual int Send(const char* data, int length) = 0;
    virtual int ChangeSeat() = 0;
};

class IMainView {
public:
    // The view is created but not attached; null on a failure.
    static IMainView* createOnLine(LONG width, LONG height);
    static IMainView* createConsole(LONG width, LONG height) { return createMutiConsole(width, height, 0); }
    static IMainView* createMutiConsole(LONG width, LONG height, int seat);

    virtual ~IMainView() = default;

    virtual GUI* getMainView() = 0;
    // Seats the user at the offline table.
    virtual void UserEnter(bool relink) = 0;
    virtual int GetMaxUser() = 0;
    virtual int Recv(int command, char* data, int length) = 0;
    virtual void OnPlayerLeaveEx() = 0;
    virtual void OnPacketChatMsg(char* data, int length) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void SetMainSender(IMainSender* sender) = 0;
    virtual void SetSelfUserID(LONG brandId, LONG numberId) = 0;
};
