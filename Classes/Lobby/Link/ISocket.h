// A TCP socket, and the listener that hears of its events. Operations answer 1 or a count, or 0 for failure.
#pragma once

namespace WOB {

class ISocketListener {
public:
    virtual void onDataArrived(void* /*data*/, int /*length*/, int /*flags*/) {}
    virtual void OnSocketReceive(void* /*socket*/, int /*code*/) {}
    virtual void OnSocketSend(void*, int) {}
    virtual void OnSocketAccept(void*, int) {}
    // The result is 0 when the connection stands.
    virtual void OnSocketConnect(void* /*socket*/, int /*result*/) {}
    virtual void OnSocketClose(void* /*socket*/, int /*code*/) {}

protected:
    ~ISocketListener() = default;
};

class ISocket {
public:
    // The app's one socket, which all connections share in turn.
    static ISocket* CreateSocket();
    // Only closes it.
    static void ReleaseSocket(ISocket* socket);
    // Tests put a socket of their own in its place; null puts the app's back.
    static void InstallSocket(ISocket* socket);

    virtual int Release() = 0;
    virtual int AttachListener(ISocketListener* listener) = 0;
    virtual int GetPeerIP(unsigned long& address) = 0;
    virtual int GetSockIP(unsigned long& address) = 0;
    virtual int GetPeerName(char* host, unsigned short* port) = 0;
    virtual int GetSockName(char* host, unsigned short* port) = 0;
    virtual int IsValid() const = 0;
    virtual int IsConnected() const = 0;
    virtual int Connect(unsigned short port, const char* host) = 0;
    virtual int Bind(unsigned short port, const char* host) = 0;
    virtual int Listen(int backlog) = 0;
    virtual int Accept(ISocket** accepted) = 0;
    virtual int Close() = 0;
    virtual int Send(const char* data, int length, int flags) = 0;
    virtual int SendEx(const char* data, int length, int flags) = 0;
    virtual int Recv(char* buffer, int length, int flags) = 0;
    virtual int RecvEx(char* buffer, int length, int flags) = 0;
    virtual int SetOption(int option, const char* value, int length) = 0;
    virtual int GetOption(int option, char* value, int* length) = 0;
    virtual int GetHandle() const = 0;
    virtual int GetLastError() const = 0;
    virtual int SetProxy(int type, unsigned short port, const char* host, const char* user, const char* password) = 0;
    virtual int GetProxyType() const = 0;
    virtual int GetProxyState() const = 0;
    virtual int GetProxyError() const = 0;
    virtual int GetProxyPeerName(char* host, unsigned short* port) = 0;

protected:
    ~ISocket() = default;
};

}  // namespace WOB
