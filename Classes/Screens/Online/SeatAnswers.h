// What the site screen and the room screen tell a user who gets no seat.
#pragma once

#include "Lobby/Boxes.h"
#include "Lobby/ScreenCallbacks.h"

// False, showing nothing, for a code of IRoom::OnRespSitDown that is no refusal.
inline bool TellSeatRefusal(int code, const std::string& message) {
    constexpr int kSitDownError = 1;
    if (code != kSitDownError && code != kSitDownRefused) return false;
    boxes::Tell(code == kSitDownError ? "错误" : "坐下失败", message);
    return true;
}
