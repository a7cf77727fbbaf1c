#include "Platform/SysFunc.h"

#include <cstdlib>

#include "Engine/System/Files.h"
#include "Engine/System/Log.h"
#include "Platform/Bridge/JavaMethods.h"
#include "Platform/Bridge/JniBridge.h"
#include "Platform/LobbyData.h"
#include "Platform/Text.h"

namespace {

constexpr int kDone = 1;
constexpr int kVibrationMilliseconds = 500;

int Answer(std::string& out, std::string text) {
    out = std::move(text);
    return kDone;
}

bool IsStorageName(const char* name) {
    return engine::files::IsPlainName(platform::TextOf(name));
}

}  // namespace

void SysFunc::SaveStringData(const char* key, const char* value) {
    SaveStringData_android(key, value);
}

bool SysFunc::LoadStringData(const char* key, std::string& out) {
    return LoadStringData_android(key, out);
}

void SysFunc::SaveIntData(const char* key, int value) {
    SaveIntData_android(key, value);
}

int SysFunc::LoadIntData(const char* key) {
    return LoadIntData_android(key);
}

void SysFunc::RemoveData(const char* key) {
    RemoveData_android(key);
}

void SysFunc::SaveStorageData(const char* name, const char* value) {
    if (IsStorageName(name)) SaveSDData_android(name, value);
}

bool SysFunc::LoadStorageData(const char* name, std::string& out) {
    return IsStorageName(name) && LoadSDData_android(name, out);
}

int SysFunc::GB_18030_2000ToUTF_8(const char* gb, std::string& out) {
    return Answer(out, ConverString(gb, "GB2312"));
}

int SysFunc::UTF_8ToGB_18030_2000(const char* utf8, std::string& out) {
    return Answer(out, ConverString(utf8, "UTF-8"));
}

int SysFunc::GetCurNet(int& type, int& level, int& levels) {
    GetCurNet_android(type, level, levels);
    engine::Log("device GetCurNB type:%d-level:%d-alllevel:%d", type, level, levels);
    return kDone;
}

int SysFunc::GetCurBattery(int& level, int& scale, int& status, int& plugged) {
    GetCurBattery_android(level, scale, status, plugged);
    engine::Log("device GetCurNB level:%d-scale:%d-status:%d-plugged:%d", level, scale, status, plugged);
    return kDone;
}

int SysFunc::GetCurCalendar(int& year, int& month, int& day, int& hour, int& minute, int& second) {
    GetCurCalendar_android(year, month, day, hour, minute, second);
    return kDone;
}

int SysFunc::GetDeviceMode(std::string& out) {
    return Answer(out, GetDeviceName_android());
}

int SysFunc::GetUniqueIdentifier(std::string& out) {
    const bool newForm = LobbyData::sharedLobbyData()->IsNewUniqueIdentifier();
    return Answer(out, GetInfoFormJava_android(newForm ? INFO_NEW_UNIQUE_ID : INFO_UNIQUE_ID));
}

int SysFunc::GetBundleIdentifierKey(std::string& out) {
    return Answer(out, GetInfoFormJava_android(INFO_BUNDLE_ID_KEY));
}

int SysFunc::GetBundleVersion(std::string& out) {
    return Answer(out, GetInfoFormJava_android(INFO_BUNDLE_VERSION));
}

int SysFunc::GetSystemVersion(std::string& out) {
    return Answer(out, GetInfoFormJava_android(INFO_SYSTEM_VERSION));
}

int SysFunc::MacAddress(std::string& out) {
    return Answer(out, GetInfoFormJava_android(INFO_MAC_ADDRESS));
}

int SysFunc::GetScreenWidth() {
    return std::atoi(GetInfoFormJava_android(INFO_SCREEN_WIDTH).c_str());
}

int SysFunc::GetScreenHeight() {
    return std::atoi(GetInfoFormJava_android(INFO_SCREEN_HEIGHT).c_str());
}

void SysFunc::PrintLog(const char* text) {
    if (text) engine::Log("%s", text);
}

void SysFunc::LocalNotification(const char* text) {
    LocalNotification_android(text);
}

void SysFunc::SetInputPassword(bool on) {
    SetInputPassword_android(on);
}

void SysFunc::AddLoadingView(int x, int y, int style) {
    AddLoadingView_android(x, y, style);
}

void SysFunc::RemoveLoadingView() {
    RemoveLoadingView_android();
}

int SysFunc::QuakeOneTime() {
    std::string setting;
    if (LoadStringData("KW_DATA_QUAKE_ALARM", setting) && std::atoi(setting.c_str()) != 0) {
        QuateTimes_android(kVibrationMilliseconds);
    }
    return kDone;
}

std::string platform::ToUtf8(const std::string& gb) {
    return ConverString(gb.c_str(), "GB2312");
}

std::vector<std::string> platform::ToUtf8(std::span<const std::string_view> gb) {
    return ConverStrings(gb, "GB2312");
}

std::string platform::ToGb(const std::string& utf8) {
    return ConverString(utf8.c_str(), "UTF-8");
}
