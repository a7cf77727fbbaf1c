// The list of rooms, from which the user takes a seat. While the seat is being found, the online table is built ahead.
// It is also the first screen on a TV, and the one that reconnects after a lost link.
#pragma once

#include <vector>

#include "Library/DRQ/Panels/uiSitePanel.h"
#include "Screens/Base/LobbyRegistration.h"
#include "Screens/Base/SceneCommon.h"
#include "Screens/Base/uiRoot.h"

class uiSite : public ScreenRoot<SCENE_SITE>, public ISite, public IRoom, public MsgBoxListern {
public:
    static inline int ms_nFromScene = -1;
    // The app was started by a TV launcher, which has chosen the room.
    static inline bool ms_bLoadTV = false;
    // The store may have changed the stored score.
    static inline bool ms_bLoadScore = false;
    // When loading the user's data, or a reconnection, was asked for; 0 for not.
    static inline DWORD ms_nLoadUser = 0;
    static inline DWORD ms_nRelinkRoom = 0;

    ~uiSite() override;

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float) override;

    int OnRoomInfo(int room) override;
    int OnRespRoom(int code, const std::string& message) override;
    int OnUserInfo() override;
    int OnDailyPresent(int code, int value, const std::string& message) override;
    int OnTableInfo(int) override { return 1; }
    int OnPlayerInfo(int, int) override { return 1; }
    int OnRespSitDown(int code, const std::string& message) override;
    void OnMessageBoxNotify(int box, int button) override;

    // The box that the user waits for a seat in.
    void ShowEnter(bool show);

private:
    enum class Seat { Unanswered, Refused, Granted };

    void OpenForTv();
    void OpenRoomList();
    void ListRooms();
    void ShowRoom(UINT room);

    void RefreshRoomCounts();
    void ServeRequests();
    void FollowSeat();

    void OnControlCommand(const ControlCommand& command) override;
    void ChooseRoom(int room);
    void QuickStart();
    void CancelWait();
    void LeaveFor(int scene);

    GuiPtr<uiSitePanel> m_rooms;
    // Whether the lobby has told of each room's count.
    std::vector<bool> m_counted;
    // Each is 0 for never.
    DWORD m_countsAskedAt = 0;
    DWORD m_waitingSince = 0;
    bool m_tableIsBuilt = false;
    Seat m_seat = Seat::Unanswered;
    LobbyRegistration<&ILobby::GetSite, &ILobby::SetSite> m_siteRegistration;
    LobbyRegistration<&ILobby::GetRoom, &ILobby::SetRoom> m_roomRegistration;
};

class SceneSite : public ScreenScene<SceneSite, uiSite> {
public:
    static void setFromScene(unsigned id) { uiSite::ms_nFromScene = static_cast<int>(id); }
    static void relinkRoom();

    bool Init() override;
    void OnEnter() override;
    void OnTransitionFinished() override;
};
