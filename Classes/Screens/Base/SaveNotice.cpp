/*
 * Three flags carry a failed save from SaveFailed to the box, at once or through ScreenIsUp.
 */
#include "Screens/Base/SaveNotice.h"

#include <utility>

#include "Engine/System/Files.h"
#include "Lobby/Boxes.h"

namespace save_notice {
namespace {

bool g_screenIsUp = false;
bool g_waiting = false;
bool g_told = false;

void Tell() {
    g_waiting = false;
    // The flag is set before the box opens, so later failures return here.
    if (std::exchange(g_told, true)) return;
    boxes::Tell(kTitle, kText);
}

void SaveFailed() {
    if (g_screenIsUp) return Tell();
    g_waiting = true;
}

}  // namespace

void Listen() {
    engine::files::ListenForFailedSaves(SaveFailed);
}

void ScreenIsUp() {
    g_screenIsUp = true;
    if (g_waiting) Tell();
}

}  // namespace save_notice
