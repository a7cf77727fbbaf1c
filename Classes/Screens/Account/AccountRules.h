// What a new account's name and password must be like. Each answers the complaint to show, or null for none.
#pragma once

#include <string>

namespace account {

const char* NameFault(const std::string& name);

inline constexpr const char* kPasswordsDiffer = "两次输入的密码不一致";
const char* PasswordFault(const std::string& password, const std::string& repeated);

}  // namespace account
