/*
 * Checks how passwords are sealed for storage and read back. Protect() seals a text under a key
 * kept in a file of the writable folder, Reveal() undoes that or passes an unsealed text through,
 * and Save() and Load() put both on top of the string storage. The fixture points the writable
 * folder at a fresh temporary one, so each test starts without a key.
 */
#include <gtest/gtest.h>

#include "Engine/System/Files.h"
#include "Lobby/Data/StoredPassword.h"
#include "Platform/SysFunc.h"
#include "Support/TestJava.h"

namespace fs = std::filesystem;

namespace {

class Passwords : public testing::Test {
protected:
    Passwords() { engine::files::SetWritableFolder(folder.Path()); }

    // Has to stay ahead of keyFile, whose initial value is made from its path.
    support::TempFolder folder;
    fs::path keyFile = folder.Path() / "password.key";
};

TEST_F(Passwords, AreSealedAnewEachTimeUnderAnOwnerOnlyKey) {
    // The last text holds the mark of a sealed text in its middle, where it must not count as one.
    for (const std::string plain : {"", "s3cret", "密码 $sealed1$"}) {
        const std::string sealed = password::Protect(plain).value();
        EXPECT_GT(sealed.size(), 50u) << "longer than any plain password";
        // Sealing the same text twice gives two results, so equal passwords cannot be told from
        // what is stored.
        EXPECT_NE(password::Protect(plain), sealed);
        EXPECT_EQ(password::Reveal(sealed), plain);
        EXPECT_EQ(password::Reveal(plain), plain) << "stored by an earlier installation";
    }
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Passwords, AreNotRevealedOnceTheTextOrTheKeyHasChanged) {
    const std::string sealed = password::Protect("s3cret").value();
    // Starts behind the last '$' and changes one character at a time, once to another digit and
    // once to 'x', which is no hexadecimal digit.
    for (std::size_t at = sealed.rfind('$') + 1; at < sealed.size(); ++at) {
        for (const char digit : {sealed[at] == '0' ? '1' : '0', 'x'}) {
            EXPECT_FALSE(password::Reveal(std::string(sealed).replace(at, 1, 1, digit))) << at;
        }
    }
    EXPECT_FALSE(password::Reveal(sealed.substr(0, sealed.size() - 1)));

    folder.Write("password.key", "damaged");
    EXPECT_FALSE(password::Reveal(sealed));
    // A damaged key file does not block new passwords, but what was sealed under the old key stays
    // lost, even after this call.
    EXPECT_EQ(password::Reveal(password::Protect("new").value()), "new");
    EXPECT_FALSE(password::Reveal(sealed));
}

// A login screen that finds no password asks for one; a damaged one would go to the server as the password.
TEST_F(Passwords, ASealedTextCutTooShortToUnsealIsNoPassword) {
    support::TestJava java;
    const std::string sealed = password::Protect("s3cret").value();
    // The mark alone, then 11 and 55 characters behind its nine.
    for (const std::string& stored : {std::string("$sealed1$"), sealed.substr(0, 20), sealed.substr(0, 64)}) {
        EXPECT_FALSE(password::Reveal(stored)) << stored;
        // Written past Save(), which would seal the text again.
        SysFunc::SaveStringData("KW_DATA_SAVE_KEY_1_0", stored.c_str());
        std::string read = "untouched";
        EXPECT_FALSE(password::Load("KW_DATA_SAVE_KEY_1_0", read)) << stored;
        EXPECT_EQ(read, "untouched");
    }
    // Each misses the mark by one detail: the first '$', the last '$', the case of a letter, or a
    // space in front.
    for (const std::string stored : {"sealed1$abc", "$sealed1", "$Sealed1$abc", " $sealed1$abc"}) {
        EXPECT_EQ(password::Reveal(stored), stored) << "stored in the clear by an earlier installation";
    }
}

TEST_F(Passwords, AreForgottenRatherThanStoredInTheClear) {
    support::TestJava java;
    std::string read = "untouched";
    // An empty password is a stored value like others, so Load() succeeds and overwrites read.
    ASSERT_TRUE(password::Save("KW_DATA_TEMP_KEY", ""));
    EXPECT_TRUE(password::Load("KW_DATA_TEMP_KEY", read));
    EXPECT_EQ(read, "");

    // No key can be written to a folder that does not exist. The failed Save() must also remove
    // the entry stored above, or the old password would come back.
    engine::files::SetWritableFolder(folder.Path() / "missing");
    EXPECT_FALSE(password::Save("KW_DATA_TEMP_KEY", "s3cret"));
    EXPECT_FALSE(SysFunc::LoadStringData("KW_DATA_TEMP_KEY", read));
}

}  // namespace
