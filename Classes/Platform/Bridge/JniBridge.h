// The plumbing of calls into the app's Java part. Until Java has registered its SysFunc object, every call fails.
#pragma once

#include <jni.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct JavaMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference, for the caller to delete
    jmethodID methodID = nullptr;
};

extern "C" {

JNIEXPORT void JNICALL Java_com_qo_nepatest_SysFunc_Register(JNIEnv* env, jobject self);

// Fails on a thread that the virtual machine does not know.
bool getEnv(JNIEnv** env);

// The class is always that of the registered object, whatever `className` says.
bool getGlobalStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                               const char* signature);

jstring str2jstring(JNIEnv* env, const char* bytes, const char* charset);
}

// The text as UTF-8.
std::string jstring2string(jstring text);

// The text in `charset`: at most 1023 bytes, up to the first zero byte.
std::string NDKStringConvert(JNIEnv* env, jstring text, const char* charset);

// From the servers' Chinese charset, "GB2312", to UTF-8, and from any other charset to it. Java reads and writes that
// charset as GB18030, which holds GB2312 byte for byte and every other character that a player's name may hold.
std::string ConverString(const char* text, const char* sourceCharset);
// Each text as ConverString gives it, up to its first zero byte, in a few trips through Java rather than one for each.
// A text of ASCII alone, which reads the same in either charset, makes no trip; without Java every text is empty.
std::vector<std::string> ConverStrings(std::span<const std::string_view> texts, const char* sourceCharset);
// The bytes of texts that one such trip takes: a batch of about this many asks little of Java's heap, and few batches
// make a list.
inline constexpr std::size_t kBytesOfATrip = std::size_t{64} << 10;

namespace platform {

// One call of a static method of the Java part. A `const char*` argument passes as a Java string. When the method
// cannot be reached, a text cannot be made into a string, or the method throws, Java is not called or its answer is
// dropped: the answer is 0, false, null or empty. Every local reference made while the call object lives, the answer
// too, dies with it.
//
//     JavaCall("LoadIntData", "(Ljava/lang/String;)I").Int(key);
class JavaCall {
public:
    JavaCall(const char* method, const char* signature);
    ~JavaCall();
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    explicit operator bool() const { return m_method.methodID != nullptr; }
    JNIEnv* Env() const { return m_method.env; }

    // Whether Java took the call: it was reached and did not throw. A caller that waits for Java to answer learns
    // here that no answer will come.
    bool Void(auto... arguments) {
        if (!*this) return false;
        const std::tuple passed{Pass(arguments)...};
        if (!AllMade(passed)) return false;
        std::apply([&](auto... each) { Env()->CallStaticVoidMethod(m_method.classID, m_method.methodID, each...); },
                   passed);
        return !Threw();
    }
    int Int(auto... arguments) { return Call(&JNIEnv::CallStaticIntMethod, arguments...); }
    bool Bool(auto... arguments) { return Call(&JNIEnv::CallStaticBooleanMethod, arguments...); }
    jobject Object(auto... arguments) { return Call(&JNIEnv::CallStaticObjectMethod, arguments...); }
    std::string Text(auto... arguments) { return jstring2string(static_cast<jstring>(Object(arguments...))); }

private:
    template <class Result>
    Result Call(Result (JNIEnv::*call)(jclass, jmethodID, ...), auto... arguments) {
        if (!*this) return {};
        const std::tuple passed{Pass(arguments)...};
        if (!AllMade(passed)) return {};
        const Result result = std::apply(
            [&](auto... each) { return (Env()->*call)(m_method.classID, m_method.methodID, each...); }, passed);
        return Threw() ? Result{} : result;
    }

    jstring Pass(const char* text) const { return str2jstring(Env(), text, "UTF-8"); }
    jstring Pass(char* text) const { return str2jstring(Env(), text, "UTF-8"); }
    static auto Pass(auto value) { return value; }

    // Java would take a string that could not be made, a text too large for its heap, for null.
    bool AllMade(const auto& passed) const {
        const bool made = std::apply([](auto... each) { return (Made(each) && ...); }, passed);
        if (!made) Unmade();
        return made;
    }
    static bool Made(jstring text) { return text != nullptr; }
    static bool Made(auto) { return true; }
    void Unmade() const;
    bool Threw() const;

    const char* m_name;
    JavaMethodInfo m_method;
    JNIEnv* m_frame = nullptr;
};

// For the host, when it lets go of the Java part.
void UnregisterJava();

}  // namespace platform
