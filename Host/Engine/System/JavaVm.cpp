/*
 * Keeps one unowned pointer, which the setter overwrites, null included.
 */
#include "Engine/System/JavaVm.h"

namespace engine {
namespace {

JavaVM* g_vm = nullptr;

}  // namespace

JavaVM* GetJavaVm() {
    return g_vm;
}

void SetJavaVm(JavaVM* vm) {
    g_vm = vm;
}

}  // namespace engine
