#include "Desktop/JavaHost.h"

#include <dlfcn.h>
#include <jni.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <optional>
#include <ranges>
#include <sstream>
#include <string_view>

#include "Desktop/BuildInfo.h"
#include "Desktop/StartupError.h"
#include "Engine/Graphics/Image.h"
#include "Engine/System/Files.h"
#include "Engine/System/JavaVm.h"
#include "Engine/System/Log.h"
#include "Platform/Bridge/JniBridge.h"
#include "Platform/Clock.h"
#include "Platform/UrlCoding.h"

namespace desktop {
namespace {

struct Native {
    const char* name;
    const char* signature;
    void* function = nullptr;
};

constexpr Native kCoreCallbacks[] = {
    {"Register", "()V"},
    {"haveBytes", "(I)V"},
    {"HttpReturn", "(Ljava/lang/String;II)V"},
    {"ButtonClickReturn", "(II)V"},
    {"sendHeartBeat", "()V"},
    {"onPayResult", "(Z)V"},
    {"PictureStored", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"BundleLoginData", "(ILjava/lang/String;[B)V"},
    {"BundleRoomData", "(Ljava/lang/String;ILjava/lang/String;IIIIIIILjava/lang/String;)V"},
};

// The Java part stores no downloaded picture that the engine could not load.
constexpr char kLargestPictureSide[] = "-Dcom.qo.nepatest.largestPictureSide=";

JNIEnv* g_env = nullptr;
jclass g_desktop = nullptr;
jmethodID g_deliver = nullptr;
Shell* g_shell = nullptr;

void ShowBox(JNIEnv*, jclass, jstring title, jstring text, jstring buttons, jint id) {
    SystemBox box{jstring2string(title), jstring2string(text), {}, id};
    std::istringstream labels(jstring2string(buttons));
    for (std::string label; std::getline(labels, label, '|');) box.buttons.push_back(label);
    g_shell->ShowBox(std::move(box));
}

void ShowLoading(JNIEnv*, jclass, jint x, jint y, jint style) {
    g_shell->ShowLoading(x, y, style);
}

void HideLoading(JNIEnv*, jclass) {
    g_shell->HideLoading();
}

void OpenPage(JNIEnv*, jclass, jstring address) {
    if (const std::string url = jstring2string(address); platform::IsWebUrl(url)) g_shell->OpenPage(url);
}

jboolean ApprovePayment(JNIEnv*, jclass, jstring product, jint amount, jstring orderId) {
    return g_shell->ApprovePayment(jstring2string(product), amount, jstring2string(orderId));
}

void SaveFailed(JNIEnv*, jclass) {
    engine::files::ReportFailedSave();
}

template <void (*Write)(const char*, ...)>
void LogLine(JNIEnv*, jclass, jstring line) {
    Write("%s", jstring2string(line).c_str());
}

template <std::int64_t (*Read)()>
jlong ReadClock(JNIEnv*, jclass) {
    return Read();
}

void* Address(auto* function) {
    return reinterpret_cast<void*>(function);
}

bool ReportException() {
    if (!g_env->ExceptionCheck()) return false;
    g_env->ExceptionDescribe();
    return true;
}

void Bind(jclass owner, const Native& native) {
    const JNINativeMethod method{const_cast<char*>(native.name), const_cast<char*>(native.signature), native.function};
    g_env->RegisterNatives(owner, &method, 1);
    if (ReportException()) throw StartupError(std::string("the Java part lacks the method ") + native.name);
}

// The core is already in the process, where Java's own search would not look. A program that holds only some of the
// core's subsystems never asks for what the missing callbacks answer.
void BindCoreCallbacks(jclass sysFunc) {
    for (Native native : kCoreCallbacks) {
        native.function = ::dlsym(RTLD_DEFAULT, (std::string("Java_com_qo_nepatest_SysFunc_") + native.name).c_str());
        if (native.function) Bind(sysFunc, native);
    }
}

void BindShell(jclass desktop) {
    const Native natives[] = {
        {"showBox", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", Address(ShowBox)},
        {"showLoading", "(III)V", Address(ShowLoading)},
        {"hideLoading", "()V", Address(HideLoading)},
        {"openPage", "(Ljava/lang/String;)V", Address(OpenPage)},
        {"approvePayment", "(Ljava/lang/String;ILjava/lang/String;)Z", Address(ApprovePayment)},
        {"log", "(Ljava/lang/String;)V", Address(&LogLine<engine::Log>)},
        {"logError", "(Ljava/lang/String;)V", Address(&LogLine<engine::LogError>)},
        {"saveFailed", "()V", Address(SaveFailed)},
        {"milliseconds", "()J", Address(&ReadClock<platform::Milliseconds>)},
        {"wallSeconds", "()J", Address(&ReadClock<platform::WallSeconds>)},
    };
    for (const Native& native : natives) Bind(desktop, native);
}

// The categories that LC_ALL stands for beside LC_CTYPE.
constexpr const char* kOtherCategories[] = {"LC_COLLATE",   "LC_MESSAGES",    "LC_MONETARY",      "LC_NUMERIC",
                                            "LC_TIME",      "LC_PAPER",       "LC_NAME",          "LC_ADDRESS",
                                            "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

// Changes variables of the environment while it lives, and then puts back what the user had, for the programs that
// the game starts.
class EnvironmentChange {
public:
    EnvironmentChange() = default;
    ~EnvironmentChange() {
        for (const auto& [name, value] : m_saved | std::views::reverse) {
            value ? ::setenv(name.c_str(), value->c_str(), true) : ::unsetenv(name.c_str());
        }
    }
    EnvironmentChange(const EnvironmentChange&) = delete;
    EnvironmentChange& operator=(const EnvironmentChange&) = delete;

    void Set(const char* name, const std::string& value) {
        Save(name);
        ::setenv(name, value.c_str(), true);
    }
    void Unset(const char* name) {
        Save(name);
        ::unsetenv(name);
    }

private:
    void Save(const char* name) {
        const char* value = std::getenv(name);
        m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// The character set of a locale, or nothing when the system lacks it or a part of it. The name "" reads the
// environment as the C library does.
std::optional<std::string> Codeset(int categories, const char* name) {
    const locale_t locale = ::newlocale(categories, name, locale_t{});
    if (!locale) return std::nullopt;
    std::string codeset = ::nl_langinfo_l(CODESET, locale);
    ::freelocale(locale);
    return codeset;
}

bool IsUtf8(const char* name) {
    return Codeset(LC_CTYPE_MASK, name) == "UTF-8";
}

// The name that the environment gives the locale of characters.
std::string_view CharacterLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

// The user's language and country in UTF-8 where the system has that locale, or else the plain one in UTF-8.
std::string Utf8CharacterLocale() {
    const std::string_view user = CharacterLocaleName();
    const std::string language(user.substr(0, user.find_first_of(".@")));
    if (std::string named = language + ".UTF-8"; language != "C" && language != "POSIX" && IsUtf8(named.c_str())) {
        return named;
    }
    return "C.UTF-8";
}

// Java takes the encoding of file names from the locale that the environment names, once, as the machine starts; the
// engine names files in UTF-8 whatever the locale. So that both find the same data folder, the machine starts in the
// user's locale with only its characters in UTF-8, and takes the whole locale from that.
void NameFilesInUtf8(EnvironmentChange& environment) {
    if (Codeset(LC_ALL_MASK, "") && IsUtf8("")) return;
    const std::string characters = Utf8CharacterLocale();
    if (const char* all = std::getenv("LC_ALL"); all && *all) {
        const std::string everything = all;
        for (const char* category : kOtherCategories) environment.Set(category, everything);
        environment.Unset("LC_ALL");
    }
    environment.Set("LC_CTYPE", characters);
    // A locale that the system lacks in part is not taken at all, and Java would name files in ASCII.
    if (!Codeset(LC_ALL_MASK, "")) environment.Set("LC_ALL", characters);
}

// The one that the game was built with; JAVA_HOME is for a machine that has it elsewhere.
void* LoadVirtualMachine() {
    for (const char* home : {kJdkHome, static_cast<const char*>(std::getenv("JAVA_HOME"))}) {
        if (!home) continue;
        if (void* library = ::dlopen((std::string(home) + "/lib/server/libjvm.so").c_str(), RTLD_NOW)) return library;
    }
    throw StartupError(std::string("no Java virtual machine in ") + kJdkHome + " or JAVA_HOME; install Java 17");
}

void StopJavaPart();

// Halts the machine as the process ends, before the C library and the machine's own library tear down what its
// threads use: the Java part's threads have ended with it, and none of the machine's runs Java any more. A host
// that is still running is stopped first. Only the thread that made the machine can end it.
void EndVirtualMachine() {
    JavaVM* vm = engine::GetJavaVm();
    JNIEnv* env = nullptr;
    if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK || env != g_env) return;
    if (g_shell) StopJavaPart();
    engine::SetJavaVm(nullptr);
    g_env = nullptr;
    g_desktop = nullptr;
    vm->DestroyJavaVM();
}

void CreateVirtualMachine(const JavaOptions& options) {
    std::vector<std::string> flags = {"-Djava.class.path=" + options.jar.string(),
                                      kLargestPictureSide + std::to_string(engine::kLargestTextureSide),
                                      "-XX:+UseSerialGC",
                                      "-Xmx32m",
                                      "-Xrs",
                                      "-XX:TieredStopAtLevel=1",
                                      "-XX:-UsePerfData"};
    // The second flag stops the checker's patrol of the signal handlers, which at exit reads what has been freed.
    if (options.checkJni) flags.insert(flags.end(), {"-Xcheck:jni", "-XX:+AllowUserSignalHandlers"});
    std::vector<JavaVMOption> list;
    list.reserve(flags.size());
    for (std::string& flag : flags) list.push_back({flag.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(list.size()), list.data(), JNI_FALSE};

    const auto create =
        reinterpret_cast<decltype(&JNI_CreateJavaVM)>(::dlsym(LoadVirtualMachine(), "JNI_CreateJavaVM"));
    JavaVM* vm = nullptr;
    {
        EnvironmentChange environment;
        NameFilesInUtf8(environment);
        if (!create || create(&vm, reinterpret_cast<void**>(&g_env), &arguments) != JNI_OK) {
            throw StartupError("the Java virtual machine did not start");
        }
    }
    engine::SetJavaVm(vm);
    std::atexit(EndVirtualMachine);
    // Java has put the process in the user's locale, with its characters in UTF-8 as the engine's text is. Prices are
    // signed with a decimal point whatever the user writes.
    ::setlocale(LC_NUMERIC, "C");
}

jclass FindJavaClass(const char* name, const std::filesystem::path& jar) {
    if (jclass found = g_env->FindClass(name)) return found;
    g_env->ExceptionClear();
    throw StartupError("cannot load the Java part from " + jar.string());
}

void LoadJavaPart(const std::filesystem::path& jar) {
    BindCoreCallbacks(FindJavaClass("com/qo/nepatest/SysFunc", jar));
    jclass desktop = FindJavaClass("com/qo/nepatest/Desktop", jar);
    BindShell(desktop);
    g_deliver = g_env->GetStaticMethodID(desktop, "deliver", "()V");
    g_desktop = static_cast<jclass>(g_env->NewGlobalRef(desktop));
}

// Answers why the Java part did not start, or nothing.
std::string StartJavaPart(const JavaOptions& options) {
    const auto text = [](const char* utf8) { return str2jstring(g_env, utf8, "UTF-8"); };
    jmethodID start = g_env->GetStaticMethodID(
        g_desktop, "start", "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;)Ljava/lang/String;");
    g_env->PushLocalFrame(4);
    jobject answer =
        g_env->CallStaticObjectMethod(g_desktop, start, text(options.dataFolder.c_str()), text(kVersion),
                                      options.screenWidth, options.screenHeight, text(options.tvFile.c_str()));
    std::string fault = ReportException() ? "the Java part failed" : jstring2string(static_cast<jstring>(answer));
    g_env->PopLocalFrame(nullptr);
    return fault;
}

void CallDesktop(jmethodID method, auto... arguments) {
    g_env->CallStaticVoidMethod(g_desktop, method, arguments...);
    if (ReportException()) engine::LogError("The Java part threw");
}

void StopJavaPart() {
    platform::UnregisterJava();
    CallDesktop(g_env->GetStaticMethodID(g_desktop, "stop", "()V"));
    g_shell = nullptr;
}

}  // namespace

JavaHost::JavaHost(const JavaOptions& options, Shell& shell) {
    if (!g_env) CreateVirtualMachine(options);
    if (!g_desktop) LoadJavaPart(options.jar);
    g_shell = &shell;
    if (const std::string fault = StartJavaPart(options); !fault.empty()) {
        g_shell = nullptr;
        throw StartupError(fault);
    }
}

JavaHost::~JavaHost() {
    if (g_shell) StopJavaPart();
}

void JavaHost::Deliver() {
    CallDesktop(g_deliver);
}

void JavaHost::AnswerBox(int id, int button) {
    CallDesktop(g_env->GetStaticMethodID(g_desktop, "answerBox", "(II)V"), id, button);
}

}  // namespace desktop
