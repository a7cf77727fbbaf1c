/*
 * Runs the desktop app frame by frame for tests. Input goes through Send, which hands the app one
 * event and then steps a frame, and taps, drags and keys are built on it. A step moves the test
 * clock before it updates the app, so the app sees the new time. Sounds and opened pages are
 * gathered in lists that the test reads.
 */
#include "Support/TestApp.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "Support/BuildTree.h"
#include "Support/TestJava.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using Kind = engine::InputEvent::Kind;

// Rounded up, so that 60 frames make 1,000,020 microseconds and the clock's whole second has
// passed; 16,666 would stop 40 short.
constexpr auto kFrame = 16667us;

class AppWithoutBrowser final : public desktop::App {
public:
    AppWithoutBrowser(const desktop::AppOptions& options, std::vector<std::string>& pages)
        : App(options), m_pages(pages) {}

    void OpenPage(const std::string& url) override { m_pages.push_back(url); }

private:
    std::vector<std::string>& m_pages;
};

}  // namespace

TestApp::TestApp(const TestAppOptions& options) : clock(options.seed) {
    ::setenv("SDL_VIDEODRIVER", "dummy", true);
    ::setenv("SDL_AUDIODRIVER", "dummy", true);
    const desktop::JavaOptions java{.dataFolder = options.dataFolder,
                                    .tvFile = options.tvFile,
                                    .screenWidth = options.width,
                                    .screenHeight = options.height};
    desktop::AppOptions app{
        .java = ForTest(java, m_ownData), .assetFolders = {assets.Path()}, .approvePayments = options.approvePayments};
    if (options.shippedAssets) {
        if (!options.tvFile.empty()) app.assetFolders.push_back(BuildTree() / "assets" / "tv");
        app.assetFolders.push_back(BuildTree() / "assets");
    }
    m_dataFolder = app.java.dataFolder;
    // The app keeps a reference to `pages`. As the last member, m_app is destroyed first, while
    // `pages` and the clock still exist.
    m_app = std::make_unique<AppWithoutBrowser>(app, pages);
    engine::audio::Observe([this](const engine::audio::Event& event) { sounds.push_back(event); });
}

TestApp::~TestApp() {
    // The observer holds `this`, so it must go before `sounds` does.
    engine::audio::Observe({});
}

void TestApp::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        clock.Advance(kFrame);
        m_app->Update();
    }
}

bool TestApp::StepUntil(const std::function<bool()>& done, int mostFrames) {
    // Asks before the first frame and again after the last, so a limit of 0 still asks once.
    for (int frame = 0; !done(); ++frame) {
        if (frame == mostFrames) return false;
        Step();
    }
    return true;
}

bool TestApp::WaitUntil(const std::function<bool()>& done, int mostFrames) {
    const auto doneOrPause = [&] {
        if (done()) return true;
        std::this_thread::sleep_for(3ms);
        return false;
    };
    return StepUntil(doneOrPause, mostFrames);
}

void TestApp::Send(const engine::InputEvent& event) {
    m_app->Handle(event);
    Step();
}

void TestApp::Tap(engine::Vec2 at) {
    Press(at);
    Release(at);
}

void TestApp::Drag(engine::Vec2 from, engine::Vec2 to, int moves) {
    Press(from);
    // With 10 moves, the third lies three tenths of the way and the tenth exactly on `to`.
    for (int move = 1; move <= moves; ++move) MoveTo(from + (to - from) * (static_cast<float>(move) / moves));
    Release(to);
}

void TestApp::Key(int key) {
    Send({.kind = Kind::KeyDown, .key = key});
    Send({.kind = Kind::KeyUp, .key = key});
}

const desktop::SystemBox* TestApp::Box() const {
    return m_app->TopBox() ? &m_app->TopBox()->Box() : nullptr;
}

void TestApp::AnswerBox(int button) {
    if (!Box()) throw std::logic_error("no system box is showing");
    Tap(m_app->TopBox()->ButtonCentre(button));
}

void TestApp::ForgetRecords() {
    log.Clear();
    sounds.clear();
    pages.clear();
}

engine::Image TestApp::Capture() {
    Draw();
    return m_app->Window().Capture();
}

void TestApp::SavePng(const std::filesystem::path& file) {
    // Made absolute first, because a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!Capture().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace support
