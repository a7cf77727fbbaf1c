/*
 * Passes the login and the room that the TV launcher hands over through JNI to a single native
 * listener. attachListener keeps the listener and then asks Java for the data; the exported
 * functions receive the answers, turn the JNI arguments into C++ values and call the listener if
 * there is one. A global pointer joins the two halves, so a second attach replaces the first.
 */
#include "Platform/Bridge/ITV.h"

#include <array>

#include "Engine/System/Log.h"
#include "Platform/Bridge/JavaMethods.h"
#include "Platform/Bridge/JniBridge.h"

namespace {

constexpr jsize kSessionBytes = 16;

ITVListener* g_TVListern = nullptr;

}  // namespace

bool ITV::isTV() {
    return isTV_android();
}

void ITV::attachListener(ITVListener* listener) {
    // Stored before Java is asked, so that an answer finds it. The pointer is not owned and must
    // stay valid as long as Java may answer.
    g_TVListern = listener;
    EnterTV_android();
}

extern "C" JNIEXPORT void JNICALL Java_com_qo_nepatest_SysFunc_BundleLoginData(JNIEnv* env, jobject, jint areaId,
                                                                               jstring user, jbyteArray session) {
    const std::string name = jstring2string(user);
    engine::Log("BundleLoginData areaId=%d,user=%s", areaId, name.c_str());
    // Null is tested first because GetArrayLength needs an array. Copying 16 bytes from a shorter
    // one would raise a Java exception; of a longer one only the first 16 are used.
    if (!session || env->GetArrayLength(session) < kSessionBytes) {
        return engine::LogError("Dropped a TV login whose session is shorter than %d bytes", kSessionBytes);
    }
    std::array<unsigned char, kSessionBytes> bytes{};
    env->GetByteArrayRegion(session, 0, kSessionBytes, reinterpret_cast<jbyte*>(bytes.data()));
    if (g_TVListern) g_TVListern->onLoginData(areaId, name.c_str(), bytes.data());
}

extern "C" JNIEXPORT void JNICALL Java_com_qo_nepatest_SysFunc_BundleRoomData(JNIEnv*, jobject, jstring name, jint id,
                                                                              jstring ip, jint port, jint maxPlayer,
                                                                              jint tableCnt, jint chairCnt,
                                                                              jint tableStyle, jint playType,
                                                                              jint roomMode, jstring roomRule) {
    const TVRoomData room{.name = jstring2string(name),
                          .ID = id,
                          .IP = jstring2string(ip),
                          .Port = port,
                          .maxPlayer = maxPlayer,
                          .tableCnt = tableCnt,
                          .chairCnt = chairCnt,
                          .tableStyle = tableStyle,
                          .playType = playType,
                          .roomMode = roomMode,
                          .roomRule = jstring2string(roomRule)};
    engine::Log(
        "BundleRoomData  name=%s,ID=%d,IP=%s,Port=%d,maxPlayer=%d,tableCnt=%d,chairCnt=%d,tableStyle=%d,playType=%d,"
        "roomMode=%d,roomRule=%s",
        room.name.c_str(), id, room.IP.c_str(), port, maxPlayer, tableCnt, chairCnt, tableStyle, playType, roomMode,
        room.roomRule.c_str());
    // `room` ends with this function, so the listener must copy what it wants to keep.
    if (g_TVListern) g_TVListern->onRoomData(room);
}
