// The real desktop app on SDL's dummy drivers, with a temporary data folder and the test clock. Time passes only in
// the frames that the test steps. Places are pixels from the picture's top-left corner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Desktop/App.h"
#include "Engine/Audio/Audio.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "Support/TestClock.h"

namespace support {

inline constexpr int kFramesASecond = 60;

struct TestAppOptions {
    int width = 960;
    int height = 640;
    long seed = 1;
    bool shippedAssets = false;             // Behind those that the test writes.
    std::filesystem::path dataFolder = {};  // To meet an earlier run's data.
    std::filesystem::path tvFile = {};
    bool approvePayments = false;
};

class TestApp {
public:
    explicit TestApp(const TestAppOptions& options = {});
    ~TestApp();

    // Without a game, the test runs scenes on the director itself. The game must outlive the app.
    void Launch(engine::Application& game) { m_app->Launch(game); }

    // Updates without drawing.
    void Step(int frames = 1);
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, int mostFrames = 60 * kFramesASecond);
    // For what depends on the network: each frame also lets a little real time pass, so that the game's time-outs
    // stay far behind a loopback server.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, int mostFrames = 60 * kFramesASecond);

    // Each is followed by one frame.
    void Press(engine::Vec2 at) { Send({engine::InputEvent::Kind::TouchBegan, at}); }
    void MoveTo(engine::Vec2 at) { Send({engine::InputEvent::Kind::TouchMoved, at}); }
    void Release(engine::Vec2 at) { Send({engine::InputEvent::Kind::TouchEnded, at}); }
    void Type(const std::string& text) { Send({.kind = engine::InputEvent::Kind::Text, .text = text}); }
    void Send(const engine::InputEvent& event);

    void Tap(engine::Vec2 at);
    void Drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    // Down and up; one of engine::key.
    void Key(int key);

    // The system box that is showing, or null.
    const desktop::SystemBox* Box() const;
    // Taps its button.
    void AnswerBox(int button);
    bool IsLoadingShown() const { return m_app->IsLoadingShown(); }
    bool HasEnded() const { return m_app->HasEnded(); }

    void Draw() { m_app->Draw(); }
    void Present() { m_app->Window().Present(); }
    // SDL keeps what is drawn in a queue until it is presented, so a long run does both.
    void Show() {
        Draw();
        Present();
    }
    // Draws first.
    engine::Image Capture();
    void SavePng(const std::filesystem::path& file);

    const std::filesystem::path& DataFolder() const { return m_dataFolder; }

    // Empties the log, the sounds and the pages, which would grow without end in a long run.
    void ForgetRecords();

    TestClock clock;
    LogCapture log;
    TempFolder assets;
    std::vector<engine::audio::Event> sounds;
    std::vector<std::string> pages;  // What would have opened in the browser.

private:
    TempFolder m_ownData;
    std::filesystem::path m_dataFolder;
    std::unique_ptr<desktop::App> m_app;
};

}  // namespace support
