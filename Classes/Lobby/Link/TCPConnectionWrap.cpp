/*
 * Bridges the native socket interface to the Java part, which owns the real TCP connection.
 * Connect, send, receive and close each become one Java call, and Java announces arriving data or
 * a closed connection through haveBytes. The listener then fetches the data itself with Recv. One
 * shared instance serves the whole process, unless another socket has been installed in its place.
 */
#include "Lobby/Link/TCPConnectionWrap.h"

#include <algorithm>

#include "Engine/System/Log.h"
#include "Platform/Bridge/JniBridge.h"

namespace {

WOB::ISocket* g_installedSocket = nullptr;

}  // namespace

WOB::ISocket* WOB::ISocket::CreateSocket() {
    return g_installedSocket ? g_installedSocket : TCPConnectionWrap::sharedConnection();
}

void WOB::ISocket::ReleaseSocket(ISocket* socket) {
    if (socket) socket->Release();
}

// Affects later CreateSocket calls only; null brings the shared connection back.
void WOB::ISocket::InstallSocket(ISocket* socket) {
    g_installedSocket = socket;
}

TCPConnectionWrap* TCPConnectionWrap::sharedConnection() {
    // Never deleted, so a notice from Java finds a live object at any time.
    static auto* const shared = new TCPConnectionWrap;
    return shared;
}

int TCPConnectionWrap::AttachListener(WOB::ISocketListener* listener) {
    m_listener = listener;
    return 1;
}

int TCPConnectionWrap::Connect(unsigned short port, const char* host) {
    Close();
    engine::Log("Connect");
    const bool connected = Connect_android(port, host);
    if (connected) engine::Log("连上咯");
    // The listener runs inside Connect, so it may already have sent data or closed the link when
    // Connect returns.
    if (m_listener) m_listener->OnSocketConnect(this, connected ? 0 : 1);
    return connected;
}

int TCPConnectionWrap::Close() {
    Close_android();
    return 1;
}

void TCPConnectionWrap::haveBytes(int code) {
    if (!m_listener) return;
    if (code == HAVEBYTES_CLOSE) {
        m_listener->OnSocketClose(this, 1);
    } else if (code == HAVEBYTES_RECEIVE) {
        m_listener->OnSocketReceive(this, 0);
    }
}

bool TCPConnectionWrap::Connect_android(unsigned short port, const char* host) {
    platform::JavaCall call("Connect", "(SLjava/lang/String;)Z");
    if (!call) return false;
    engine::Log("Connect");
    // Java's short is signed: port 40000 arrives as -25536, with the same 16 bits.
    const bool connected = call.Bool(static_cast<jshort>(port), host);
    engine::Log(connected ? "返回 true" : "返回 false");
    return connected;
}

int TCPConnectionWrap::Send_android(const char* data, int length, int) {
    if (!data || length < 0) return 0;
    platform::JavaCall call("Send", "([BI)I");
    if (!call) return 0;
    jbyteArray bytes = call.Env()->NewByteArray(length);
    if (!bytes) {
        // A failed allocation leaves a Java exception pending, and further JNI calls are not
        // allowed until it is cleared.
        call.Env()->ExceptionClear();
        return 0;
    }
    call.Env()->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(data));
    return call.Int(bytes, length);
}

int TCPConnectionWrap::Recv_android(char* buffer, int length, int) {
    if (!buffer || length <= 0) return 0;
    platform::JavaCall call("Recv", "(I)[B");
    const auto bytes = static_cast<jbyteArray>(call.Object(length));
    if (!bytes) return 0;
    // The array may be shorter or longer than was asked for; the smaller size keeps the copy
    // within both it and the buffer.
    const int count = std::min(length, call.Env()->GetArrayLength(bytes));
    call.Env()->GetByteArrayRegion(bytes, 0, count, reinterpret_cast<jbyte*>(buffer));
    return count;
}

void TCPConnectionWrap::Close_android() {
    platform::JavaCall("Close", "()V").Void();
}

void Java_com_qo_nepatest_SysFunc_haveBytes(JNIEnv*, jobject, jint code) {
    // Notices go to the shared connection even while another socket is installed.
    TCPConnectionWrap::sharedConnection()->haveBytes(code);
}
