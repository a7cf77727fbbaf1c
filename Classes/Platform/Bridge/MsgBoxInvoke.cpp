/*
 * Shows a box through Java and hands the pressed button to the listener kept in a map under the
 * box's id. The listener is stored before Java is asked, so an early answer already finds it. An
 * entry stays after its answer, so the same id can answer again.
 */
#include "Platform/Bridge/MsgBoxInvoke.h"

#include <jni.h>

#include <map>

#include "Engine/System/Log.h"
#include "Platform/Bridge/JavaMethods.h"
#include "Platform/Text.h"

namespace {

std::map<int, MsgBoxListern*> g_MBXdelegate;

}  // namespace

void MsgBoxInvoke::SysMessageBox(const char* title, const char* text, MsgBoxListern* listener, const char* buttons,
                                 int notifyId) {
    AttachListener(listener, notifyId);
    SysMessageBox_android(title, text, platform::TextOf(buttons).empty() ? "确定" : buttons, notifyId);
}

void MsgBoxInvoke::AttachListener(MsgBoxListern* listener, int notifyId) {
    g_MBXdelegate[notifyId] = listener;
}

// One listener may be kept under several ids, so the whole map is walked. The nulled entries stay,
// and ButtonClickReturn drops their answers.
void MsgBoxInvoke::ReleaseListener(MsgBoxListern* listener) {
    for (auto& [id, kept] : g_MBXdelegate) {
        if (kept == listener) kept = nullptr;
    }
}

extern "C" JNIEXPORT void JNICALL Java_com_qo_nepatest_SysFunc_ButtonClickReturn(JNIEnv*, jobject, jint notifyId,
                                                                                 jint index) {
    engine::Log("nNotifyID=%d,nIndex=%d", notifyId, index);
    const auto entry = g_MBXdelegate.find(notifyId);
    if (entry != g_MBXdelegate.end() && entry->second) entry->second->OnMessageBoxNotify(notifyId, index);
}
