#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>

#include "Support/BuildTree.h"
#include "Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using namespace std::chrono_literals;

struct Outcome {
    int status = -1;
    std::string output;
};

class Launcher : public testing::Test {
protected:
    // Runs a shell command in a new home folder, without a display. $game is the launcher.
    Outcome Run(const std::string& command) const {
        const std::string script = "exec 2>&1; unset DISPLAY WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME; cd '" +
                                   home.Path().string() + "'; export HOME=$PWD XDG_RUNTIME_DIR=$PWD game='" +
                                   (support::BuildTree() / "doudizhu").string() + "'; " + command;
        Outcome outcome;
        FILE* pipe = ::popen(script.c_str(), "r");
        for (int c; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
        outcome.status = WEXITSTATUS(::pclose(pipe));
        return outcome;
    }

    // A script for xvfb-run that may call find_window with xdotool's options of a search. A window that goes while
    // xdotool looks through the windows ends its search with an X error, so the search is made again, for half a
    // minute at most, until it finds a visible window.
    void WriteSession(const std::string& script) const {
        home.Write("session", R"(
            find_window() {
                for look in $(seq 60); do
                    found=$(xdotool search --onlyvisible "$@" 2>/dev/null | tail -n 1)
                    [ -n "$found" ] && echo "$found" && return 0
                    sleep 0.5
                done
                return 1
            })" + script);
    }

    // Esc answers any box that stands in the way and then raises the quit box; the click is on the quit box's first
    // button. The system's graphics and message-bus libraries leak, and are unloaded before a suppression could name
    // them.
    Outcome OpenClickAndClose(const std::string& options) const {
        WriteSession(R"(
            ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 60 "$game" $options & running=$!
            for attempt in $(seq 40); do
                kill -0 $running 2>/dev/null || break
                window=$(find_window --class doudizhu) || break
                xdotool mousemove --window "$window" 5 5 key Escape sleep 0.3 \
                        mousemove --window "$window" 380 375 click 1 sleep 0.3 2>/dev/null
            done
            wait $running)");
        return Run("options='" + options + "' LANG=C.UTF-8 xvfb-run -a -s '-screen 0 1280x800x24' sh session");
    }

    support::TempFolder home;
};

// Holds a data folder as a running copy of the game would.
class HeldFolder {
public:
    explicit HeldFolder(const fs::path& folder)
        : m_descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_EQ(::flock(m_descriptor, LOCK_EX | LOCK_NB), 0) << folder;
    }
    ~HeldFolder() { ::close(m_descriptor); }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

private:
    int m_descriptor;
};

// Each thing in the folder, and the folder itself, by kind, size and time of the last change.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    const auto describe = [](const fs::directory_entry& entry) {
        const bool file = entry.is_regular_file();
        return std::string(file ? "file of " + std::to_string(entry.file_size()) + " bytes" : "folder") +
               " changed at " + std::to_string(entry.last_write_time().time_since_epoch().count());
    };
    std::map<std::string, std::string> entries{{".", describe(fs::directory_entry(folder))}};
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        entries[relative(entry.path(), folder).string()] = describe(entry);
    }
    return entries;
}

TEST_F(Launcher, BadInputEndsWithOneLineThatNamesIt) {
    home.Write("short.json", R"({"packetIv": "00"})");
    home.Write("tv.txt", "areaId=ten");
    home.Write("bare/assets/nothing", "");
    const std::pair<const char*, const char*> cases[] = {
        {"$game --fast", "unknown option \"--fast\""},
        {"$game --size 960", "bad size \"960\""},
        {"$game --size", "--size needs a value"},
        {"$game --config absent.json", "absent.json: cannot be read"},
        {"$game --config short.json", "short.json: \"packetIv\" must be 16 bytes"},
        {"$game --tv tv.txt", "tv.txt: \"areaId\" must be a number"},
        {"cp $game . && ./doudizhu", "no assets folder"},
        {"cp $game bare && bare/doudizhu", "cannot load the Java part"},
        {"$game", "display"},
    };
    for (const auto& [command, cause] : cases) {
        const Outcome outcome = Run(command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.output, HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST_F(Launcher, WindowOpensTakesAClickAndCloses) {
    const Outcome outcome = OpenClickAndClose("");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(fs::status(home.Path() / ".local/share/doudizhu").permissions(), fs::perms::owner_all);
}

// Its parent is a file, so the folder cannot be made, as root too. Started from its desktop entry, the game has no
// terminal to end in: it opens, tells the player over the menu, and closes as ever.
TEST_F(Launcher, WindowOpensOnADataFolderThatCannotBeWritten) {
    home.Write("file", "");
    const Outcome outcome = OpenClickAndClose("--data-dir file/data");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("nothing will be stored"));
}

// Each copy writes all that it stores at every change, so a second one would undo the first one's; and the clean-up
// of its start would take the first one's save under way for what a kill left behind.
TEST_F(Launcher, SecondCopyOnAFolderInUseEndsTouchingNothing) {
    const fs::path data = home.Path() / ".local/share/doudizhu";
    for (const char* name : {"storage.txt", "device-id", "storage.txt.42.new", "config.cfg.AbC123", "config.cfg",
                             "external/ZaDozUvOdu_channel.dat", "external/ZaDozUvOdu_channel.dat.7.new"}) {
        home.Write(".local/share/doudizhu/" + std::string(name), "stored");
    }
    const auto longAgo = fs::file_time_type::clock::now() - 24h;
    for (const auto& [name, entry] : Snapshot(data)) fs::last_write_time(data / name, longAgo);
    const auto before = Snapshot(data);
    home.Write("file", "");
    home.Write("other/storage.txt", "");
    {
        const HeldFolder running(data);
        const Outcome refused = Run("$game");
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.output,
                  "doudizhu: the data folder " + data.string() + " is in use by another copy of the game\n");
        EXPECT_EQ(Snapshot(data), before);
        // Past the lock, each ends for want of a display.
        for (const char* command : {"$game --data-dir other", "$game --data-dir file/data"}) {
            EXPECT_THAT(Run(command).output, HasSubstr("no display")) << command;
        }
    }
    EXPECT_THAT(Run("$game").output, HasSubstr("no display"));
}

// Started twice from its desktop entry, the game shows the second start's refusal in a box, which Enter closes. A copy
// that is killed lets go of the folder.
TEST_F(Launcher, SecondWindowSaysTheFolderIsInUseAndAKillFreesIt) {
    WriteSession(R"(
        export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
        "$game" >/dev/null 2>&1 & first=$!
        (sleep 60; kill -9 $first) >/dev/null 2>&1 & guards=$!
        find_window --pid $first >/dev/null || echo "no first window"
        "$game" & second=$!
        (sleep 30; kill -9 $second) >/dev/null 2>&1 & guards="$guards $!"
        box=$(find_window --pid $second) || echo "no box"
        xdotool mousemove --window "$box" 5 5 key Return
        wait $second; echo "second: $?"
        kill -9 $first; wait $first
        DISPLAY= "$game"; echo "third: $?"
        kill $guards 2>/dev/null)");
    const Outcome outcome = Run("LANG=C.UTF-8 xvfb-run -a -s '-screen 0 1280x800x24' sh session");
    const std::string refusal = "doudizhu: the data folder " + (home.Path() / ".local/share/doudizhu").string() +
                                " is in use by another copy of the game\nsecond: 1\n";
    EXPECT_THAT(outcome.output, HasSubstr(refusal));
    EXPECT_THAT(outcome.output, HasSubstr("no display: neither DISPLAY nor WAYLAND_DISPLAY is set\nthird: 1\n"));
}

}  // namespace
