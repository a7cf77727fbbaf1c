/*
 * Starts and stops the Java timer and passes its ticks to the one listener kept here; a tick
 * without a listener is only logged.
 */
#include "Platform/Bridge/TimerInvoke.h"

#include <jni.h>

#include "Engine/System/Log.h"
#include "Platform/Bridge/JavaMethods.h"

namespace {

constexpr int kHeartBeatMilliseconds = 10000;
constexpr int kStoppedMilliseconds = 1000;

TimerListern* _delegate = nullptr;

}  // namespace

void TimerInvoke::startHeartBeat() {
    localOperateTimer(true, kHeartBeatMilliseconds);
}

void TimerInvoke::stopHeartBeat() {
    localOperateTimer(false, kStoppedMilliseconds);
}

void TimerInvoke::setListerner(TimerListern* listener) {
    _delegate = listener;
}

// Does not stop the timer: later ticks still arrive and find null.
void TimerInvoke::Release() {
    _delegate = nullptr;
}

extern "C" JNIEXPORT void JNICALL Java_com_qo_nepatest_SysFunc_sendHeartBeat(JNIEnv*, jobject) {
    engine::Log("准备发送心跳咯");
    if (_delegate) _delegate->sendHeartBeat();
}
