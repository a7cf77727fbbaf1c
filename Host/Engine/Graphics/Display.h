// The window: shows the picture scaled to fit with its shape kept, and reports what the player does.
// With SDL_VIDEODRIVER=dummy and SDL_AUDIODRIVER=dummy the same code runs without a screen or a speaker.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Engine/Graphics/Image.h"
#include "Engine/Input/InputEvent.h"

namespace engine {

struct DisplayOptions {
    std::string title = {};
    std::string icon = {};  // An asset's name. Without one the window has the desktop's default.
    int width = 960;        // Of the picture, and at first of the window.
    int height = 640;
    bool fullscreen = false;
    std::filesystem::path fontFolder = {};  // Where Noto Sans CJK is; empty for where Debian installs it.
};

// what() is one line that names the cause.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// There is one at a time, and the engine lives as long as it does.
class Display {
public:
    // Throws DisplayError when there is no display or no Chinese font.
    explicit Display(const DisplayOptions& options);

    // Resets the director, and frees textures, fonts and sounds. Another display may be opened afterwards.
    ~Display();

    // The next thing that the player did, if any.
    std::optional<InputEvent> Poll();

    // Shows what was drawn on the canvas. Does not wait for the screen's refresh.
    void Present();

    // What was drawn on the canvas, at the picture's size.
    Image Capture();

    // The display that is open, or null.
    static Display* Shared();

private:
    struct Window;
    std::unique_ptr<Window> m_window;
};

}  // namespace engine
