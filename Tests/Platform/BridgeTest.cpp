/*
 * Tests the bridge between the game's C++ calls and its Java side, which TestJava runs on the
 * desktop. A typical test creates a TestJava, calls the game's static functions and checks the
 * answers, the Java log or the files in the data folder. Listeners hear of events when Deliver is
 * called, and a TestClock moves the time where a test depends on it. Restart shows what outlives a
 * run.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "Engine/System/Files.h"
#include "Platform/Bridge/ITV.h"
#include "Platform/Bridge/JavaMethods.h"
#include "Platform/Bridge/JniBridge.h"
#include "Platform/Bridge/MsgBoxInvoke.h"
#include "Platform/Bridge/TimerInvoke.h"
#include "Platform/Bridge/WebInvoke.h"
#include "Platform/SysFunc.h"
#include "Support/FullDisk.h"
#include "Support/TestClock.h"
#include "Support/TestJava.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using support::TestJava;
using testing::ElementsAre;
using testing::Pair;

// The load leaves the text alone when there is no value, so "absent" means that nothing was found.
// A stored empty text reads the same way.
std::string Stored(const char* key) {
    std::string text = "absent";
    SysFunc::LoadStringData(key, text);
    return text;
}

// Starts from "stale" to tell a getter that leaves its argument alone from one that empties it.
std::string Info(int (*get)(std::string&)) {
    std::string text = "stale";
    get(text);
    return text;
}

// No TestJava is created here, so there is no Java side to ask and the fallback of each call is
// what comes back.
TEST(Bridge, AnswersFailureValuesBeforeRegistration) {
    EXPECT_EQ(SysFunc::LoadIntData("KEY"), 0);
    EXPECT_EQ(Stored("KEY"), "absent");
    EXPECT_EQ(SysFunc::GetScreenWidth(), 0);
    EXPECT_EQ(Info(SysFunc::GetDeviceMode), "Android Phone");
    EXPECT_EQ(Info(SysFunc::GetBundleVersion), "");
    EXPECT_EQ(platform::ToGb("确定"), "");
    // Three different values, so that an output which is written, or swapped with another, shows
    // up. The call must leave them alone even though it returns 1.
    int type = 7, level = 8, levels = 9;
    EXPECT_EQ(SysFunc::GetCurNet(type, level, levels), 1);
    EXPECT_THAT((std::array{type, level, levels}), ElementsAre(7, 8, 9));
}

TEST(Bridge, MissingMethodIsLoggedAndLeavesTheBridgeWorking) {
    TestJava java;
    // A failed lookup leaves a Java exception pending in JNI. Unless the bridge clears it, the
    // calls that follow could not be made properly.
    EXPECT_EQ(platform::JavaCall("NoSuchMethod", "()I").Int(), 0);
    EXPECT_TRUE(java.log.Contains("Failed to find static method id of NoSuchMethod"));
    // More calls than a frame of local references holds: the JVM's checks would warn of a leak.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(SysFunc::GetScreenWidth(), 960);
}

TEST(Charset, ConvertsBothWaysAndCutsAtACharacter) {
    TestJava java;
    EXPECT_EQ(platform::ToGb("确定"), "\xC8\xB7\xB6\xA8");
    EXPECT_EQ(platform::ToUtf8("\xC8\xB7\xB6\xA8"), "确定");

    std::string gb;
    for (int i = 0; i < 341; ++i) gb += "\xC8\xB7";
    // 341 characters of 3 bytes in UTF-8 make 1023 bytes, which still fit.
    EXPECT_EQ(platform::ToUtf8(gb).size(), 1023u);
    // With the "a" there would be 1024 bytes, one too many. The last character goes as a whole,
    // which leaves 1 + 340 * 3 = 1021.
    EXPECT_EQ(platform::ToUtf8("a" + gb).size(), 1021u);

    // A cut never leaves part of a four-byte character: 255 of them take 1020 bytes in either charset.
    std::string wide;
    for (int i = 0; i < 256; ++i) wide += "\x95\x32\x82\x36";
    EXPECT_EQ(platform::ToUtf8(wide).size(), 1020u);
    std::string wideUtf8;
    for (int i = 0; i < 256; ++i) wideUtf8 += "𠀀";
    EXPECT_EQ(platform::ToGb(wideUtf8).size(), 1020u);
}

// What players and servers write beyond GB2312: GBK's two-byte characters and GB18030's four-byte ones, each with
// text after it that must come through intact.
struct ChineseText {
    std::string_view utf8;
    std::string_view gb;
};
// An ASCII character after a hexadecimal escape is written as an escape too.
constexpr ChineseText kChineseTexts[] = {
    {"确定", "\xC8\xB7\xB6\xA8"},
    {"王堃说", "\xCD\xF5\x88\xD2\xCB\xB5"},
    {"陶喆3号", "\xCC\xD5\x86\xB4\x33\xBA\xC5"},
    {"場次a", "\x88\xF6\xB4\xCE\x61"},
    {"𠀀人", "\x95\x32\x82\x36\xC8\xCB"},
    {"€5", "\xA2\xE3\x35"},
    {"😀好", "\x94\x39\xFC\x36\xBA\xC3"},
};

TEST(Charset, EveryCharacterOfGbkAndGb18030ConvertsBothWays) {
    TestJava java;
    std::vector<std::string_view> gb;
    for (const auto& [utf8, gbText] : kChineseTexts) {
        EXPECT_EQ(platform::ToUtf8(std::string(gbText)), utf8);
        EXPECT_EQ(platform::ToGb(std::string(utf8)), gbText);
        gb.push_back(gbText);
    }
    // A batch of texts, where each ends a character that the one before it may have left unfinished.
    for (const std::string_view unfinished : {"\x81", "\x81\x30", "\x81\x30\x81", "\xFE\x39\xFE"}) {
        gb.push_back(unfinished);
        gb.push_back("\xCD\xF5\x88\xD2");
    }
    // The batch must give one result for each input, in the same order, or the indices below would
    // not match.
    const std::vector<std::string> utf8 = platform::ToUtf8(std::span<const std::string_view>(gb));
    ASSERT_EQ(utf8.size(), gb.size());
    for (std::size_t each = 0; each < std::size(kChineseTexts); ++each) EXPECT_EQ(utf8[each], kChineseTexts[each].utf8);
    // After the seven whole texts, unfinished and whole ones alternate. Entries 7, 9, 11 and 13
    // must each become a single replacement character, and the entry after each must be intact, so
    // no lead byte may carry over from one text to the next.
    for (std::size_t each = std::size(kChineseTexts); each < gb.size(); each += 2) {
        EXPECT_EQ(utf8[each], "\uFFFD") << each;
        EXPECT_EQ(utf8[each + 1], "王堃") << each;
    }
}

TEST(Storage, SurvivesARestart) {
    TestJava java;
    // Storage keeps lines of the form KEY=value, so the equals sign, the line break and the
    // characters common in escapes are the ones that could break it. The key has an equals sign of
    // its own, and a path that must not be followed.
    const char* awkward = "地主 a=b\n%41+😀";
    SysFunc::SaveStringData("../KEY=", awkward);
    SysFunc::SaveStringData("EMPTY", "");
    SysFunc::SaveStringData("GONE", "x");
    SysFunc::RemoveData("GONE");
    SysFunc::SaveIntData("NUMBER", -7);
    const std::string id = Info(SysFunc::GetUniqueIdentifier);

    java.Restart();
    EXPECT_EQ(Stored("../KEY="), awkward);
    EXPECT_EQ(Stored("EMPTY"), "absent");
    EXPECT_EQ(Stored("GONE"), "absent");
    EXPECT_EQ(SysFunc::LoadIntData("NUMBER"), -7);
    EXPECT_EQ(Info(SysFunc::GetUniqueIdentifier), id);
    // A first byte of 02 marks a locally administered address, one that is not assigned by a
    // hardware maker.
    EXPECT_THAT(Info(SysFunc::MacAddress), testing::MatchesRegex("02(:[0-9a-f]{2}){5}"));
    EXPECT_EQ(fs::status(java.DataFolder() / "storage.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Storage, ATextTooLargeForJavaCallsNothing) {
    TestJava java;
    SysFunc::SaveStringData("KEY", "kept");
    // Beyond the whole of Java's heap, so that no string can be made of it.
    const std::string huge(64 << 20, 'x');
    // Tried as the value and then as the key: either one must stop the call before Java is
    // entered, so that no exception is thrown and the old value stays.
    SysFunc::SaveStringData("KEY", huge.c_str());
    SysFunc::SaveStringData(huge.c_str(), "value");
    EXPECT_EQ(Stored("KEY"), "kept");
    EXPECT_TRUE(java.log.Contains("SaveStringData was not called"));
    EXPECT_FALSE(java.log.Contains("threw"));
}

TEST(Storage, DamagedFileIsSetAside) {
    TestJava java;
    SysFunc::SaveStringData("KEY", "value");
    const fs::path file = java.DataFolder() / "storage.txt";
    // If the file ends as the text named good further down does, these six bytes are the line
    // "end" with its line break, the line break before it and one character of the value. Both the
    // end mark and the value are then damaged.
    fs::resize_file(file, fs::file_size(file) - 6);
    // Read before the restart, which moves the file away. The copy is compared after a new save,
    // to show that the save did not overwrite it.
    const auto damaged = engine::files::Read("storage.txt");

    java.Restart();
    EXPECT_EQ(Stored("KEY"), "absent");
    SysFunc::SaveStringData("KEY", "new");
    EXPECT_EQ(engine::files::Read("storage.txt.damaged"), damaged);
}

TEST(Storage, FileNamesCannotLeaveTheirFolder) {
    TestJava java;
    std::string text;
    for (const char* name : {"../x", "a/b", "a\\b", ""}) {
        SysFunc::SaveStorageData(name, "text");
        // Saving returns nothing, so the refusal can be seen only in the load.
        EXPECT_FALSE(SysFunc::LoadStorageData(name, text)) << name;
    }
    // These files live in the folder "external" below the data folder, so "../x" would have ended
    // up here.
    EXPECT_FALSE(fs::exists(java.DataFolder() / "x"));
    SysFunc::SaveStorageData("channel.dat", "7");
    EXPECT_TRUE(SysFunc::LoadStorageData("channel.dat", text));
    EXPECT_EQ(text, "7");
}

// Whoever starts the Java part gives up unless it is ready in time, so that a start that hangs fails the test.
class Watchdog {
public:
    // Waits on a thread of its own for up to 20 seconds. The destructor of std::jthread asks for a
    // stop and then joins, so leaving the scope in time wakes the wait and ends the thread
    // quietly.
    explicit Watchdog(std::string what)
        : m_thread([what = std::move(what)](std::stop_token ready) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              // Nothing notifies this condition variable. The wait ends by the stop request, which
              // gives true, or by the time running out, which gives false.
              if (std::condition_variable_any().wait_for(lock, ready, 20s, [&] { return ready.stop_requested(); })) {
                  return;
              }
              std::fprintf(stderr, "%s did not end\n", what.c_str());
              // The thread that hangs cannot be unwound from here, and a normal exit would destroy
              // static objects that it may still be using. _Exit skips those destructors.
              std::_Exit(EXIT_FAILURE);
          }) {}

private:
    std::jthread m_thread;
};

TEST(Storage, OnlyAFileOfItsOwnIsReadAndAnythingElseIsSetAside) {
    // A valid file, so the case that links to it fails only for being a link. If KEY came back as
    // "linked", the link would have been followed.
    const std::string good = "doudizhu storage 1\nKEY=linked\nend\n";
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a link to a good file",
         [&](const fs::path& file) {
             std::ofstream(file.parent_path() / "good.txt") << good;
             fs::create_symlink("good.txt", file);
         }},
    };
    for (const auto& [kind, make] : cases) {
        const support::TempFolder data;
        const fs::path file = data.Path() / "storage.txt";
        make(file);
        // symlink_status looks at the entry itself and not at what it leads to. The same type
        // under the new name shows that a link was moved as a link.
        const fs::file_type type = fs::symlink_status(file).type();
        // Declared outside the block so that Java outlives the watchdog, which is to time the
        // start alone.
        std::optional<TestJava> java;
        {
            const Watchdog watchdog(std::string("The start with ") + kind + " as the stored settings");
            java.emplace(desktop::JavaOptions{.dataFolder = data.Path()});
        }
        EXPECT_EQ(Stored("KEY"), "absent") << kind;
        EXPECT_EQ(fs::symlink_status(data.Path() / "storage.txt.damaged").type(), type) << kind;
        SysFunc::SaveStringData("KEY", "new");
        // The save must make a new file, not write through whatever stood there.
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular) << kind;
    }
}

// The device's id and the files that the core keeps outside are read as the settings are: what stands under their
// names holds no start up, and unless it is a file of its own within the bound it counts as none.
TEST(Storage, EveryStoredFileIsReadOnlyAsAFileOfItsOwn) {
    // 4 MiB, or 4194304 bytes. One byte more counts as no file, while exactly this size must still
    // be read, as the end of the test checks.
    constexpr std::size_t kLargestFile = 4 << 20;
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a file too large", [](const fs::path& file) { std::ofstream(file) << std::string(kLargestFile + 1, '7'); }},
    };
    for (const auto& [kind, make] : cases) {
        const support::TempFolder data;
        fs::create_directory(data.Path() / "external");
        make(data.Path() / "device-id");
        make(data.Path() / "external/channel.dat");
        std::string id;
        std::string channel = "absent";
        {
            const Watchdog watchdog(std::string("The start with ") + kind + " as the device's id and the channel");
            // Java is destroyed before the watchdog here, so the loads and the shutdown fall
            // within the 20 seconds too.
            const TestJava java({.dataFolder = data.Path()});
            id = Info(SysFunc::GetUniqueIdentifier);
            SysFunc::LoadStorageData("channel.dat", channel);
        }
        // The file that is too large is all sevens, which are hexadecimal digits as well. The
        // match covers the whole text, so it is the length of 32 that tells a new id from that
        // content.
        EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}")) << kind;
        // Compared inside EXPECT_TRUE so that a failure prints a size and not megabytes of text.
        EXPECT_TRUE(channel == "absent") << kind << ": " << channel.size() << " bytes read";
    }

    TestJava java;
    const std::string largest(kLargestFile, '7');
    std::ofstream(java.DataFolder() / "external/channel.dat") << largest;
    std::string channel;
    EXPECT_TRUE(SysFunc::LoadStorageData("channel.dat", channel));
    EXPECT_TRUE(channel == largest) << channel.size() << " bytes read";
}

// Each writer of what the game keeps tells the engine when the disk refuses it, on the frame thread; a device id that
// cannot be kept stays the same for the rest of the run.
TEST(Storage, EveryRefusedSaveIsReported) {
    TestJava java;
    int failures = 0;
    engine::files::ListenForFailedSaves([&] { ++failures; });
    std::string firstId;
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"a setting", [] { SysFunc::SaveStringData("KEY", "value"); }},
        {"an external file", [] { SysFunc::SaveStorageData("channel.dat", "7"); }},
        {"the device id", [&] { firstId = Info(SysFunc::GetUniqueIdentifier); }},
        {"a file of the engine", [&] { EXPECT_FALSE(engine::files::Write(java.DataFolder() / "config.cfg", "x")); }},
    };
    for (const auto& [writer, save] : writers) {
        // Asking for the device id is itself a save here, since the id is first made and written
        // at that call.
        const int before = failures;
        {
            const support::FullDisk full;
            save();
        }
        // Called once the disk accepts writes again: the listener hears of the failure on
        // delivery, not inside the save.
        java.Deliver();
        EXPECT_EQ(failures, before + 1) << writer;
    }
    // A setting that the disk refused is still answered for the rest of the run.
    EXPECT_EQ(Stored("KEY"), "value");
    EXPECT_EQ(Info(SysFunc::GetUniqueIdentifier), firstId);
    EXPECT_EQ(failures, 4);
    // The listener refers to the local failures, so it must be removed before the test returns.
    engine::files::ListenForFailedSaves({});
}

TEST(Device, GaugesHaveAScaleAndTheCalendarFollowsTheClock) {
    support::TestClock clock;
    TestJava java;
    int type = 0, level = 0, levels = 0, scale = 0, status = 0, plugged = 0;
    SysFunc::GetCurNet(type, level, levels);
    SysFunc::GetCurBattery(level, scale, status, plugged);
    EXPECT_GT(levels, 0);
    EXPECT_GT(scale, 0);

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    clock.Advance(7s);
    SysFunc::GetCurCalendar(year, month, day, hour, minute, second);
    // The month counts from 1, and the seconds have moved by the 7 that the clock was advanced.
    EXPECT_THAT((std::array{year, month, second}), ElementsAre(2024, 6, 7));
}

TEST(Device, EachInfoIndexHasItsOwnTextAndTheNewIdIsUsed) {
    TestJava java({.screenWidth = 800, .screenHeight = 480});
    std::set<std::string> texts;
    for (int index = INFO_UNIQUE_ID; index <= INFO_NEW_UNIQUE_ID; ++index) {
        // insert gives false for a text that is already in the set, so two indices with the same
        // answer fail.
        EXPECT_TRUE(texts.insert(GetInfoFormJava_android(index)).second) << index;
    }
    // The texts were just shown to differ, so this match cannot be with the older INFO_UNIQUE_ID.
    EXPECT_EQ(Info(SysFunc::GetUniqueIdentifier), GetInfoFormJava_android(INFO_NEW_UNIQUE_ID));
    EXPECT_EQ(SysFunc::GetScreenWidth(), 800);
    EXPECT_EQ(SysFunc::GetScreenHeight(), 480);
}

TEST(Device, VibratesOnlyWhenSwitchedOn) {
    TestJava java;
    for (const char* setting : {"0", "on", "1"}) {
        // Checked before each setting is tried, so the rounds of "on" and "1" prove that "0" and
        // "on" caused nothing. The effect of "1" is checked after the loop.
        EXPECT_FALSE(java.log.Contains("Vibration"));
        SysFunc::SaveStringData("KW_DATA_QUAKE_ALARM", setting);
        SysFunc::QuakeOneTime();
    }
    EXPECT_TRUE(java.log.Contains("Vibration of 500 ms"));
}

// Serves all three kinds of callback and only records them. It lives on the test's stack, so
// nothing may be delivered to it after the test ends.
struct Listener final : MsgBoxListern, TimerListern, ITVListener {
    void OnMessageBoxNotify(int box, int button) override { answers.emplace_back(box, button); }
    void sendHeartBeat() override { ++beats; }
    void onLoginData(int areaId, const char* user, unsigned char* session) override {
        // Ends with the last of 16 session bytes, which shows that the whole session was passed
        // on: ff in the launcher's file appears as 255.
        login = std::to_string(areaId) + user + std::to_string(session[15]);
    }
    void onRoomData(const TVRoomData& data) override { room = data; }

    std::vector<std::pair<int, int>> answers;
    int beats = 0;
    std::string login;
    TVRoomData room;
};

TEST(MessageBox, AnswerGoesToTheLatestListenerUnlessReleased) {
    TestJava java;
    Listener first, second;
    MsgBoxInvoke::SysMessageBox("题", "文", &first, "确定|取消", 3);
    EXPECT_THAT(java.boxes.at(0).buttons, ElementsAre("确定", "取消"));
    // The 3 names the box, and the second listener takes the place of the first for it. Button 1,
    // the one on the right in the list, therefore arrives at the second as the pair (3, 1).
    MsgBoxInvoke::AttachListener(&second, 3);
    java.AnswerBox(1);
    java.Deliver();

    // With no title and no button texts the box still gets one button. Index 0 is this box, as the
    // one answered before has left the list.
    MsgBoxInvoke::SysMessageBox(nullptr, "文", &second, nullptr, 5);
    EXPECT_THAT(java.boxes.at(0).buttons, ElementsAre("确定"));
    // Released while the box is open, so its answer reaches nobody and the second keeps just the
    // earlier pair.
    MsgBoxInvoke::ReleaseListener(&second);
    java.AnswerBox(0);
    java.Deliver();

    EXPECT_THAT(first.answers, testing::IsEmpty());
    EXPECT_THAT(second.answers, ElementsAre(Pair(3, 1)));
}

TEST(HeartBeat, TicksEveryTenSecondsUntilStoppedOrReleased) {
    support::TestClock clock;
    TestJava java;
    Listener listener;
    // Returns the total of beats so far and not the new ones, so an unchanged number means
    // silence.
    const auto beatsAfter = [&](std::chrono::milliseconds time) {
        clock.Advance(time);
        java.Deliver();
        return listener.beats;
    };
    TimerInvoke::setListerner(&listener);
    TimerInvoke::startHeartBeat();
    // One millisecond short of ten seconds: there is no beat at the start, and the next step
    // completes the interval.
    EXPECT_EQ(beatsAfter(9999ms), 0);
    EXPECT_EQ(beatsAfter(1ms), 1);
    EXPECT_EQ(beatsAfter(10s), 2);
    TimerInvoke::stopHeartBeat();
    EXPECT_EQ(beatsAfter(30s), 2);
    TimerInvoke::startHeartBeat();
    // Releasing without stopping first must be enough to silence a running heartbeat.
    TimerInvoke::Release();
    EXPECT_EQ(beatsAfter(30s), 2);
}

TEST(WebPages, OnlyHttpAndHttpsOpen) {
    TestJava java;
    // A refused address gives no error; it is simply missing from the pages checked below. The
    // second one would look like an option to a program that is given it as an argument.
    for (const char* url : {"file:///etc/passwd", "--help", "https://localhost/a"}) WebInvoke::openURL(url);
    WebInvoke::requestWebPage("http://localhost/b", 10, 20);
    // Neither cancelling nor refreshing may add a page to the list.
    WebInvoke::cancelWebPage();
    WebInvoke::refresh();
    EXPECT_THAT(java.pages, ElementsAre("https://localhost/a", "http://localhost/b"));
    // The screen gives the height first; Java takes the width first.
    EXPECT_TRUE(java.log.Contains("a view of 20 x 10"));
}

TEST(TvLauncher, HandsOverLoginAndRoomAfterTheCall) {
    support::TempFolder folder;
    // The value of roomRule has an equals sign of its own, so a line must be split at its first
    // one for "a=1;" to come through whole.
    TestJava java({.tvFile = folder.Write("tv",
                                          "areaId=10\nuser=电视\nsession=000102030405060708090a0b0c0d0eff\n"
                                          "roomId=7\nroomHost=127.0.0.1\nroomPort=40000\nroomRule=a=1;\n")});
    Listener listener;
    EXPECT_TRUE(ITV::isTV());
    ITV::attachListener(&listener);
    // Attaching must return before the listener is called, so nothing has arrived yet.
    EXPECT_EQ(listener.login, "");
    java.Deliver();
    EXPECT_EQ(listener.login, "10电视255");
    // Fields that the launcher's file does not mention stay empty or 0.
    EXPECT_THAT(listener.room, testing::FieldsAre("", 7, "127.0.0.1", 40000, 0, 0, 0, 0, 0, 0, "a=1;"));
}

}  // namespace
