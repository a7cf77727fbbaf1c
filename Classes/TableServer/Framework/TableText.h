// The texts that a table sends for display are GB18030, while its own wording is written in UTF-8.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Platform/SysFunc.h"
#include "Platform/Text.h"
#include "TableServer/Framework/IUser.h"

namespace table_text {

inline void CopyGb(std::span<char> field, std::string_view text) {
    platform::CopyText(field, text, platform::Charset::Gb18030);
}

// What a player without a name of its own is called, in GB18030.
inline std::string SeatName(int seat) {
    return platform::ToGb(platform::Format("玩家%d号", seat));
}

inline const char* NickNameOf(const IUser& user) {
    return platform::TextOf(user.getNickName()).data();
}

// A notice whose wording starts with "%s" for the user. A nick name is GB18030 already, so it goes in after the
// wording has been converted.
std::string NameIn(const char* wording, const IUser& user, std::integral auto... numbers) {
    return platform::Format(platform::ToGb(wording).c_str(), NickNameOf(user), numbers...);
}

}  // namespace table_text
