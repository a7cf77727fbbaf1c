// The files that the game keeps in its writable folder, and what a kill while writing one leaves there.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "Engine/System/Files.h"
#include "Support/TempFolder.h"
#include "Support/Watchdog.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// The order of a directory listing is unspecified, so callers compare without order or expect a
// single name.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// Fills the folder with real files, leftovers and near misses, then starts the engine on it.
// Expecting the exact set of remaining names catches both a leftover that stays and a file wrongly
// removed.
TEST(WritableFolder, LosesAtStartOnlyWhatAKillLeftOfAStoredFile) {
    const support::TempFolder data;
    const support::TempFolder outside;
    const std::vector<std::string> stored = {"config.cfg", "password.key", "storage.txt"};
    // A leftover is the name of a stored file, a dot and exactly six letters or digits.
    const std::vector<std::string> unfinished = {"config.cfg.aB3xY9", "password.key.000000", "password.key.ZZZZZZ"};
    // Each name misses that pattern in one way: five or seven characters, an underscore for the
    // dot, a dash or a second dot among the six, more text after them, a letter in front, or a
    // base name whose copies are not cleared. storage.txt is such a base, though the file itself
    // is a stored one.
    const std::vector<std::string> alike = {
        "config.cfg.aB3xY",   "config.cfg.aB3xY90", "config.cfg_aB3xY9",  "config.cfg.aB-xY9", "config.cfg.aB3xY9.new",
        "xconfig.cfg.aB3xY9", "notes.aB3xY9",       "storage.txt.aB3xY9", "config.cfg..aB3xY",
    };
    // Each file holds its own name as content, so the reads further down also show that no file
    // was replaced by another.
    for (const auto& names : {stored, unfinished, alike}) {
        for (const std::string& name : names) data.Write(name, name);
    }
    // Neither a link of such a name nor a folder is the game's own; nor is what the link leads to.
    const fs::path elsewhere = outside.Write("config.cfg.Outs1d", "elsewhere");
    // Both the link and its target have names that fit the pattern, so a cleanup that followed the
    // link would show up as a loss in the outside folder.
    fs::create_symlink(elsewhere, data.Path() / "config.cfg.L1nk00");
    fs::create_directory(data.Path() / "password.key.F0lder");

    // Setting the folder is what runs the cleanup.
    engine::files::SetWritableFolder(data.Path());

    std::vector<std::string> kept = stored;
    kept.insert(kept.end(), alike.begin(), alike.end());
    kept.insert(kept.end(), {"config.cfg.L1nk00", "password.key.F0lder"});
    EXPECT_THAT(NamesIn(data.Path()), UnorderedElementsAreArray(kept));
    for (const std::string& name : stored) EXPECT_EQ(engine::files::ReadStored(name), name);
    EXPECT_THAT(NamesIn(outside.Path()), ElementsAre("config.cfg.Outs1d"));
    EXPECT_EQ(fs::read_symlink(data.Path() / "config.cfg.L1nk00"), elsewhere);
}

// A child writes the record again and again until it is killed, as a game may be while it saves.
TEST(WritableFolder, AStoredFileOutlivesAKillWhileItIsWrittenAndItsCopyGoesAtTheNextStart) {
    const support::TempFolder data;
    engine::files::SetWritableFolder(data.Path());
    const fs::path record = engine::files::StoredPath(engine::files::kLastLoginFile);
    // A whole record exists before the first fork, so even a kill during the child's first write
    // must leave something complete to read.
    ASSERT_TRUE(engine::files::Write(record, std::string(1 << 20, 'a')));

    std::vector<std::string> left;
    // Two names in the folder mean the record and an unfinished copy. A kill may also fall between
    // two writes and leave only the record, hence up to 20 attempts.
    for (int attempt = 0; attempt < 20 && left.size() < 2; ++attempt) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Each record is one letter repeated, going from z back to a, so a mixture of two
            // records can be told from a whole one.
            for (char letter = 'a';; letter = letter == 'z' ? 'a' : char(letter + 1)) {
                // _exit ends the child without running the exit handlers it inherited from the
                // test process. A failed write thus ends it normally, and the WIFSIGNALED check in
                // the parent fails.
                if (!engine::files::Write(record, std::string(1 << 20, letter))) ::_exit(1);
            }
        }
        std::this_thread::sleep_for(20ms);
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        left = NamesIn(data.Path());
    }
    ASSERT_GE(left.size(), 2u) << "no kill came while a copy was being written";

    engine::files::SetWritableFolder(data.Path());
    EXPECT_THAT(NamesIn(data.Path()), ElementsAre("config.cfg"));
    const std::string kept = engine::files::ReadStored(engine::files::kLastLoginFile).value();
    EXPECT_EQ(kept.size(), 1u << 20);
    // The search gives npos only if all bytes equal the first one, so a record pieced together
    // from two letters fails here.
    EXPECT_EQ(kept.find_first_not_of(kept.front()), kept.npos) << "one whole record, old or new";
}

// Only a file of its own within the bound is read back. A link is never followed, though it leads to a file that
// would pass; nor is a pipe opened in a way that waits for a writer; nor is a folder on the way a link.
TEST(WritableFolder, AStoredFileIsReadOnlyFromAFileOfItsOwnWithinTheBound) {
    const support::TempFolder data;
    const support::TempFolder outside;
    engine::files::SetWritableFolder(data.Path());
    const fs::path pipe = outside.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path key = outside.Write("password.key", std::string(32, 'k'));
    const fs::path folder = outside.Write("pictures/gift.png", "gift");

    using Make = std::function<void(const fs::path&)>;
    // Each entry makes one kind of thing at the path it is given; the loop below puts them in turn
    // where password.key is expected.
    const std::pair<const char*, Make> odd[] = {
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a pipe", [&](const fs::path& file) { fs::create_symlink(pipe, file); }},
        {"a link to a file outside", [&](const fs::path& file) { fs::create_symlink(key, file); }},
        {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a file too large",
         [](const fs::path& file) {
             std::ofstream{file};
             // Growing an empty file sets its size without writing the content. It ends one byte
             // above the bound; the largest size allowed is tried at the end of the test.
             fs::resize_file(file, engine::files::kLargestStoredFile + 1);
         }},
    };
    for (const auto& [kind, make] : odd) {
        // The previous case may have left a folder, which remove_all can take away too. For a link
        // it removes the link and not its target.
        fs::remove_all(data.Path() / "password.key");
        make(data.Path() / "password.key");
        // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero has no
        // end, so a wrong read could hang instead of failing. The text names the case that is
        // running.
        const support::Watchdog watchdog(std::string("Reading ") + kind);
        EXPECT_EQ(engine::files::StoredFileSize("password.key"), std::nullopt) << kind;
        EXPECT_FALSE(engine::files::ReadStored("password.key")) << kind;
    }

    // The same relative path is refused through a linked folder and read through a real one, which
    // shows that the link is the reason and not the subfolder.
    fs::create_directory_symlink(folder.parent_path(), data.Path() / "pictures");
    EXPECT_EQ(engine::files::ReadStored("pictures/gift.png"), std::nullopt);
    fs::remove(data.Path() / "pictures");
    data.Write("pictures/gift.png", "gift");
    EXPECT_EQ(engine::files::ReadStored("pictures/gift.png"), "gift");
    // This path leads to the file just read, yet any answer but nothing fails: a path with a step
    // upwards is refused even when it ends up inside the folder.
    EXPECT_EQ(engine::files::ReadStored("pictures/../pictures/gift.png"), std::nullopt);

    const std::string largest(engine::files::kLargestStoredFile, 'x');
    fs::remove_all(data.Path() / "password.key");
    data.Write("password.key", largest);
    EXPECT_EQ(engine::files::StoredFileSize("password.key"), largest.size());
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole content.
    EXPECT_TRUE(engine::files::ReadStored("password.key") == largest);
}

}  // namespace
