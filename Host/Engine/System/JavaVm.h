// The handle of the process's Java virtual machine; null until the host has started one.
#pragma once

#include <jni.h>

namespace engine {

JavaVM* GetJavaVm();
void SetJavaVm(JavaVM* vm);

}  // namespace engine
