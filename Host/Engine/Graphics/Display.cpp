/*
 * Opens SDL, a window and a renderer, and keeps a texture of the picture's size as the render
 * target between calls. The constructor publishes the renderer in g_renderer, through which the
 * canvas draws. Present turns to the window just long enough to copy the picture there, while
 * Capture reads the picture itself. On closing, whatever depends on the renderer is let go before
 * the window goes.
 */
#include "Engine/Graphics/Display.h"

#include <SDL_image.h>

#include <cstdlib>

#include "Engine/Audio/Audio.h"
#include "Engine/Backend/DesktopInput.h"
#include "Engine/Backend/Renderer.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Scene/Director.h"
#include "Engine/System/Files.h"
#include "Engine/Text/BitmapFont.h"
#include "Engine/Text/Typeface.h"

namespace engine {
namespace {

constexpr int kSmallestWindowFraction = 4;
Display* g_shared = nullptr;

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Turns SDL's null into an exception. Members of Window that were built before it are released as
// it unwinds.
template <class T>
T* Require(T* made, const char* what) {
    if (!made) throw DisplayError(std::string("cannot create the ") + what + ": " + SDL_GetError());
    return made;
}

void SetHints() {
    // SDL reads this when a texture is created, so it has to be set before the picture is.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // An edit box shows only finished text, so the input method has to show what is being composed.
    SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
}

// SDL with its video running, for as long as this lives.
struct Video {
    Video() {
        // Left to itself SDL would fall back to a driver that shows nothing.
        const bool chosen = IsSet("SDL_VIDEODRIVER");
        // A driver named in the environment skips this check, which is how the dummy driver runs
        // without a desktop.
        if (!chosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
            throw DisplayError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        }
        SetHints();
        if (!chosen) {
            // With both present SDL tries X11 first and Wayland if that fails.
            const bool both = IsSet("DISPLAY") && IsSet("WAYLAND_DISPLAY");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, both ? "x11,wayland" : IsSet("DISPLAY") ? "x11" : "wayland");
        }
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
        // The message is copied before SDL_Quit can clear it. The destructor does not run when the
        // constructor throws, so SDL is shut down here.
        const std::string cause = SDL_GetError();
        SDL_Quit();
        throw DisplayError("no display: " + cause);
    }
    Video(const Video&) = delete;
    ~Video() {
        IMG_Quit();
        SDL_Quit();
    }
};

SDL_Window* OpenWindow(const DisplayOptions& options) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = Require(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  options.width, options.height, flags),
                                 "window");
    // A picture of 960 x 640 allows a window down to 240 x 160.
    SDL_SetWindowMinimumSize(window, options.width / kSmallestWindowFraction, options.height / kSmallestWindowFraction);
    // An icon that does not load is no error; the window just goes without it.
    if (const auto icon = options.icon.empty() ? std::nullopt : Image::Load(files::FullPath(options.icon))) {
        SDL_SetWindowIcon(window, SurfaceOver(*icon).get());
    }
    return window;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

// The canvas draws into a texture of the picture's size, and only that is scaled to the window. Layout, clipping and
// captures are then the same in a window of any size.
struct Display::Window {
    explicit Window(const DisplayOptions& options)
        : window(OpenWindow(options)),
          renderer(Require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE), "renderer")),
          picture(Require(SDL_CreateTexture(renderer.get(), kTextureFormat, SDL_TEXTUREACCESS_TARGET, options.width,
                                            options.height),
                          "picture")) {}

    // The order matters: each member is built from those above it, and destruction runs backwards,
    // so the texture goes before its renderer, the renderer before its window, and SDL itself
    // last.
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Owned<SDL_Texture, SDL_DestroyTexture> picture;
    DesktopInput input;
};

Display::Display(const DisplayOptions& options) {
    // The renderer's handle marks an open display. Throwing before anything is made leaves that
    // display untouched.
    if (g_renderer.handle) throw DisplayError("a display is open already");
    m_window = std::make_unique<Window>(options);
    // g_renderer is still unset here, so a failure leaves no handle to the dying renderer, and
    // opening can be tried again.
    if (const auto missing = typeface::Open(options.fontFolder)) {
        throw DisplayError("no Chinese font: cannot read " + missing->string() + " (install fonts-noto-cjk)");
    }
    SDL_Renderer* renderer = m_window->renderer.get();
    g_renderer = {renderer, IsSoftware(renderer), g_renderer.generation, options.width, options.height};
    // The target and g_renderer must both be in place before canvas::Clear, which takes its size
    // from the one and fills the other.
    SDL_SetRenderTarget(renderer, m_window->picture.get());
    // SDL turns text input on with the video on desktops, so it is switched off until something
    // asks for it.
    SDL_StopTextInput();
    Director::Get().SetPictureSize({float(options.width), float(options.height)});
    canvas::Clear();
    g_shared = this;
}

Display* Display::Shared() {
    return g_shared;
}

// m_window is destroyed only after this body, so the renderer still exists while its users are
// emptied. The last line clears the handle, which stops canvas drawing, and raises the generation;
// the next constructor carries that number over, so it differs from one display to the next.
Display::~Display() {
    g_shared = nullptr;
    Director::Get().Reset();
    audio::Shutdown();
    BitmapFont::ForgetAll();
    textures::ForgetAll();
    typeface::Close();
    g_renderer = {.generation = g_renderer.generation + 1};
}

std::optional<InputEvent> Display::Poll() {
    return m_window->input.Poll();
}

void Display::Present() {
    SDL_Renderer* renderer = m_window->renderer.get();
    SDL_SetRenderTarget(renderer, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_Rect place = g_renderer.PlaceIn(width, height);
    // Only a picture that leaves part of the window free needs the black behind it.
    if (place.w < width || place.h < height) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    SDL_RenderCopy(renderer, m_window->picture.get(), nullptr, &place);
    SDL_RenderPresent(renderer);
    // The canvas and Capture work on whatever target is current, so the picture has to be put
    // back.
    SDL_SetRenderTarget(renderer, m_window->picture.get());
}

Image Display::Capture() {
    Image image(g_renderer.pictureWidth, g_renderer.pictureHeight);
    if (SDL_RenderReadPixels(m_window->renderer.get(), nullptr, kImageFormat, image.pixels.data(),
                             image.width * int(sizeof(Color))) != 0) {
        throw DisplayError(std::string("cannot read the picture: ") + SDL_GetError());
    }
    // Blending can leave any alpha in the picture, but a capture is opaque.
    for (Color& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace engine
