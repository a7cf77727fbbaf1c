#include "Lobby/Web/HTTPTransfer_android.h"

#include <map>

#include "Engine/System/Log.h"
#include "Engine/System/NextFrame.h"
#include "Lobby/Text/TextHelpers.h"
#include "Platform/Bridge/JniBridge.h"
#include "Platform/Text.h"

using platform::TextOf;

namespace {

unsigned g_lastHandle = 0;
// The result with which Java answers a request that failed.
constexpr int kTransferFailed = 1;

// The transfers that have sent a request. Never destroyed, as their owners live to the end of the process.
std::map<int, HTTPTransfer_android*>& Transfers() {
    static auto* const transfers = new std::map<int, HTTPTransfer_android*>;
    return *transfers;
}

std::string JoinPath(const char* url, const char* path) {
    std::string joined(TextOf(url));
    if (joined.empty()) return joined;
    if (!joined.ends_with('/')) joined += '/';
    return joined.append(TextOf(path));
}

// A request that Java did not take is answered as one that failed, and as Java answers: on a later frame, and only
// while its transfer lives.
void FailUntaken(bool taken, int handle) {
    if (taken) return;
    engine::RunNextFrame([handle] { HTTPTransfer_android::doOnHttpResult(kTransferFailed, "", handle); });
}

}  // namespace

WOB::HTTPTransfer* WOB::HTTPTransfer::CreateHttp() {
    return new HTTPTransfer_android;
}

void WOB::HTTPTransfer::ReleaseHttp(HTTPTransfer* transfer) {
    if (transfer) transfer->Release();
    delete transfer;
}

HTTPTransfer_android::HTTPTransfer_android() : m_handle(static_cast<int>(++g_lastHandle)) {}

HTTPTransfer_android::~HTTPTransfer_android() {
    Transfers().erase(m_handle);
}

void HTTPTransfer_android::Get(const char* url) {
    if (TextOf(url).empty()) return;
    HttpGet(url, this);
    engine::Log("Get lpszURL = %s", MaskQuery(url).c_str());
    Transfers().emplace(m_handle, this);
}

void HTTPTransfer_android::Post(const char* url, const char* body) {
    if (TextOf(url).empty()) return;
    HttpPost(url, body, this);
    engine::Log("Post lpszURL = %s", MaskQuery(url).c_str());
    Transfers().emplace(m_handle, this);
}

void HTTPTransfer_android::Get(const char* url, const char* path) {
    Get(JoinPath(url, path).c_str());
}

void HTTPTransfer_android::Post(const char* url, const char* path, const char* body) {
    Post(JoinPath(url, path).c_str(), body);
}

void HTTPTransfer_android::doOnHttpResult(int result, const std::string& content, int handle) {
    engine::Log("doOnHttpResult pointer = %d, strContent = %s", handle, kMasked);
    const auto found = Transfers().find(handle);
    if (found != Transfers().end()) found->second->setHttpResult(result, content);
}

void HTTPTransfer_android::setHttpResult(int result, const std::string& content) {
    if (m_listener) m_listener->OnHttpResult(this, result, content.data(), content.size());
}

void HttpGet(const char* url, HTTPTransfer_android* transfer) {
    if (!transfer) return;
    const int handle = transfer->Handle();
    FailUntaken(platform::JavaCall("HttpGet", "(Ljava/lang/String;I)V").Void(url, handle), handle);
}

void HttpPost(const char* url, const char* body, HTTPTransfer_android* transfer) {
    if (!transfer) return;
    const int handle = transfer->Handle();
    FailUntaken(platform::JavaCall("HttpPost", "(Ljava/lang/String;Ljava/lang/String;I)V").Void(url, body, handle),
                handle);
}

void Java_com_qo_nepatest_SysFunc_HttpReturn(JNIEnv*, jobject, jstring content, jint result, jint handle) {
    HTTPTransfer_android::doOnHttpResult(result, jstring2string(content), handle);
}
