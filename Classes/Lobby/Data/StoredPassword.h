// Passwords in the key-value storage. They are sealed with AES-256-GCM under a key file that only the owner can read,
// made in the writable folder at first use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace password {

// Where a login or a registration leaves what was typed, until it is known to have succeeded.
inline constexpr const char* kAttemptNameKey = "KW_DATA_TEMP_NAME";
inline constexpr const char* kAttemptPasswordKey = "KW_DATA_TEMP_KEY";

// Never an empty text, even for an empty password. Nothing when the key file cannot be made.
std::optional<std::string> Protect(std::string_view plain);

// A text that does not begin with the protected form's mark is a password stored in the clear by an earlier
// installation. Nothing when a protected text is damaged, cut short or was sealed under another key.
std::optional<std::string> Reveal(std::string_view stored);

// When the password cannot be protected the key is removed instead, and the result is false.
bool Save(const char* key, std::string_view plain);

// False, with `plain` untouched, when nothing readable is stored.
bool Load(const char* key, std::string& plain);

}  // namespace password
