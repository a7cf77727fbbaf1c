// What is stored about the user who last logged in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace currentuser {

// Shown in place of the score until the server has told it.
inline constexpr const char* kFetchingScore = "正在获取...";

// An ILobby::USERTYPE.
std::optional<int> Type();
std::optional<std::string> Name();
// Another user than the stored one starts without a score.
void Become(int type, const std::string& name);

// The frame of the user's picture.
std::optional<int> Sex();
void SetSex(char code);

std::optional<std::int64_t> Score();
void SetScore(std::int64_t score);
// Does nothing while no score is stored.
void AddScore(int value);

}  // namespace currentuser
