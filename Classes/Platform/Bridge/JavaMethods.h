// One native caller for each storage, device and window method of the Java part. The rest of the core uses the facades
// (SysFunc, MsgBoxInvoke, TimerInvoke, WebInvoke, ITV) in front of these.
#pragma once

#include <string>

enum DeviceInfo {
    INFO_UNIQUE_ID,
    INFO_BUNDLE_ID_KEY,
    INFO_BUNDLE_VERSION,
    INFO_SYSTEM_VERSION,
    INFO_SCREEN_WIDTH,
    INFO_SCREEN_HEIGHT,
    INFO_MAC_ADDRESS,
    INFO_NEW_UNIQUE_ID,
};

enum WebMode { WEBMODE_DOWNLOAD_PNG, WEBMODE_OPEN_URL, WEBMODE_REQUEST_PAGE, WEBMODE_CANCEL, WEBMODE_REFRESH };

// An empty key or name is skipped. An empty stored text reads as absent, leaving `out` as it was.
void SaveIntData_android(const char* key, int value);
int LoadIntData_android(const char* key);
void SaveStringData_android(const char* key, const char* value);
bool LoadStringData_android(const char* key, std::string& out);
void RemoveData_android(const char* key);
void SaveSDData_android(const char* name, const char* text);
bool LoadSDData_android(const char* name, std::string& out);

// Without an answer the arguments stay as they were.
void GetCurNet_android(int& type, int& level, int& levels);
void GetCurBattery_android(int& level, int& scale, int& status, int& plugged);
void GetCurCalendar_android(int& year, int& month, int& day, int& hour, int& minute, int& second);

std::string GetInfoFormJava_android(int index);
std::string GetDeviceName_android();

void QuateTimes_android(int milliseconds);
void SetInputPassword_android(bool password);
void LocalNotification_android(const char* text);
void AddLoadingView_android(int x, int y, int style);
void RemoveLoadingView_android();
void SysMessageBox_android(const char* title, const char* text, const char* buttons, int notifyId);
void localOperateTimer(bool start, int periodMilliseconds);
void WebInvoke_toJava_plus(const char* url, const char* name, int first, int second, int mode);
bool isTV_android();
void EnterTV_android();
