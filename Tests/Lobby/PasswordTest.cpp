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

    support::TempFolder folder;
    fs::path keyFile = folder.Path() / "password.key";
};

TEST_F(Passwords, AreSealedAnewEachTimeUnderAnOwnerOnlyKey) {
    for (const std::string plain : {"", "s3cret", "密码 $sealed1$"}) {
        const std::string sealed = password::Protect(plain).value();
        EXPECT_GT(sealed.size(), 50u) << "longer than any plain password";
        EXPECT_NE(password::Protect(plain), sealed);
        EXPECT_EQ(password::Reveal(sealed), plain);
        EXPECT_EQ(password::Reveal(plain), plain) << "stored by an earlier installation";
    }
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Passwords, AreNotRevealedOnceTheTextOrTheKeyHasChanged) {
    const std::string sealed = password::Protect("s3cret").value();
    for (std::size_t at = sealed.rfind('$') + 1; at < sealed.size(); ++at) {
        for (const char digit : {sealed[at] == '0' ? '1' : '0', 'x'}) {
            EXPECT_FALSE(password::Reveal(std::string(sealed).replace(at, 1, 1, digit))) << at;
        }
    }
    EXPECT_FALSE(password::Reveal(sealed.substr(0, sealed.size() - 1)));

    folder.Write("password.key", "damaged");
    EXPECT_FALSE(password::Reveal(sealed));
    EXPECT_EQ(password::Reveal(password::Protect("new").value()), "new");
    EXPECT_FALSE(password::Reveal(sealed));
}

TEST_F(Passwords, AreForgottenRatherThanStoredInTheClear) {
    support::TestJava java;
    std::string read = "untouched";
    ASSERT_TRUE(password::Save("KW_DATA_TEMP_KEY", ""));
    EXPECT_TRUE(password::Load("KW_DATA_TEMP_KEY", read));
    EXPECT_EQ(read, "");

    engine::files::SetWritableFolder(folder.Path() / "missing");
    EXPECT_FALSE(password::Save("KW_DATA_TEMP_KEY", "s3cret"));
    EXPECT_FALSE(SysFunc::LoadStringData("KW_DATA_TEMP_KEY", read));
}

}  // namespace
