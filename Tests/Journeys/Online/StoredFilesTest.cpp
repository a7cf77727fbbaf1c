// What the game keeps in its data folder is read back only from a file of its own within a bound. Whatever else
// stands under the name of a product's picture, of the key that seals the passwords or of the last login counts as
// absent: the game starts and the store opens at once, the picture is fetched again, and the key is made anew.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "Engine/System/Files.h"
#include "OnlineJourney.h"
#include "Platform/SysFunc.h"
#include "Screens/Base/SaveNotice.h"
#include "Support/Watchdog.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kProductKeys[] = {"beans.6", "beans.12", "beans.30", "beans.68", "beans.128"};
constexpr UINT kProducts = std::size(kProductKeys);
// The cheapest product's, so the first of the row.
constexpr const char* kPicture = "beans.6.png";
constexpr const char* kKey = "password.key";
constexpr const char* kLastLogin = "config.cfg";
constexpr const char* kStoredFiles[] = {kPicture, kKey, kLastLogin};

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Outlives the app, which writes to its folder until it ends.
struct Home {
    support::TempFolder home;
};

class StoredFiles : protected Home, public OnlineJourney {
protected:
    // Up to the store with a login, and the pictures that it shows.
    void VisitTheStore() {
        LogInWithAccount();
        player->Tap("KW_BTN_STORE");
        player->WaitForScene(SCENE_STORE);
        player->WaitFor("the products", [&] { return player->ReadsAnywhere("￥12.00"); });
    }

    // The announcement is known from the first visit, so it stays closed. A failed save is told as the menu comes.
    void Restart(const fs::path& data, bool failedSave) {
        const int announced = peer.Ask().Count("announcement");
        Launch({.dataFolder = data});
        WaitForRequest("announcement", announced + 1);
        player->WaitFor("the menu", [&] { return player->Sees("KW_BTN_ONLINE") && (!failedSave || player->Box()); });
        if (failedSave) AnswerBox(save_notice::kTitle);
        player->Settle();
    }

    bool ShowsPictures(UINT from) const {
        for (UINT product = from; product < kProducts; ++product) {
            if (!ShowsProductPicture(product)) return false;
        }
        return true;
    }

    int Pictures() { return peer.Ask().Count("picture"); }

    const fs::path outside = home.Path() / "outside";
};

}  // namespace

TEST_F(StoredFiles, ThatAreNoFilesOfTheirOwnCountAsAbsentAndHoldNothingUp) {
    const fs::path first = home.Path() / "first";
    Start({.dataFolder = first});
    VisitTheStore();
    // The store knows a picture once the Java part has told the core that it is stored, which may come after the file.
    player->WaitFor("the pictures", [&] {
        std::string url;
        return ShowsPictures(0) &&
               std::ranges::all_of(kProductKeys, [&](const char* key) { return SysFunc::LoadStringData(key, url); });
    });
    player.reset();
    for (const char* name : kStoredFiles) ASSERT_TRUE(fs::is_regular_file(first / name)) << name;

    // What the links lead to would pass for the game's own files.
    fs::create_directory(outside);
    fs::copy_file(first / "beans.12.png", outside / kPicture);
    std::ofstream(outside / kKey) << std::string(32, 'k');
    std::ofstream(outside / kLastLogin) << "10.9.9.9" << std::string(896, '\0');
    const fs::path pipe = outside / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    using Make = std::function<void(const fs::path& file, const char* name)>;
    const std::pair<const char*, Make> odd[] = {
        {"a pipe", [](const fs::path& file, const char*) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a pipe", [&](const fs::path& file, const char*) { fs::create_symlink(pipe, file); }},
        {"a link to a file outside",
         [&](const fs::path& file, const char* name) { fs::create_symlink(outside / name, file); }},
        {"a folder", [](const fs::path& file, const char*) { fs::create_directory(file); }},
        {"a file too large",
         [](const fs::path& file, const char*) {
             std::ofstream{file};
             fs::resize_file(file, engine::files::kLargestStoredFile + 1);
         }},
    };
    std::map<std::string, std::string> beforeOutside;
    for (const char* name : kStoredFiles) beforeOutside[name] = Contents(outside / name);

    int run = 0;
    for (const auto& [kind, make] : odd) {
        SCOPED_TRACE(kind);
        const bool folder = kind == std::string("a folder");
        const fs::path data = home.Path() / std::to_string(++run);
        fs::copy(first, data, fs::copy_options::recursive);
        for (const char* name : kStoredFiles) {
            fs::remove(data / name);
            make(data / name, name);
        }
        const int pictures = Pictures();
        {
            const support::Watchdog watchdog(std::string("The store with ") + kind + " for each stored file");
            Restart(data, folder);
            VisitTheStore();
        }
        EXPECT_TRUE(ShowsPictures(1));
        // No folder can be replaced by the picture, though it is fetched again.
        player->WaitFor("the picture fetched again", [&] { return Pictures() == pictures + 1; });
        if (!folder) player->WaitFor("the picture again", [&] { return ShowsProductPicture(0); });
        player.reset();

        EXPECT_EQ(Pictures(), pictures + 1);
        for (const char* name : kStoredFiles) {
            const fs::file_type expected = folder ? fs::file_type::directory : fs::file_type::regular;
            EXPECT_EQ(fs::symlink_status(data / name).type(), expected) << name;
        }
        if (!folder) {
            EXPECT_EQ(fs::file_size(data / kKey), 32u);
            EXPECT_NE(Contents(data / kKey), beforeOutside[kKey]);
        }
        for (const char* name : kStoredFiles) EXPECT_EQ(Contents(outside / name), beforeOutside[name]) << name;
    }
}
