#include "Platform/Bridge/JniBridge.h"

#include "Engine/System/JavaVm.h"
#include "Engine/System/Log.h"
#include "Platform/Text.h"

namespace {

constexpr const char* kSysFuncClass = "com/qo/nepatest/SysFunc";
constexpr std::size_t kConversionBufferSize = 1024;
constexpr jint kLocalReferences = 16;

jobject gs_sysfunc = nullptr;

// An exception left pending would make every later JNI call undefined.
bool ClearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string EncodedBytes(JNIEnv* env, jstring text, const char* charset) {
    if (!env || !text || !charset || env->PushLocalFrame(kLocalReferences) != JNI_OK) return {};
    jmethodID getBytes = env->GetMethodID(env->FindClass("java/lang/String"), "getBytes", "(Ljava/lang/String;)[B");
    auto* array = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(charset)));
    std::string bytes;
    if (!ClearException(env)) {
        const jsize length = env->GetArrayLength(array);
        bytes.resize(length);
        env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    }
    env->PopLocalFrame(nullptr);
    return bytes;
}

}  // namespace

void Java_com_qo_nepatest_SysFunc_Register(JNIEnv* env, jobject self) {
    engine::Log("set gs_sysfunc");
    if (gs_sysfunc) env->DeleteGlobalRef(gs_sysfunc);
    gs_sysfunc = env->NewGlobalRef(self);
}

bool getEnv(JNIEnv** env) {
    JavaVM* vm = engine::GetJavaVm();
    if (!vm || !env || vm->GetEnv(reinterpret_cast<void**>(env), JNI_VERSION_1_4) != JNI_OK) {
        engine::Log("Failed to get the environment using GetEnv()");
        return false;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr) < 0) {
        engine::Log("Failed to get the environment using AttachCurrentThread");
        return false;
    }
    return true;
}

bool getGlobalStaticMethodInfo(JavaMethodInfo& info, const char*, const char* methodName, const char* signature) {
    JNIEnv* env = nullptr;
    if (!getEnv(&env) || !gs_sysfunc) return false;
    jclass owner = env->GetObjectClass(gs_sysfunc);
    jmethodID method = env->GetStaticMethodID(owner, methodName, signature);
    if (!method) {
        ClearException(env);
        env->DeleteLocalRef(owner);
        engine::Log("Failed to find static method id of %s", methodName);
        return false;
    }
    info = {env, owner, method};
    return true;
}

jstring str2jstring(JNIEnv* env, const char* bytes, const char* charset) {
    if (!env || !charset || env->PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
    const std::string_view text = platform::TextOf(bytes);
    const auto length = static_cast<jsize>(text.size());
    jobject string = nullptr;
    if (jbyteArray array = env->NewByteArray(length)) {
        env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        jclass stringClass = env->FindClass("java/lang/String");
        jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
        string = env->NewObject(stringClass, constructor, array, env->NewStringUTF(charset));
    }
    ClearException(env);
    return static_cast<jstring>(env->PopLocalFrame(string));
}

// JNI's own "modified" UTF-8 would split an emoji into two invalid characters.
std::string jstring2string(jstring text) {
    JNIEnv* env = nullptr;
    return text && getEnv(&env) ? EncodedBytes(env, text, "UTF-8") : std::string();
}

std::string NDKStringConvert(JNIEnv* env, jstring text, const char* charset) {
    using platform::Charset;
    const std::string bytes = EncodedBytes(env, text, charset);
    if (bytes.size() > kConversionBufferSize) engine::Log("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    const Charset encoding = platform::TextOf(charset) == "UTF-8" ? Charset::Utf8 : Charset::Gb18030;
    return std::string(platform::CutText(platform::FieldText(bytes), kConversionBufferSize - 1, encoding));
}

std::string ConverString(const char* text, const char* sourceCharset) {
    // Never made: the lookup only tells that the bridge is there.
    const platform::JavaCall call("GetInfoFormJava", "(I)Ljava/lang/String;");
    if (!call) return {};
    const char* target = platform::TextOf(sourceCharset) == "GB2312" ? "UTF-8" : "GB2312";
    return NDKStringConvert(call.Env(), str2jstring(call.Env(), text, sourceCharset), target);
}

namespace platform {

JavaCall::JavaCall(const char* method, const char* signature) : m_name(method) {
    JNIEnv* env = nullptr;
    if (!getEnv(&env) || env->PushLocalFrame(kLocalReferences) != JNI_OK) return;
    m_frame = env;
    getGlobalStaticMethodInfo(m_method, kSysFuncClass, method, signature);
}

JavaCall::~JavaCall() {
    if (m_frame) m_frame->PopLocalFrame(nullptr);
}

void JavaCall::Unmade() const {
    engine::LogError("The Java method %s was not called: a text could not be made into a string", m_name);
}

bool JavaCall::Threw() const {
    if (!*this || !ClearException(Env())) return false;
    engine::LogError("The Java method %s threw", m_name);
    return true;
}

void UnregisterJava() {
    if (JNIEnv* env = nullptr; gs_sysfunc && getEnv(&env)) env->DeleteGlobalRef(gs_sysfunc);
    gs_sysfunc = nullptr;
}

}  // namespace platform
