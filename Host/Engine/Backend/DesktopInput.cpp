/*
 * Translates SDL's events into touches, phone keys, text and window changes. Poll takes events off
 * SDL's queue until one of them means something to the game, and drops the rest. Two flags carry
 * over between calls: whether a touch is under way and whether the window is minimised. Positions
 * are converted through the place that the renderer gives the picture in the window, so a display
 * has to be open.
 */
#include "Engine/Backend/DesktopInput.h"

#include <algorithm>
#include <utility>

#include "Engine/Backend/Renderer.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

struct KeyBinding {
    SDL_Keycode desktop;
    int phone;
    // Whether the repeats of a held key are passed on as further presses.
    bool repeats;
};

constexpr KeyBinding kKeys[] = {
    {SDLK_UP, key::kUp, true},           {SDLK_DOWN, key::kDown, true},           {SDLK_LEFT, key::kLeft, true},
    {SDLK_RIGHT, key::kRight, true},     {SDLK_SPACE, key::kOk, false},           {SDLK_RETURN, key::kEnter, false},
    {SDLK_KP_ENTER, key::kEnter, false}, {SDLK_BACKSPACE, key::kBackspace, true}, {SDLK_ESCAPE, key::kBack, false},
    {SDLK_AC_BACK, key::kBack, false},   {SDLK_MENU, key::kMenu, false},          {SDLK_APPLICATION, key::kMenu, false},
};

// Goes from window to picture coordinates, with y still counted down from the top. If the picture
// is 400 wide and lies at x = 100 with a width of 800, window x = 300 becomes 200 * 400 / 800 =
// 100. A point beside the picture gives a value outside it.
InputEvent TouchAt(Kind kind, int x, int y) {
    const SDL_Rect place = g_renderer.PlaceInWindow();
    return {kind,
            {float((x - place.x) * g_renderer.pictureWidth) / float(place.w),
             float((y - place.y) * g_renderer.pictureHeight) / float(place.h)}};
}

InputEvent Typed(std::string text) {
    return {.kind = Kind::Text, .text = std::move(text)};
}

// While typing is on, characters come as SDL's text events and only pasting is left to do here.
std::optional<InputEvent> TextOfKey(const SDL_Keysym& pressed) {
    if (SDL_IsTextInputActive()) {
        if (pressed.sym != SDLK_v || !(pressed.mod & KMOD_CTRL) || !SDL_HasClipboardText()) return std::nullopt;
        // SDL allocates the text, and the temporary owner frees it after it has been copied into
        // the event.
        return Typed(Owned<char, SDL_free>(SDL_GetClipboardText()).get());
    }
    // SDL names a key by its unshifted character, so letters come out in lower case here. Space is
    // left out because it is bound above.
    const bool printable = pressed.sym > ' ' && pressed.sym <= '~' && !(pressed.mod & (KMOD_CTRL | KMOD_ALT));
    return printable ? std::optional(Typed({char(pressed.sym)})) : std::nullopt;
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const auto* binding = std::ranges::find(kKeys, event.keysym.sym, &KeyBinding::desktop);
    // Bound keys are looked up first, so Backspace and Enter arrive as keys even while typing is
    // on. Letting go of an unbound key means nothing.
    if (binding == std::end(kKeys)) return down ? TextOfKey(event.keysym) : std::nullopt;
    if (event.repeat && !binding->repeats) return std::nullopt;
    return InputEvent{.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = binding->phone};
}

// SDL reports a finger as the mouse, too.
std::optional<InputEvent> TranslateButton(const SDL_MouseButtonEvent& event, bool& touching) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Drops a press during a touch, and a release whose press was never taken, such as one on the
    // bars around the picture.
    if (event.button != SDL_BUTTON_LEFT || down == touching) return std::nullopt;
    const SDL_Point point{event.x, event.y};
    const SDL_Rect picture = g_renderer.PlaceInWindow();
    // Only the press has to hit the picture. A release outside still ends the touch, or it would
    // never end.
    if (down && !SDL_PointInRect(&point, &picture)) return std::nullopt;
    touching = down;
    return TouchAt(down ? Kind::TouchBegan : Kind::TouchEnded, event.x, event.y);
}

// "Restored" also follows "maximised", and a minimised window may come back maximised.
std::optional<InputEvent> TranslateWindow(const SDL_WindowEvent& event, bool& minimised) {
    const bool gone = event.event == SDL_WINDOWEVENT_MINIMIZED;
    const bool back = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    // Only a change counts: while minimised just a return, otherwise just a minimising. A window
    // that is merely maximised reports nothing.
    if (minimised ? !back : !gone) return std::nullopt;
    minimised = gone;
    return InputEvent{gone ? Kind::Minimised : Kind::Restored};
}

}  // namespace

std::optional<InputEvent> DesktopInput::Poll() {
    std::optional<InputEvent> result;
    // An event without a meaning does not end the loop, so an empty result says that the queue has
    // run dry.
    for (SDL_Event event; !result && SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: result = TranslateButton(event.button, m_touching); break;
            case SDL_MOUSEMOTION:
                if (m_touching) result = TouchAt(Kind::TouchMoved, event.motion.x, event.motion.y);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: result = TranslateKey(event.key); break;
            case SDL_TEXTINPUT: result = Typed(event.text.text); break;
            case SDL_WINDOWEVENT: result = TranslateWindow(event.window, m_minimised); break;
            case SDL_QUIT: result = InputEvent{Kind::Quit}; break;
            default: break;
        }
    }
    return result;
}

void DesktopInput::EnableTyping(bool enabled, const Rect& area) {
    // Without a renderer there is no window to measure.
    if (!g_renderer.handle) return;
    if (!enabled) {
        SDL_StopTextInput();
        return;
    }
    const SDL_Rect place = g_renderer.PlaceInWindow();
    // One factor serves both directions, because the picture keeps its shape. At a scale of 2 and
    // a place starting at x = 100, an area at x = 50 lands at 200. The area's y counts down from
    // the top of the picture, as it is not flipped.
    const float scale = float(place.w) / float(g_renderer.pictureWidth);
    const SDL_Rect inWindow{place.x + int(area.x * scale), place.y + int(area.y * scale), int(area.width * scale),
                            int(area.height * scale)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&inWindow);
}

}  // namespace engine
