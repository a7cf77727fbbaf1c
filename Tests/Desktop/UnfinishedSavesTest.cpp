// What a kill of the game leaves in its data folder, and what the next start makes of it.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <map>

#include "Support/BuildTree.h"
#include "Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class UnfinishedSaves : public testing::Test {
protected:
    // Starts the game on SDL's dummy drivers in a new home folder, waits until `ready` holds in the shell, and kills
    // the game with SIGKILL.
    void StartAndKill(const std::string& ready) const {
        const std::string script =
            "exec 2>&1; unset DISPLAY WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME; cd '" + home.Path().string() +
            "'; export HOME=$PWD XDG_RUNTIME_DIR=$PWD SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy; '" +
            (support::BuildTree() / "doudizhu").string() + "' --data-dir data & game=$!; for wait in $(seq 300); do " +
            ready + " && break; sleep 0.1; done; kill -9 $game; wait $game; " + ready;
        FILE* pipe = ::popen(script.c_str(), "r");
        std::string output;
        for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        EXPECT_EQ(WEXITSTATUS(::pclose(pipe)), 0) << "never came: " << ready << '\n' << output;
    }

    // Each regular file by its path in the data folder, with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            if (!entry.is_symlink() && entry.is_regular_file()) {
                std::ostringstream bytes;
                bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
                files[relative(entry.path(), data).string()] = bytes.str();
            }
        }
        return files;
    }

    support::TempFolder home;
    support::TempFolder outside;
    fs::path data = home.Path() / "data";
};

TEST_F(UnfinishedSaves, AreGoneAfterTheNextStartAndTheStoredFilesStay) {
    StartAndKill(R"sh(test -s data/storage.txt -a -s data/device-id -a -n "$(ls data/external)")sh");
    ASSERT_FALSE(HasFailure());
    const std::string channel = fs::directory_iterator(data / "external")->path().filename().string();
    home.Write("data/config.cfg", std::string(904, 'c'));
    home.Write("data/password.key", std::string(32, 'k'));
    auto stored = Files();
    // Either run may have been killed while it saved, which leaves a copy under a name of its own choosing.
    const auto copies = [](const auto& file) { return file.first.ends_with(".new"); };
    std::erase_if(stored, copies);

    // As a kill while saving leaves them: a whole copy of the storage among them.
    const Names unfinished = {"storage.txt.3212629308014475715.new",
                              "device-id.7.new",
                              "external/" + channel + ".18446744073709551615.new",
                              "beans.6.png.42.new",
                              "config.cfg.AbC123",
                              "password.key.x1Y2z3"};
    for (const std::string& name : unfinished) home.Write("data/" + name, stored.at("storage.txt"));
    // Names that the game never gives a file of its own, and what a kill leaves of the player's own files.
    const Names alike = {"storage.txt.007.new",
                         "notes.txt.123.new",
                         "external/notes.txt.5.new",
                         "storage.txt.18446744073709551616.new",
                         "storage.txt.12a.new",
                         "storage.txt.5.new.1",
                         ".5.new",
                         "notes.AbC123",
                         "config.cfg.AbC12",
                         "config.cfg.AbC123.new",
                         "storage.txt.AbC123",
                         "external/x.AbC123"};
    for (const std::string& name : alike) home.Write("data/" + name, "not the game's");
    const fs::path secret = outside.Write("secret", "not the game's");
    fs::create_symlink(secret, data / "storage.txt.9.new");
    fs::create_symlink(secret, data / "config.cfg.L1nk00");

    std::string gone = "true";
    for (const std::string& name : unfinished) gone += " && ! test -e 'data/" + name + "'";
    StartAndKill(gone);

    auto after = Files();
    for (const std::string& name : alike) {
        EXPECT_EQ(after[name], "not the game's") << name;
        after.erase(name);
    }
    std::erase_if(after, copies);
    EXPECT_EQ(after, stored);
    EXPECT_TRUE(fs::is_symlink(data / "storage.txt.9.new"));
    EXPECT_TRUE(fs::is_symlink(data / "config.cfg.L1nk00"));
    EXPECT_EQ(fs::file_size(secret), 14u);
}

}  // namespace
