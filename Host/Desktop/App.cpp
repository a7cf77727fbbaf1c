/*
 * Runs the frame loop and stands between the window, the Java part and the scene. A pass of Run
 * hands window events to Handle, catches up on the updates that are due and then, unless minimised
 * or ended, draws the scene with the loading sign and the front box above it. While boxes wait,
 * input goes to the front one instead of the scene, and its answer goes to Java. Launch comes
 * before Run, or the game hears nothing of being minimised.
 */
#include "Desktop/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "Desktop/StartupError.h"
#include "Engine/Scene/Director.h"
#include "Engine/System/Files.h"
#include "Engine/System/Log.h"

namespace desktop {
namespace {

using engine::Director;
using engine::InputEvent;

// After a longer stall, such as a sleeping laptop, the game goes on from where it was instead of racing to catch up.
constexpr int kMostUpdatesAFrame = 5;
// A server can ask for boxes without end.
constexpr std::size_t kMostBoxes = 16;
constexpr float kLargeLoadingRadius = 30;
constexpr float kSmallLoadingRadius = 20;

}  // namespace

App::App(const AppOptions& options) : m_java(options.java, *this), m_approvePayments(options.approvePayments) {
    engine::files::SetAssetFolders(options.assetFolders);
    engine::files::SetWritableFolder(options.java.dataFolder);
    m_display = std::make_unique<engine::Display>(engine::DisplayOptions{.title = "斗地主",
                                                                         .icon = "icon.png",
                                                                         .width = options.java.screenWidth,
                                                                         .height = options.java.screenHeight,
                                                                         .fullscreen = options.fullscreen});
}

// Dying screens still talk to Java and to the views, and the views' textures need the display.
App::~App() {
    // The body runs before the members are destroyed, so m_java and m_display both still exist
    // here.
    Director::Get().Reset();
    m_boxes.clear();
    m_loading.reset();
}

void App::Launch(engine::Application& game) {
    m_game = &game;
    if (!game.OnInit() || !game.OnLaunch()) throw StartupError("the game did not launch");
}

void App::Run() {
    using Clock = std::chrono::steady_clock;
    const std::chrono::duration<double> seconds(Director::Get().FrameSeconds());
    // This must come to at least one clock tick: with a zero frame the update loop below would
    // never get past `now`.
    const auto frame = std::chrono::duration_cast<Clock::duration>(seconds);
    for (auto due = Clock::now(); !HasEnded(); std::this_thread::sleep_until(due)) {
        while (const auto event = m_display->Poll()) Handle(*event);
        const auto now = Clock::now();
        // `due` is the time of the next update. After a one-second stall it is pulled up to four
        // frames before `now`, which gives five updates and leaves it one frame ahead; if it is
        // still ahead of `now`, none run.
        for (due = std::max(due, now - (kMostUpdatesAFrame - 1) * frame); due <= now; due += frame) Update();
        // A minimised game keeps updating. `continue` still passes through the sleep, so the loop
        // does not spin.
        if (m_minimised || HasEnded()) continue;
        Draw();
        m_display->Present();
    }
    if (const auto& failure = Director::Get().Failure()) throw StartupError(*failure);
}

void App::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Quit: m_closed = true; return;
        case InputEvent::Kind::Minimised: return SetMinimised(true);
        case InputEvent::Kind::Restored: return SetMinimised(false);
        default: break;
    }
    if (m_boxes.empty()) return Director::Get().Dispatch(event);
    // The release of a touch that began before the box appeared goes to the box, so the scene
    // would otherwise hold that touch for good.
    Director::Get().CancelTouch();
    if (const auto button = m_boxes.front().Handle(event)) {
        m_java.AnswerBox(m_boxes.front().Box().id, *button);
        m_boxes.pop_front();
    }
}

void App::Update() {
    m_java.Deliver();
    // Tested after Deliver, so that a box raised by a callback already counts in this update.
    if (!m_boxes.empty()) Director::Get().CancelTouch();
    Director::Get().Update();
}

void App::Draw() {
    Director::Get().Draw();
    if (m_loading) m_loading->Draw();
    if (const BoxView* box = TopBox()) box->Draw();
}

bool App::HasEnded() const {
    return m_closed || Director::Get().HasEnded();
}

void App::ShowBox(SystemBox box) {
    // Title and buttons are not compared: the same id and text make a repeat, and the box already
    // queued stays.
    const auto same = [&](const BoxView& view) { return view.Box().id == box.id && view.Box().text == box.text; };
    if (m_boxes.size() >= kMostBoxes || std::ranges::any_of(m_boxes, same)) return;
    m_boxes.emplace_back(std::move(box), Director::Get().PictureSize());
}

void App::ShowLoading(int x, int y, int style) {
    const float radius = style == 0 ? kLargeLoadingRadius : kSmallLoadingRadius;
    const float height = Director::Get().PictureSize().height;
    // The height is turned over, so a y of 0 lands at the picture's full height. The radius is for
    // a picture 640 high: 30 becomes 60 at 1280.
    m_loading.emplace(engine::Vec2{static_cast<float>(x), height - static_cast<float>(y)}, radius * height / 640);
}

void App::OpenPage(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::LogError("Cannot open a browser: %s", SDL_GetError());
}

void App::SetMinimised(bool minimised) {
    // A repeated event calls nothing twice. Before Launch the state is recorded, but there is no
    // game to tell.
    if (std::exchange(m_minimised, minimised) == minimised || !m_game) return;
    Director::Get().CancelTouch();
    minimised ? m_game->OnBackground() : m_game->OnForeground();
}

}  // namespace desktop
