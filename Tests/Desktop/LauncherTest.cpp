#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "Support/BuildTree.h"
#include "Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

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

    // Esc answers any box that stands in the way and then raises the quit box; the click is on the quit box's first
    // button. The system's graphics and message-bus libraries leak, and are unloaded before a suppression could name
    // them.
    Outcome OpenClickAndClose(const std::string& options) const {
        home.Write("session", R"(
            ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 60 "$game" $options & running=$!
            window=$(timeout 30 xdotool search --sync --onlyvisible --class doudizhu)
            for attempt in $(seq 40); do
                xdotool mousemove --window "$window" 5 5 key Escape sleep 0.3 \
                        mousemove --window "$window" 380 375 click 1 sleep 0.3 2>/dev/null
                kill -0 $running 2>/dev/null || break
            done
            wait $running)");
        return Run("options='" + options + "' LANG=C.UTF-8 xvfb-run -a -s '-screen 0 1280x800x24' sh session");
    }

    support::TempFolder home;
};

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

}  // namespace
