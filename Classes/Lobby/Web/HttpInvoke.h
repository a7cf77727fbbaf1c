// The web requests that the screens start. The answers arrive through the callbacks registered with ILobby.
#pragma once

class HttpInvoke {
public:
    static void ObtainGameInfo();
    static void ObtainAnnouncement();
    static void ObtainRoomInfo();
    static void ObtainSignCard(int roomIndex);
    static void ObtainFillUp(const char* userName, int sex);
    static void ObtainProductsList();
    static void ObtainRegisterCheck(const char* userName);
    static void ObtainRegisterData(const char* userName, const char* password, int sex);
    static void ObtainDailyPresent();
};
