/*
 * Passes the table's packets in both directions: whole packets from the host and those cut from a
 * plain byte stream meet in OnReceivePacket, which dispatches them through the common routes,
 * while outgoing ones go to the main sender.
 */
#include "TableClient/Host/CMainView.h"

int CMainView::Recv(int command, char* data, int length) {
    OnReceivePacket(command, data, static_cast<unsigned short>(length));
    return 0;
}

int CMainView::SendPacketClientToServer(int id, const char* data, int length) {
    if (m_sender) m_sender->SendPacketClientToServer(id, data, length);
    return 0;
}

int CMainView::Send(const char* frame, int length) {
    if (m_sender) m_sender->Send(frame, length);
    return 0;
}

void CMainView::onDataArrived(std::span<const char> bytes) {
    m_packets.Insert(bytes);
    m_packets.BuildReadyPackets();
    m_packets.ParseReadyPackets(
        [this](const PACKET& packet) { OnReceivePacket(packet.command, packet.data.data(), packet.length); });
}

void CMainView::OnSocketConnect(void*, int result) {
    // A result of 0 means connected. The step changes before the status is reported, so
    // OnLinkStatus runs with the link in its new state.
    GotoLinkStep(result == 0 ? LINK_STEP_ENCRYPTVER : LINK_STEP_CLOSED);
    OnLinkStatus(result == 0 ? LINK_STATUS_CONNECTED : LINK_STATUS_FAILED);
}

void CMainView::OnSocketClose(void*, int) {
    GotoLinkStep(LINK_STEP_CLOSED);
    OnLinkStatus(LINK_STATUS_CLOSED);
}

void CMainView::OnReceivePacket(int id, const char* body, unsigned short length) {
    Dispatch(CommonRoutes(), id, body, length);
}
