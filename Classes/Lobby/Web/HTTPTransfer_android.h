// A transfer carried out by the Java part, which echoes the transfer's handle with the reply.
#pragma once

#include <jni.h>

#include <string>

#include "Lobby/Web/HTTPTransfer.h"

class HTTPTransfer_android final : public WOB::HTTPTransfer {
public:
    // Hands a reply to the live transfer with that handle, if there is one.
    static void doOnHttpResult(int result, const std::string& content, int handle);

    HTTPTransfer_android();
    ~HTTPTransfer_android() override;
    HTTPTransfer_android(const HTTPTransfer_android&) = delete;
    HTTPTransfer_android& operator=(const HTTPTransfer_android&) = delete;

    // Never used twice, so that a late reply cannot reach a newer request.
    int Handle() const { return m_handle; }
    void setHttpResult(int result, const std::string& content);

    void AttachListener(WOB::HTTPListener* listener) override { m_listener = listener; }
    void Post(const char* url, const char* body) override;
    void Post(const char* url, const char* path, const char* body) override;
    void Get(const char* url) override;
    void Get(const char* url, const char* path) override;

    // The Java part offers none of these.
    void Release() override {}
    void Abort() override {}
    void Send(const char*, const char*) override {}
    int SetProxy(int, unsigned short, const char*, const char*, const char*) override { return 0; }
    int QueryInfo(const char*, char*, unsigned int) override { return 0; }
    bool IsTransferPending() const override { return false; }

private:
    int m_handle;
    WOB::HTTPListener* m_listener = nullptr;
};

void HttpGet(const char* url, HTTPTransfer_android* transfer);
void HttpPost(const char* url, const char* body, HTTPTransfer_android* transfer);

extern "C" JNIEXPORT void JNICALL Java_com_qo_nepatest_SysFunc_HttpReturn(JNIEnv*, jobject, jstring content,
                                                                          jint result, jint handle);
