#include "Desktop/StartupError.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <string_view>
#include <thread>

#include "Desktop/BoxView.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Display.h"

namespace desktop {
namespace {

// Room for the box alone, which is drawn for a picture of this shape.
constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr auto kFrame = std::chrono::milliseconds(16);
// The box shades what lies under it, and a window of its own has only this: the red of the menu's sky.
constexpr engine::Color kBackdrop = engine::Color::FromRgb(0xC8452A);

// SDL's stand-ins show nothing, so no one could close the box.
bool IsSeen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver != "dummy" && driver != "offscreen";
}

}  // namespace

void ShowStartupError(const std::string& line) {
    std::optional<engine::Display> display;
    try {
        display.emplace(engine::DisplayOptions{.title = "斗地主", .width = kWidth, .height = kHeight});
    } catch (const engine::DisplayError&) {
        return;  // The line has gone to stderr, which is all there is without a display.
    }
    if (!IsSeen()) return;
    BoxView box({.title = "斗地主", .text = line, .buttons = {"确定"}}, {kWidth, kHeight});
    for (;;) {
        while (const auto event = display->Poll()) {
            if (event->kind == engine::InputEvent::Kind::Quit || box.Handle(*event)) return;
        }
        engine::canvas::FillRect({0, 0, kWidth, kHeight}, kBackdrop);
        box.Draw();
        display->Present();
        std::this_thread::sleep_for(kFrame);
    }
}

}  // namespace desktop
