// The logins that this device remembers, for each user type apart: the last five names, which the main menu lists,
// and the password of every name. A login is first stored as an attempt, and remembered once it has succeeded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Lobby/ScreenRecords.h"

namespace logins {

inline constexpr int kNameSlots = 5;

// Both as typed, in UTF-8. The password is empty when the user does not want it remembered.
struct Login {
    std::string name;
    std::string password;

    bool operator==(const Login&) const = default;
};

void SaveAttempt(const Login& login);
std::optional<std::string> AttemptedName();
std::optional<Login> Attempt();

// Makes the attempt's user the current one. A guest types no name, and so gets the lobby's.
void SaveCurUser(const PlayerInfoX& player, int type);

std::optional<std::string> ListName(int type, int slot);
// The slot of the attempt's name, or -1 when it has yet to be listed.
int FindListName(int type);
// Lists the attempt's name. The slots are a ring.
void SaveListName(int type);
// The names after it close the gap.
void ForgetListName(int type, int slot);

std::vector<Login> SavedLogins(int type);
// Saves the attempt's password under its name.
void SaveDataUser(int type);

}  // namespace logins
