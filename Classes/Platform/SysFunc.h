// The device as the core sees it: storage, charset conversion, device state and the log, all through the Java part.
// The int answers are 1 unless said otherwise.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class SysFunc {
public:
    // A load that finds nothing, or an empty text, answers false or 0 and leaves `out` as it was.
    static void SaveStringData(const char* key, const char* value);
    static bool LoadStringData(const char* key, std::string& out);
    static void SaveIntData(const char* key, int value);
    static int LoadIntData(const char* key);
    static void RemoveData(const char* key);

    // Whole files. A name that could leave their folder is refused.
    static void SaveStorageData(const char* name, const char* value);
    static bool LoadStorageData(const char* name, std::string& out);

    // The result holds at most 1023 bytes.
    static int GB_18030_2000ToUTF_8(const char* gb, std::string& out);
    static int UTF_8ToGB_18030_2000(const char* utf8, std::string& out);

    static int GetCurNet(int& type, int& level, int& levels);
    static int GetCurBattery(int& level, int& scale, int& status, int& plugged);
    static int GetCurCalendar(int& year, int& month, int& day, int& hour, int& minute, int& second);

    static int IsIPhone() { return 0; }
    // This platform gives devices no names of their own.
    static int GetDeviceName(std::string&) { return 0; }
    static int GetDeviceMode(std::string& out);
    static int GetUniqueIdentifier(std::string& out);
    static int GetBundleIdentifierKey(std::string& out);
    static int GetBundleVersion(std::string& out);
    static int GetSystemVersion(std::string& out);
    static int MacAddress(std::string& out);
    // In pixels; 0 when unknown.
    static int GetScreenWidth();
    static int GetScreenHeight();

    static void PrintLog(const char* text);
    static void LocalNotification(const char* text);
    static void SetInputPassword(bool on);
    static void AddLoadingView(int x, int y, int style);
    static void RemoveLoadingView();
    // Vibrates, if the player has switched that on.
    static int QuakeOneTime();
};

namespace platform {

// The two conversions of SysFunc, as expressions.
std::string ToUtf8(const std::string& gb);
std::string ToGb(const std::string& utf8);
// Many texts at once, each as the one above gives it, for the price of a few conversions.
std::vector<std::string> ToUtf8(std::span<const std::string_view> gb);

}  // namespace platform
