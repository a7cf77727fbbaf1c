/*
 * Exercises the rules for new names and passwords, the stored lists of names and logins, and the
 * current user's score. The logins code works in two steps: an attempt is stored first, and the
 * later calls, which get only a user type, file that attempt under the type. The helpers of the
 * fixture keep this order.
 */
#include <gtest/gtest.h>

#include "Lobby/ILobby.h"
#include "Platform/Text.h"
#include "Screens/Account/AccountRules.h"
#include "Screens/Account/CurrentUser.h"
#include "Screens/Account/StoredLogins.h"
#include "Screens/Account/StoredValues.h"
#include "Support/TestJava.h"

namespace {

using Logins = std::vector<logins::Login>;
using Names = std::vector<std::string>;

constexpr int kType = ILobby::USERTYPE_MOSS;

class Account : public testing::Test {
protected:
    static void List(const Names& names) {
        for (const std::string& name : names) {
            logins::SaveAttempt({name, ""});
            // The lookup concerns the attempt just stored. A name that is already listed is not
            // added again.
            if (logins::FindListName(kType) < 0) logins::SaveListName(kType);
        }
    }

    static Names Listed() {
        Names names;
        for (int slot = 0; slot < logins::kNameSlots; ++slot)
            names.push_back(logins::ListName(kType, slot).value_or(""));
        return names;
    }

    static void Save(const logins::Login& login) {
        logins::SaveAttempt(login);
        logins::SaveDataUser(kType);
    }

    support::TestJava java;
};

// Length is not counted in UTF-8 bytes: five Chinese characters would be fifteen, yet they pass.
// Each weighs as two letters, so five make the limit of ten and six make twelve.
TEST_F(Account, NamesAreJudgedByTheirFirstByteAndTheirLengthOnTheServer) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"", "用户名不能为空"},       {"9a", "第一位不得为数字"},
        {"#a", "第一位不得为井号"},   {"*a", "第一位不得为星号"},
        {"_a", "第一位不得为下划线"}, {"-a_9", ""},
        {"abcdefghij", ""},           {"abcdefghijk", "超过5个中文或10个字符"},
        {"一二三四五", ""},           {"一二三四五六", "超过5个中文或10个字符"},
    };
    for (const auto& [name, fault] : cases) EXPECT_EQ(platform::TextOf(account::NameFault(name)), fault) << name;
}

TEST_F(Account, APasswordIsTypedTwiceAndHasSixBytes) {
    EXPECT_STREQ(account::PasswordFault("secret", ""), "请输入密码");
    // This pair is both too short and unequal, which shows that the comparison comes before the
    // length check.
    EXPECT_STREQ(account::PasswordFault("abc", "abd"), "两次输入的密码不一致");
    EXPECT_STREQ(account::PasswordFault("12345", "12345"), "密码需大于6个字符");
    EXPECT_STREQ(account::PasswordFault("123456", "123456"), nullptr);
}

// The repeated "a" neither takes a second slot nor counts as newer. Five names fill slots 0 to 4,
// so "f" replaces "a" in slot 0 and the others stay put.
TEST_F(Account, TheSixthNameTakesTheOldestsSlot) {
    List({"a", "b", "a", "c", "d", "e", "f"});
    EXPECT_EQ(Listed(), (Names{"f", "b", "c", "d", "e"}));
}

// Without slot 1, "c" moves down into it, and "d" then goes to slot 2 rather than to the end.
TEST_F(Account, ForgettingANameClosesTheGapForTheNextOne) {
    List({"a", "b", "c"});
    logins::ForgetListName(kType, 1);
    List({"d"});
    EXPECT_EQ(Listed(), (Names{"a", "c", "d", "", ""}));
}

TEST_F(Account, ARepeatedLoginReplacesItsPassword) {
    Save({"ann", "first-secret"});
    Save({"bob", "bobs-secret"});
    Save({"ann", "second-secret"});
    EXPECT_EQ(logins::SavedLogins(kType), (Logins{{"ann", "second-secret"}, {"bob", "bobs-secret"}}));
    EXPECT_EQ(logins::SavedLogins(ILobby::USERTYPE_KELP), Logins{});
    // Each password used here contains "secret", so a plain copy under either key would be found.
    // A key that was not stored at all throws in value().
    for (const char* key : {"KW_DATA_TEMP_KEY", "KW_DATA_SAVE_KEY_1_0"}) {
        EXPECT_EQ(stored::Text(key).value().find("secret"), std::string::npos) << key;
    }
}

// Two entries carry the same name, with passwords stored as plain text. Saving an empty password
// must clear both; stopping at the first match would leave "plain1" behind.
TEST_F(Account, RememberingOffWipesEveryCopyThatAnEarlierInstallationSaved) {
    stored::Save("KW_DATA_SAVE_COUNT_1", "2");
    for (const std::string index : {"0", "1"}) {
        stored::Save("KW_DATA_SAVE_NAME_1_" + index, "ann");
        stored::Save("KW_DATA_SAVE_KEY_1_" + index, "plain" + index);
    }
    EXPECT_EQ(logins::SavedLogins(kType), (Logins{{"ann", "plain0"}, {"ann", "plain1"}}));
    Save({"ann", ""});
    EXPECT_EQ(logins::SavedLogins(kType), (Logins{{"ann", ""}, {"ann", ""}}));
}

TEST_F(Account, ADamagedCountOfLoginsLosesNone) {
    Save({"ann", "anns-secret"});
    // This is the largest 32-bit int, so adding one to it would overflow. The count has to yield
    // to the entries that are really there: ann stays and bob comes after her.
    stored::Save("KW_DATA_SAVE_COUNT_1", "2147483647");
    Save({"bob", "bobs-secret"});
    EXPECT_EQ(logins::SavedLogins(kType), (Logins{{"ann", "anns-secret"}, {"bob", "bobs-secret"}}));
}

TEST_F(Account, TheScoreStaysWithItsUser) {
    const PlayerInfoX player{.name = "guest7"};
    logins::SaveAttempt({"ann", ""});
    logins::SaveCurUser(player, kType);
    // The score does not fit in 32 bits. Saving the same user again must keep it, so the 500 is
    // added to the full amount.
    currentuser::SetScore(5'000'000'000);
    logins::SaveCurUser(player, kType);
    currentuser::AddScore(500);
    EXPECT_EQ(currentuser::Name(), "ann");
    EXPECT_EQ(currentuser::Score(), 5'000'000'500);

    // For an anonymous user the name comes from the player info, not from the last attempt. The
    // new user has no known score, and adding to an unknown score leaves it unknown.
    logins::SaveCurUser(player, ILobby::USERTYPE_ANONYMOUS);
    currentuser::AddScore(500);
    EXPECT_EQ(currentuser::Name(), "guest7");
    EXPECT_EQ(currentuser::Score(), std::nullopt);
}

}  // namespace
