/*
 * Keeps the type, name, sex and score as separate texts in the key-value storage. No copy is held
 * here, so each getter reads the storage afresh.
 */
#include "Screens/Account/CurrentUser.h"

#include <cstdlib>

#include "Screens/Account/StoredValues.h"

namespace currentuser {
namespace {

constexpr const char* kType = "KW_DATA_CUR_TYPE";
constexpr const char* kName = "KW_DATA_CUR_NAME";
constexpr const char* kSex = "KW_DATA_CUR_SEX";
constexpr const char* kScore = "KW_DATA_CUR_SCORE";

}  // namespace

std::optional<int> Type() {
    return stored::Number(kType);
}

std::optional<std::string> Name() {
    return stored::Text(kName);
}

void Become(int type, const std::string& name) {
    // Logging in again as the same user keeps the score. The type counts too, since one name may
    // exist under two types.
    if (Name() == name && Type() == type) return;
    stored::Remove(kScore);
    stored::Save(kType, std::to_string(type));
    stored::Save(kName, name);
}

std::optional<int> Sex() {
    return stored::Number(kSex);
}

void SetSex(char code) {
    stored::Save(kSex, std::string(1, code));
}

std::optional<std::int64_t> Score() {
    const auto text = stored::Text(kScore);
    if (!text) return std::nullopt;
    return std::strtoll(text->c_str(), nullptr, 10);
}

void SetScore(std::int64_t score) {
    stored::Save(kScore, std::to_string(score));
}

void AddScore(int value) {
    std::int64_t sum = 0;
    // A sum that does not fit 64 bits is dropped, and the old score stays.
    if (const auto score = Score(); score && !__builtin_add_overflow(*score, value, &sum)) SetScore(sum);
}

}  // namespace currentuser
