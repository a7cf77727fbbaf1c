// One HTTP request, and the listener that hears its reply.
#pragma once

namespace WOB {

class HTTPTransfer;

class HTTPListener {
public:
    // The result is 0 for success. The data is valid during the call.
    virtual void OnHttpResult(HTTPTransfer* transfer, long result, const char* data, unsigned long length) = 0;

protected:
    ~HTTPListener() = default;
};

class HTTPTransfer {
public:
    static HTTPTransfer* CreateHttp();
    // Deletes the transfer; a reply that is still on its way is dropped.
    static void ReleaseHttp(HTTPTransfer* transfer);

    virtual ~HTTPTransfer() = default;

    virtual void Release() = 0;
    virtual void AttachListener(HTTPListener* listener) = 0;
    virtual void Abort() = 0;
    virtual void Send(const char* url, const char* body) = 0;
    virtual void Post(const char* url, const char* body) = 0;
    virtual void Post(const char* url, const char* path, const char* body) = 0;
    virtual void Get(const char* url) = 0;
    virtual void Get(const char* url, const char* path) = 0;
    virtual int SetProxy(int type, unsigned short port, const char* host, const char* user, const char* password) = 0;
    virtual int QueryInfo(const char* name, char* value, unsigned int size) = 0;
    virtual bool IsTransferPending() const = 0;
};

}  // namespace WOB
