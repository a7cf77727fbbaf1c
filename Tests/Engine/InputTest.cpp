/*
 * Follows input from SDL to the node that hears it. The Window tests push raw SDL events into the
 * queue and check the InputEvents that the display's Poll makes of them, then what a Display that
 * cannot be made reports. The Typing tests skip SDL's queue: they dispatch InputEvents to the
 * director and compare what an attached text field and a second, unattached one have written down.
 */
#include <SDL.h>

#include "Engine/EngineTest.h"
#include "Engine/Input/TextInput.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Kind = InputEvent::Kind;

class Window : public EngineTest {
protected:
    // SDL_PushEvent returns 1 only if the event was queued; 0 means that a filter dropped it.
    static void Post(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static void Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        Post({.button = {type, 0, 0, 0, button, 0, 1, 0, x, y}});
    }
    static void Move(int x, int y) { Post({.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, 0, 0}}); }
    // The scancode is left unknown, so the key can be told only by its keycode.
    static void Key(SDL_Keycode code, bool repeat = false) {
        Post({.key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, repeat, 0, 0, {SDL_SCANCODE_UNKNOWN, code, 0, 0}}});
    }
    static void Become(Uint8 state) { Post({.window = {SDL_WINDOWEVENT, 0, 0, state, 0, 0, 0, 0, 0}}); }

    // Empties the queue and keeps one member of each event, so the length of the result also shows
    // how many events came through.
    template <class Field>
    std::vector<Field> Polled(Field InputEvent::* field) {
        std::vector<Field> values;
        while (const auto event = display->Poll()) values.push_back((*event).*field);
        return values;
    }

    // SDL numbers its windows from 1 and gives null for an id that is not in use, so the first
    // live window among the ids 1 to 9 is taken. The result is null if there is none.
    static SDL_Window* Handle() {
        SDL_Window* window = nullptr;
        for (Uint32 id = 1; !window && id < 10; ++id) window = SDL_GetWindowFromID(id);
        return window;
    }
};

TEST_F(Window, AResizedOneKeepsThePicturesShapeForEyeAndMouse) {
    // A 200x100 picture in a 400x300 window can grow only twofold, to 400x200. That leaves a bar
    // of 50 rows above and below, so rows 50 to 249 are lit.
    SDL_SetWindowSize(Handle(), 400, 300);
    Sprite* sprite = Add<Sprite>();
    sprite->ShowTexture(Texture::FromImage(Image(2 * kWidth, 2 * kHeight, kWhite)));
    director.Draw();
    display->Present();
    const SDL_Surface* shown = SDL_GetWindowSurface(Handle());
    // Looks at the first byte of the pixel in the last column, 399, at four bytes a pixel; pitch
    // is the length of a row in bytes.
    const auto isLit = [&](int y) { return static_cast<const Uint8*>(shown->pixels)[y * shown->pitch + 399 * 4] > 0; };
    EXPECT_THAT((std::array{isLit(49), isLit(50), isLit(249), isLit(250)}), ElementsAre(false, true, true, false));

    // Only a left press inside the picture starts a touch, so the first four events give nothing.
    // Window points become picture points by taking off the bar and halving: (100, 70) gives (50,
    // 10). Once begun, the touch is followed outside the picture too, so the release at (200, 10)
    // gives (100, -20).
    Move(1, 60);
    Button(SDL_MOUSEBUTTONDOWN, 10, 10);
    Button(SDL_MOUSEBUTTONUP, 10, 60);
    Button(SDL_MOUSEBUTTONDOWN, 10, 60, SDL_BUTTON_RIGHT);
    Button(SDL_MOUSEBUTTONDOWN, 100, 70);
    Move(200, 150);
    Button(SDL_MOUSEBUTTONUP, 200, 10);
    EXPECT_THAT(Polled(&InputEvent::position), ElementsAre(Vec2{50, 10}, Vec2{100, 50}, Vec2{100, -20}));
}

TEST_F(Window, KeysGetAPhonesCodesAndOnlyArrowsRepeat) {
    // Each key is sent as a press and then as a repeat. Up gives 19 and Right 22, both twice;
    // Space gives 23, Return 66 and Escape 4 once each, and F1 gives nothing.
    for (const SDL_Keycode code : {SDLK_UP, SDLK_RIGHT, SDLK_SPACE, SDLK_RETURN, SDLK_ESCAPE, SDLK_F1}) {
        Key(code);
        Key(code, true);
    }
    EXPECT_THAT(Polled(&InputEvent::key), ElementsAre(19, 19, 22, 22, 23, 66, 4));
}

TEST_F(Window, IsRestoredOnlyAfterBeingMinimised) {
    // The first two states come before any minimising and give no event. The two after it give one
    // Restored between them, not two.
    for (const Uint8 state : {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED,
                              SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        Become(state);
    }
    Post({.type = SDL_QUIT});
    EXPECT_THAT(Polled(&InputEvent::kind), ElementsAre(Kind::Minimised, Kind::Restored, Kind::Quit));
}

TEST_F(Window, NamesWhatIsMissing) {
    // The fixture's own display goes first, so that the ones made below are not a second display
    // beside it. The asset folder is empty and so holds no font.
    display.reset();
    EXPECT_THAT([&] { Display({.fontFolder = folder}); }, ThrowsMessage<DisplayError>(HasSubstr("no Chinese font")));
    // Without the dummy driver's name SDL must look for a real screen, and without the other two
    // variables it has none to connect to. The next fixture sets SDL_VIDEODRIVER again, while the
    // other two stay changed for the rest of the process.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    EXPECT_THAT([] { Display(DisplayOptions{}); }, ThrowsMessage<DisplayError>(HasSubstr("no display")));
    // Now a display is named but none is expected to answer there, so the same message must come
    // from a failed connection too.
    setenv("DISPLAY", ":54321", 1);
    EXPECT_THAT([] { Display(DisplayOptions{}); }, ThrowsMessage<DisplayError>(HasSubstr("no display")));
}

// Writes all it is told into one string, with notices in angle brackets, so that a single
// comparison checks both content and order. holdsOn makes it refuse to give up the keyboard.
struct Field : Node, TextReceiver {
    bool canDetachWithIME() override { return !holdsOn; }
    void insertText(const char* text, int length) override { heard.append(text, length); }
    void deleteBackward() override { heard += "<delete>"; }
    void keyboardWillShow(const KeyboardInfo&) override { heard += "<show>"; }
    void keyboardWillHide(const KeyboardInfo&) override { heard += "<hide>"; }
    void keyboardDidHide(const KeyboardInfo&) override { heard += "<hidden>"; }

    std::string heard;
    bool holdsOn = false;
};

class Typing : public EngineTest {
protected:
    Typing() {
        field->attachWithIME();
        keyboard::SetOpen(true);
    }

    // These initialisers run after the base class has made the scene and before the constructor's
    // body, which already attaches the field.
    Field* field = Add<Field>();
    Field* other = Add<Field>();
};

TEST_F(Typing, TextGoesToTheAttachedFieldAndNoticesToAll) {
    EXPECT_TRUE(SDL_IsTextInputActive());
    Step();
    // The carriage return in the text is not passed on: the one newline heard comes after the
    // deletion, from the Enter key. By the second Enter the keyboard has closed, so nothing more
    // is heard.
    director.Dispatch({.kind = Kind::Text, .text = "地主\r"});
    for (const int code : {key::kBackspace, key::kEnter, key::kBack, key::kEnter}) {
        director.Dispatch({.kind = Kind::KeyDown, .key = code});
    }
    EXPECT_FALSE(SDL_IsTextInputActive());
    Step();
    EXPECT_EQ(field->heard, "<show>地主<delete>\n<hide><hidden>");
    EXPECT_EQ(other->heard, "<show><hide><hidden>");
}

TEST_F(Typing, AFieldIsTakenOverOnlyIfItAgrees) {
    field->holdsOn = true;
    EXPECT_FALSE(other->attachWithIME());
    field->holdsOn = false;
    EXPECT_TRUE(other->attachWithIME());
    // The other field has taken over, so this one has nothing left to detach from and gets false.
    EXPECT_FALSE(field->detachWithIME());
}

TEST_F(Typing, EndsWhenItsFieldIsCoveredOrDies) {
    // The push takes effect in the next frame, so the keyboard is checked only after a step.
    director.Push(Make<Scene>());
    Step();
    EXPECT_FALSE(keyboard::IsOpen());

    other->attachWithIME();
    keyboard::SetOpen(true);
    // Detaching drops the scene's hold on the field, and it dies. The test must not touch it
    // afterwards, and the keyboard must no longer point to it.
    scene->DetachNode(other);
    EXPECT_FALSE(keyboard::IsOpen());
    EXPECT_EQ(keyboard::AttachedReceiver(), nullptr);
}

}  // namespace
}  // namespace engine
