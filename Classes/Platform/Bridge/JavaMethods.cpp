/*
 * Calls the Java part by method name and JNI signature, with one function for each Java method.
 * Storage goes through SaveText and LoadText, which refuse empty keys, and groups of numbers come
 * back as an int array through LoadNumbers. Each JavaCall lives for one call, and the local
 * references made during it end with it.
 */
#include "Platform/Bridge/JavaMethods.h"

#include <initializer_list>
#include <vector>

#include "Platform/Bridge/JniBridge.h"
#include "Platform/Text.h"

using platform::JavaCall;

namespace {

bool IsGiven(const char* key) {
    return !platform::TextOf(key).empty();
}

void SaveText(const char* method, const char* key, const char* text) {
    // A null text is not sent, but an empty one is; LoadText later reads that as absent.
    if (IsGiven(key) && text) JavaCall(method, "(Ljava/lang/String;Ljava/lang/String;)V").Void(key, text);
}

bool LoadText(const char* method, const char* key, std::string& out) {
    if (!IsGiven(key)) return false;
    std::string text = JavaCall(method, "(Ljava/lang/String;)Ljava/lang/String;").Text(key);
    if (text.empty()) return false;
    out = std::move(text);
    return true;
}

void LoadNumbers(const char* method, std::initializer_list<int*> targets) {
    // Kept in a variable because the array is a local reference in the frame that the destructor
    // pops; it must live until the numbers are copied.
    JavaCall call(method, "()[I");
    auto* array = static_cast<jintArray>(call.Object());
    const auto count = static_cast<jsize>(targets.size());
    // All or nothing: for the six calendar values, an array of five leaves all six as they were.
    // Numbers beyond the count are ignored.
    if (!array || call.Env()->GetArrayLength(array) < count) return;
    std::vector<jint> numbers(count);
    call.Env()->GetIntArrayRegion(array, 0, count, numbers.data());
    auto number = numbers.begin();
    // The targets are filled in array order, so callers must list them as Java orders its numbers.
    for (int* target : targets) *target = *number++;
}

}  // namespace

void SaveIntData_android(const char* key, int value) {
    if (IsGiven(key)) JavaCall("SaveIntData", "(Ljava/lang/String;I)V").Void(key, value);
}

int LoadIntData_android(const char* key) {
    // An empty key gives 0, which the caller cannot tell from a stored 0.
    return IsGiven(key) ? JavaCall("LoadIntData", "(Ljava/lang/String;)I").Int(key) : 0;
}

void SaveStringData_android(const char* key, const char* value) {
    SaveText("SaveStringData", key, value);
}

bool LoadStringData_android(const char* key, std::string& out) {
    return LoadText("LoadStringData", key, out);
}

void RemoveData_android(const char* key) {
    if (IsGiven(key)) JavaCall("RemoveData", "(Ljava/lang/String;)V").Void(key);
}

void SaveSDData_android(const char* name, const char* text) {
    SaveText("SaveSDData", name, text);
}

bool LoadSDData_android(const char* name, std::string& out) {
    return LoadText("LoadSDData", name, out);
}

void GetCurNet_android(int& type, int& level, int& levels) {
    LoadNumbers("GetCurNet", {&type, &level, &levels});
}

void GetCurBattery_android(int& level, int& scale, int& status, int& plugged) {
    LoadNumbers("GetCurBattery", {&level, &scale, &status, &plugged});
}

void GetCurCalendar_android(int& year, int& month, int& day, int& hour, int& minute, int& second) {
    LoadNumbers("GetCurCalendar", {&year, &month, &day, &hour, &minute, &second});
}

std::string GetInfoFormJava_android(int index) {
    return JavaCall("GetInfoFormJava", "(I)Ljava/lang/String;").Text(index);
}

std::string GetDeviceName_android() {
    const std::string name = JavaCall("GetDeviceName", "()Ljava/lang/String;").Text();
    return name.empty() ? "Android Phone" : name;
}

void QuateTimes_android(int milliseconds) {
    // Java spells this method differently from the native function, so renaming one must not touch
    // the other.
    JavaCall("QuakeTimes", "(I)V").Void(milliseconds);
}

void SetInputPassword_android(bool password) {
    JavaCall("SetInputPassword", "(Z)V").Void(password);
}

void LocalNotification_android(const char* text) {
    JavaCall("LocalNotification", "(Ljava/lang/String;)V").Void(text);
}

void AddLoadingView_android(int x, int y, int style) {
    JavaCall("AddLoadingView", "(III)V").Void(x, y, style);
}

void RemoveLoadingView_android() {
    JavaCall("RemoveLoadingView", "()V").Void();
}

void SysMessageBox_android(const char* title, const char* text, const char* buttons, int notifyId) {
    JavaCall("SysMessageBox", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V")
        .Void(title, text, buttons, notifyId);
}

void localOperateTimer(bool start, int periodMilliseconds) {
    // Java finds a method by name and signature together: "(ZI)V" takes a boolean, then an int,
    // and returns nothing. With another signature the lookup fails.
    JavaCall("operateTimer", "(ZI)V").Void(start, periodMilliseconds);
}

void WebInvoke_toJava_plus(const char* url, const char* name, int first, int second, int mode) {
    JavaCall("WebInvoke_toJava", "(Ljava/lang/String;Ljava/lang/String;III)V").Void(url, name, first, second, mode);
}

bool isTV_android() {
    return JavaCall("isTV", "()Z").Bool();
}

void EnterTV_android() {
    // Nothing is returned here; the login and the room arrive through the exported functions in
    // ITV.cpp.
    JavaCall("EnterTV", "()V").Void();
}
