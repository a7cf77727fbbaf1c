/*
 * Makes one table view, offline or online, at the size of the picture, and relays between it and
 * the lobby. What the lobby delivers is passed to each listed view, so nothing arrives before
 * OnCreate has succeeded. What a view sends goes straight to the lobby, and the answer is 0 while
 * there is none.
 */
#include "TableClient/Host/uiMainView.h"

#include "Engine/Scene/Director.h"
#include "Lobby/ILobby.h"

BOOL uiMainView::OnCreate(LONG, LONG) {
    const engine::Size window = engine::Director::Get().PictureSize();
    const auto width = static_cast<LONG>(window.width);
    const auto height = static_cast<LONG>(window.height);
    IMainView* view = m_console ? IMainView::createConsole(width, height) : IMainView::createOnLine(width, height);
    // A view that could not be attached dies with the frame.
    if (!view || !AppendChild(view->getMainView(), 0, 0)) return FALSE;
    m_views.push_back(view);
    return TRUE;
}

BOOL uiMainView::getMainViews(std::vector<IMainView*>& out) const {
    out = m_views;
    return TRUE;
}

// A negative index becomes a huge unsigned one, so the single comparison rejects it too.
IMainView* uiMainView::getMainView(int index) const {
    return static_cast<std::size_t>(index) < m_views.size() ? m_views[index] : nullptr;
}

int uiMainView::Recv(int command, char* data, int length) {
    for (IMainView* view : m_views) view->Recv(command, data, length);
    return 0;
}

void uiMainView::OnPlayerLeaveEx() {
    for (IMainView* view : m_views) view->OnPlayerLeaveEx();
}

void uiMainView::OnPacketChatMsg(char* data, int length) {
    for (IMainView* view : m_views) view->OnPacketChatMsg(data, length);
}

int uiMainView::SendPacketClientToServer(int id, const char* data, int length) {
    return g_lpLobby ? g_lpLobby->SendPacket(id, data, length) : 0;
}

int uiMainView::Send(const char* data, int length) {
    return g_lpLobby ? g_lpLobby->Send(data, length) : 0;
}

int uiMainView::ChangeSeat() {
    return g_lpLobby ? g_lpLobby->ChangeSeat() : 0;
}
