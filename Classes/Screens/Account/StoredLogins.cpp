/*
 * Stores logins in two shapes, both kept apart by user type: a ring of names with the index of the
 * next slot, and a growing list of names with passwords and its count. The methods that remember a
 * login take no name but read the stored attempt, so SaveAttempt has to come before them. Without
 * an attempt they change nothing, except that a guest still becomes the current user.
 */
#include "Screens/Account/StoredLogins.h"

#include "Lobby/Data/StoredPassword.h"
#include "Lobby/ILobby.h"
#include "Platform/Text.h"
#include "Screens/Account/CurrentUser.h"
#include "Screens/Account/StoredValues.h"

namespace logins {
namespace {

std::string NextSlotKey(int type) {
    return platform::Format("KW_DATA_LIST_INDEX_%d", type);
}

std::string ListNameKey(int type, int slot) {
    return platform::Format("KW_DATA_LIST_NAME_%d_%d", type, slot);
}

std::string SavedCountKey(int type) {
    return platform::Format("KW_DATA_SAVE_COUNT_%d", type);
}

std::string SavedNameKey(int type, int index) {
    return platform::Format("KW_DATA_SAVE_NAME_%d_%d", type, index);
}

std::string SavedPasswordKey(int type, int index) {
    return platform::Format("KW_DATA_SAVE_KEY_%d_%d", type, index);
}

int StoredCount(const std::string& key) {
    return std::max(stored::Number(key).value_or(0), 0);
}

// A damaged count may be enormous, so it is believed only as far as the names go.
int SavedCount(int type) {
    const int claimed = StoredCount(SavedCountKey(type));
    int count = 0;
    while (count < claimed && stored::Text(SavedNameKey(type, count))) ++count;
    return count;
}

}  // namespace

void SaveAttempt(const Login& login) {
    stored::Save(password::kAttemptNameKey, login.name);
    password::Save(password::kAttemptPasswordKey, login.password);
}

std::optional<std::string> AttemptedName() {
    return stored::Text(password::kAttemptNameKey);
}

std::optional<Login> Attempt() {
    const auto name = AttemptedName();
    std::string secret;
    if (!name || !password::Load(password::kAttemptPasswordKey, secret)) return std::nullopt;
    return Login{*name, secret};
}

void SaveCurUser(const PlayerInfoX& player, int type) {
    if (type == ILobby::USERTYPE_ANONYMOUS) {
        std::string device;
        // The device's name comes first, and the lobby's stands in when there is none.
        currentuser::Become(type, SysFunc::GetDeviceName(device) ? device : player.name);
    } else if (const auto name = AttemptedName()) {
        currentuser::Become(type, *name);
    }
}

std::optional<std::string> ListName(int type, int slot) {
    return stored::Text(ListNameKey(type, slot));
}

int FindListName(int type) {
    const auto name = AttemptedName();
    // 0 and not -1, so that the caller does not try to list a name that is missing.
    if (!name) return 0;
    for (int slot = 0; slot < kNameSlots; ++slot) {
        // The name holds a value here, so an empty slot cannot match it.
        if (ListName(type, slot) == name) return slot;
    }
    return -1;
}

void SaveListName(int type) {
    const auto name = AttemptedName();
    if (!name) return;
    const int next = StoredCount(NextSlotKey(type));
    // After slot 4 the stored index is 5, which wraps to 0 and overwrites the name there. A
    // damaged index that is too large ends up there too.
    const int slot = next < kNameSlots ? next : 0;
    stored::Save(ListNameKey(type, slot), *name);
    stored::Save(NextSlotKey(type), std::to_string(slot + 1));
}

void ForgetListName(int type, int slot) {
    if (slot < 0 || slot >= kNameSlots) return;
    stored::Remove(ListNameKey(type, slot));
    // With five names and the index at 5, forgetting slot 1 sets the index to 4 and moves slots 2
    // to 4 down to 1 to 3, so the next name lands in the freed slot 4.
    if (const int next = StoredCount(NextSlotKey(type)); next > slot) {
        stored::Save(NextSlotKey(type), std::to_string(next - 1));
    }
    // Going upwards matters: each name moves into a slot that was just emptied, and none is
    // overwritten.
    for (int later = slot + 1; later < kNameSlots; ++later) {
        const auto name = ListName(type, later);
        if (!name) continue;
        stored::Remove(ListNameKey(type, later));
        stored::Save(ListNameKey(type, later - 1), *name);
    }
}

std::vector<Login> SavedLogins(int type) {
    std::vector<Login> saved;
    for (int index = 0, count = SavedCount(type); index < count; ++index) {
        Login& login = saved.emplace_back();
        login.name = stored::Text(SavedNameKey(type, index)).value_or("");
        password::Load(SavedPasswordKey(type, index).c_str(), login.password);
    }
    return saved;
}

void SaveDataUser(int type) {
    const auto attempt = Attempt();
    if (!attempt) return;
    const int count = SavedCount(type);
    bool known = false;
    // Earlier installations may have saved a name several times, and no copy may keep an old password.
    for (int index = 0; index < count; ++index) {
        if (stored::Text(SavedNameKey(type, index)) != attempt->name) continue;
        password::Save(SavedPasswordKey(type, index).c_str(), attempt->password);
        known = true;
    }
    if (known) return;
    stored::Save(SavedNameKey(type, count), attempt->name);
    password::Save(SavedPasswordKey(type, count).c_str(), attempt->password);
    // The count is written last, so that it does not claim an entry before its name and password
    // are saved.
    stored::Save(SavedCountKey(type), std::to_string(count + 1));
}

}  // namespace logins
