// The system message boxes of the online services and the screens. An answer finds its listener by the box's id.
#pragma once

#include <string>

#include "Platform/Bridge/MsgBoxInvoke.h"

namespace boxes {

inline constexpr int kPlain = 0;
inline constexpr int kUpdate = 1;
inline constexpr int kQuit = 2;
inline constexpr int kNetworkLoss = 3;
inline constexpr int kRegistered = 4;
inline constexpr int kOfferQuickStart = 5;

inline constexpr int kFirstButton = 0;
inline constexpr int kSecondButton = 1;

// A box whose answer nobody needs.
inline void Tell(const char* title, const std::string& text) {
    MsgBoxInvoke::SysMessageBox(title, text.c_str(), nullptr, "", kPlain);
}

}  // namespace boxes
