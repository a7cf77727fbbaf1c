// The TV launcher, which starts the app with a player already logged in and a room already chosen.
#pragma once

#include <string>

struct TVRoomData {
    std::string name;
    int ID = 0;
    std::string IP;
    int Port = 0;
    int maxPlayer = 0;
    int tableCnt = 0;
    int chairCnt = 0;
    int tableStyle = 0;
    int playType = 0;
    int roomMode = 0;
    std::string roomRule;
};

class ITVListener {
public:
    // `session` is 16 bytes, valid during the call.
    virtual void onLoginData(int areaId, const char* user, unsigned char* session) = 0;
    virtual void onRoomData(const TVRoomData& room) = 0;

protected:
    ~ITVListener() = default;
};

class ITV {
public:
    static bool isTV();
    // Asks the launcher for its login and its room; both reach the listener after this has returned.
    static void attachListener(ITVListener* listener);
};
