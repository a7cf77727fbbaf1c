#include "Platform/Bridge/JniBridge.h"

#include <algorithm>
#include <optional>

#include "Engine/System/JavaVm.h"
#include "Engine/System/Log.h"
#include "Platform/Text.h"

namespace {

constexpr const char* kSysFuncClass = "com/qo/nepatest/SysFunc";
constexpr std::size_t kConversionBufferSize = 1024;
constexpr jint kLocalReferences = 16;
constexpr std::string_view kServersCharset = "GB2312";
constexpr const char* kChineseCharset = "GB18030";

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

// The bytes as a string in `charset`, zero bytes and all.
jstring JavaString(JNIEnv* env, std::string_view text, const char* charset) {
    if (!env || !charset || env->PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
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

// The zero-ended texts of `joined` read in one charset and written in another by the Java part, each ended by a zero
// byte again; nothing when Java failed.
std::optional<std::string> RecodedTexts(std::string_view joined, const char* from, const char* to) {
    platform::JavaCall call("RecodeTexts", "([BLjava/lang/String;Ljava/lang/String;)[B");
    if (!call) return std::nullopt;
    JNIEnv* env = call.Env();
    const auto length = static_cast<jsize>(joined.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (ClearException(env) || !bytes) return std::nullopt;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(joined.data()));
    auto* answer = static_cast<jbyteArray>(call.Object(bytes, from, to));
    if (!answer) return std::nullopt;
    std::string recoded(env->GetArrayLength(answer), '\0');
    env->GetByteArrayRegion(answer, 0, static_cast<jsize>(recoded.size()), reinterpret_cast<jbyte*>(recoded.data()));
    return recoded;
}

// What a conversion keeps of the bytes that Java gave.
std::string KeptConversion(std::string_view bytes, const char* charset) {
    using platform::Charset;
    if (bytes.size() > kConversionBufferSize) engine::Log("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    const Charset encoding = platform::TextOf(charset) == "UTF-8" ? Charset::Utf8 : Charset::Gb18030;
    const std::string_view field = bytes.substr(0, std::min(bytes.find('\0'), bytes.size()));
    return std::string(platform::CutText(field, kConversionBufferSize - 1, encoding));
}

// The texts, each up to its first zero byte, joined by zero bytes into one trip through Java, which splits them at
// those bytes before it reads any. A decoder cannot be trusted with the zero bytes itself: GB18030 takes one into a
// four-byte character that a text leaves unfinished. Nothing when Java failed.
std::optional<std::vector<std::string>> ConvertJoined(std::span<const std::string_view> texts,
                                                      const char* sourceCharset, const char* target) {
    std::string joined;
    for (const std::string_view text : texts) {
        joined.append(text.substr(0, std::min(text.find('\0'), text.size())));
        joined += '\0';
    }
    const std::optional<std::string> converted = RecodedTexts(joined, sourceCharset, target);
    if (!converted) return std::nullopt;
    std::vector<std::string> pieces;
    pieces.reserve(texts.size());
    for (std::size_t from = 0; from < converted->size();) {
        const std::size_t end = converted->find('\0', from);
        if (end == std::string::npos) return std::nullopt;
        pieces.push_back(KeptConversion(std::string_view(*converted).substr(from, end - from), target));
        from = end + 1;
    }
    if (pieces.size() != texts.size()) return std::nullopt;
    return pieces;
}

// The servers' Chinese text goes by the name "GB2312", yet their players' names hold any character of GBK and of
// GB18030, whose two-byte part reads GB2312 byte for byte: Java reads and writes it as GB18030.
const char* JavaCharset(const char* charset) {
    return platform::TextOf(charset) == kServersCharset ? kChineseCharset : charset;
}

const char* TargetCharset(const char* sourceCharset) {
    return platform::TextOf(sourceCharset) == kServersCharset ? "UTF-8" : kChineseCharset;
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
    return JavaString(env, platform::TextOf(bytes), charset);
}

// JNI's own "modified" UTF-8 would split an emoji into two invalid characters.
std::string jstring2string(jstring text) {
    JNIEnv* env = nullptr;
    return text && getEnv(&env) ? EncodedBytes(env, text, "UTF-8") : std::string();
}

std::string NDKStringConvert(JNIEnv* env, jstring text, const char* charset) {
    return KeptConversion(EncodedBytes(env, text, charset), charset);
}

std::string ConverString(const char* text, const char* sourceCharset) {
    // Never made: the lookup only tells that the bridge is there.
    const platform::JavaCall call("GetInfoFormJava", "(I)Ljava/lang/String;");
    if (!call) return {};
    const jstring string = str2jstring(call.Env(), text, JavaCharset(sourceCharset));
    return NDKStringConvert(call.Env(), string, TargetCharset(sourceCharset));
}

std::vector<std::string> ConverStrings(std::span<const std::string_view> texts, const char* sourceCharset) {
    std::vector<std::string> converted(texts.size());
    const platform::JavaCall call("GetInfoFormJava", "(I)Ljava/lang/String;");
    if (!call) return converted;
    const char* target = TargetCharset(sourceCharset);
    // ASCII reads the same in both charsets, so only the other texts make the trip.
    std::vector<std::size_t> foreign;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const std::string_view text = texts[index];
        const std::string_view field = text.substr(0, std::min(text.find('\0'), text.size()));
        if (std::ranges::all_of(field, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            converted[index] = KeptConversion(field, target);
        } else {
            foreign.push_back(index);
        }
    }
    std::vector<std::string_view> batch;
    for (std::size_t first = 0; first < foreign.size();) {
        std::size_t bytes = 0, last = first;
        batch.clear();
        while (last < foreign.size() && (last == first || bytes + texts[foreign[last]].size() < kBytesOfATrip)) {
            batch.push_back(texts[foreign[last]]);
            bytes += texts[foreign[last++]].size() + 1;
        }
        auto pieces = ConvertJoined(batch, JavaCharset(sourceCharset), target);
        for (std::size_t each = 0; each < batch.size(); ++each) {
            // Java could not take the batch whole, which is no reason to lose its texts.
            converted[foreign[first + each]] =
                pieces ? std::move((*pieces)[each]) : ConverString(std::string(batch[each]).c_str(), sourceCharset);
        }
        first = last;
    }
    return converted;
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
