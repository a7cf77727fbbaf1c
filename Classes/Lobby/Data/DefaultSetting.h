// The default lobby settings as expressions: `DefaultSetting(&LobbyData::GetDefKeyword)`.
#pragma once

#include <string>

#include "CardRules/BaseFunc.h"
#include "Platform/LobbyData.h"

using SettingGetter = bool (LobbyData::*)(std::string&);

// `value` is the answer when the settings have none.
inline std::string DefaultSetting(SettingGetter getter, std::string value = {}) {
    (LobbyData::sharedLobbyData()->*getter)(value);
    return value;
}

inline int DefaultNumber(SettingGetter getter, std::string value = {}) {
    return CBaseFunc::ston(DefaultSetting(getter, std::move(value)));
}
