// The system message boxes that the screens open. Ids 1 and 3 belong to the online services.
#pragma once

#include <string>

#include "Platform/Bridge/MsgBoxInvoke.h"

namespace boxes {

inline constexpr int kPlain = 0;
inline constexpr int kQuit = 2;
inline constexpr int kRegistered = 4;
inline constexpr int kOfferQuickStart = 5;

inline constexpr int kFirstButton = 0;
inline constexpr int kSecondButton = 1;

// A box whose answer nobody needs.
inline void Tell(const char* title, const std::string& text) {
    MsgBoxInvoke::SysMessageBox(title, text.c_str(), nullptr, "", kPlain);
}

}  // namespace boxes
