// The table's end of the online game connection. It has neither socket nor cipher: the room client hands it deciphered
// packets, and takes its plain frames through the main sender.
#pragma once

#include "Lobby/Link/PacketQueue.h"
#include "Lobby/Link/ProtocolLink.h"
#include "TableClient/Host/IMainView.h"

class CMainView : public IMainView, public ProtocolLink {
public:
    // The room client has shaken hands already.
    CMainView() : ProtocolLink(LINK_STEP_CONNECTED) {}

    int Recv(int command, char* data, int length) override;
    void OnPlayerLeaveEx() override {}
    void OnPacketChatMsg(char*, int) override {}
    void SetMainSender(IMainSender* sender) override { m_sender = sender; }
    IMainSender* GetMainSender() const { return m_sender; }

    // Without a sender these are dropped.
    int SendPacketClientToServer(int id, const char* data, int length);
    int Send(const char* frame, int length);
    using ProtocolLink::Send;

    int InitSocket() { return 1; }
    void LinkSocket(unsigned short, const char*) {}
    // For a host that has a plain byte stream rather than packets.
    void onDataArrived(std::span<const char> bytes);

    virtual void OnSocketReceive(void*, int) {}
    virtual void OnSocketConnect(void* socket, int result);
    virtual void OnSocketClose(void* socket, int code);
    virtual void OnReceivePacket(int id, const char* body, unsigned short length);

private:
    void SendFrame(std::span<char> frame) override { Send(frame.data(), static_cast<int>(frame.size())); }
    void CloseTransport() override { m_packets.Clear(); }

    PacketQueue m_packets{false};
    IMainSender* m_sender = nullptr;
};
