// The native side of the Java part's TCP socket. Whether a connection stands is known only to Java and the listener.
#pragma once

#include <jni.h>

#include "Lobby/Link/ISocket.h"

enum { HAVEBYTES_RECEIVE = 0, HAVEBYTES_CLOSE = 1 };

class TCPConnectionWrap : public WOB::ISocket {
public:
    static TCPConnectionWrap* sharedConnection();

    virtual ~TCPConnectionWrap() = default;

    // There is one listener; it detaches itself before it dies.
    int AttachListener(WOB::ISocketListener* listener) override;
    // Closes any earlier connection, and tells the listener the result before it returns.
    int Connect(unsigned short port, const char* host) override;
    int Close() override;
    int Release() override { return Close(); }
    int Send(const char* data, int length, int flags) override { return Send_android(data, length, flags); }
    int Recv(char* buffer, int length, int flags) override { return Recv_android(buffer, length, flags); }

    // Java's notice, a HAVEBYTES code.
    void haveBytes(int code);

    // The Java part offers none of these.
    int GetPeerIP(unsigned long&) override { return 0; }
    int GetSockIP(unsigned long&) override { return 0; }
    int GetPeerName(char*, unsigned short*) override { return 0; }
    int GetSockName(char*, unsigned short*) override { return 0; }
    int IsValid() const override { return 0; }
    int IsConnected() const override { return 0; }
    int Bind(unsigned short, const char*) override { return 0; }
    int Listen(int) override { return 0; }
    int Accept(WOB::ISocket**) override { return 0; }
    int SendEx(const char*, int, int) override { return 0; }
    int RecvEx(char*, int, int) override { return 0; }
    int SetOption(int, const char*, int) override { return 0; }
    int GetOption(int, char*, int*) override { return 0; }
    int GetHandle() const override { return 0; }
    int GetLastError() const override { return 0; }
    int SetProxy(int, unsigned short, const char*, const char*, const char*) override { return 0; }
    int GetProxyType() const override { return 0; }
    int GetProxyState() const override { return 0; }
    int GetProxyError() const override { return 0; }
    int GetProxyPeerName(char*, unsigned short*) override { return 0; }

protected:
    virtual bool Connect_android(unsigned short port, const char* host);
    virtual int Send_android(const char* data, int length, int flags);
    virtual int Recv_android(char* buffer, int length, int flags);
    virtual void Close_android();

private:
    WOB::ISocketListener* m_listener = nullptr;
};

extern "C" JNIEXPORT void JNICALL Java_com_qo_nepatest_SysFunc_haveBytes(JNIEnv*, jobject, jint code);
