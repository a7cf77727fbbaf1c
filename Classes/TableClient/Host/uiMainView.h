// The root control of a game scene. It makes the table view, and stands between that and the lobby in both directions.
#pragma once

#include <vector>

#include "Library/GUI/GUI.h"
#include "Lobby/ScreenCallbacks.h"
#include "TableClient/Host/IMainView.h"

class uiMainView : public GUI, public IGame, public IMainSender {
public:
    // Whether the next table that is made is the offline one. Both kinds can be alive at once, so each keeps its own.
    static inline bool ms_bConsole = false;
    // The online table has yet to be wired to the lobby.
    static inline bool ms_bStartOnLine = false;
    // The user has yet to sit down at this table.
    bool ms_bInit = false;

    bool IsConsole() const { return m_console; }
    BOOL getMainViews(std::vector<IMainView*>& out) const;
    // Null for an index outside the list.
    IMainView* getMainView(int index) const;

    BOOL OnCreate(LONG, LONG) override;

    int Recv(int command, char* data, int length) override;
    void OnPlayerLeaveEx() override;
    void OnPacketChatMsg(char* data, int length) override;

    int SendPacketClientToServer(int id, const char* data, int length) override;
    int Send(const char* data, int length) override;
    int ChangeSeat() override;

private:
    const bool m_console = ms_bConsole;
    // Their controls are children of this one, which owns them.
    std::vector<IMainView*> m_views;
};
