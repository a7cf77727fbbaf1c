// Whatever the player's locale, the Java part names its files in UTF-8 as the engine does: a data folder of a Chinese
// name holds the device's id, the settings and the store's pictures, and the store shows them.
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/System/JavaVm.h"
#include "OnlineJourney.h"
#include "Support/ProcessLocale.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct UserLocale {
    const char* variable;
    const char* name;
};

// Outlives the app, which writes to the folder until it ends.
struct Home {
    support::TempFolder home;
};

class DataFolder : private Home, public OnlineJourney, public testing::WithParamInterface<UserLocale> {
protected:
    std::vector<std::string> Beside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(home.Path())) names.push_back(entry.path().filename());
        return names;
    }

    const fs::path data = home.Path() / "数据";
};

TEST_P(DataFolder, OfAChineseNameHoldsAllThatTheJavaPartKeeps) {
    const auto [variable, locale] = GetParam();
    ASSERT_TRUE(support::HasLocale(locale)) << locale << " is missing: scripts/setup makes it";
    // The machine reads the locale once, as it starts, and ctest runs each test in a process of its own.
    ASSERT_EQ(engine::GetJavaVm(), nullptr) << "the Java virtual machine started before the test chose the locale";
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_CTYPE");
    ::setenv(variable, locale, true);

    Start({.dataFolder = data});
    // The rest of the process keeps the user's locale, and the programs that the game starts meet it too.
    EXPECT_STREQ(std::getenv(variable), locale);
    EXPECT_EQ(std::getenv("LC_CTYPE"), nullptr);
    EXPECT_STREQ(::setlocale(LC_MESSAGES, nullptr), locale);
    LogInAsGuest();
    player->Tap("KW_BTN_STORE");
    player->WaitForScene(SCENE_STORE);
    player->WaitFor("the pictures", [&] { return ShowsProductPicture(0); });

    EXPECT_THAT(Beside(), ElementsAre("数据"));
    for (const char* file : {"device-id", "storage.txt"}) EXPECT_TRUE(fs::is_regular_file(data / file)) << file;
    EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(data), [](const fs::directory_entry& entry) {
        return entry.path().extension() == ".png";
    }));
}

INSTANTIATE_TEST_SUITE_P(UserLocales, DataFolder,
                         testing::Values(UserLocale{"LANG", "C"}, UserLocale{"LC_ALL", support::kChineseLocale}),
                         [](const auto& locale) -> std::string {
                             return locale.param.variable == std::string("LANG") ? "C" : "Chinese";
                         });

}  // namespace
