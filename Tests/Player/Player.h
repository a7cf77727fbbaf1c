// Someone in front of the real app with its shipped assets. He finds a control by its keyword and taps its pixels, so
// he cannot reach one that is hidden or covered. What he cannot do throws, with the reason.
//
// The core has process-wide state: there is one player in a process, ever. For scripts/screenshots, DDZ_SIZE (such as
// "800x480") sets the size of the picture, and DDZ_SCREENSHOTS names the folder for photographs.
#pragma once

#include <set>
#include <stdexcept>
#include <string>

#include "Library/GUI/GUI.h"
#include "Screens/AppDelegate.h"
#include "Support/TestApp.h"

namespace support {

struct PlayerStuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A base of its own, so that the game outlives the app.
struct GameHolder {
    AppDelegate game;
};

class Player : private GameHolder, public TestApp {
public:
    // Starts the app, and waits for its first screen. `beforeLaunch` may store what an earlier run would have.
    explicit Player(TestAppOptions options = {}, const std::function<void()>& beforeLaunch = {});

    // One of the SCENE_ ids; 0 between screens.
    int Scene() const;
    GUI* Root() const;

    // In the running scene. Of several with the keyword, one that is shown is preferred. Null when there is none.
    GUI* Find(const std::string& key) const;
    template <class Control = GUI>
    Control& Get(const std::string& key) const {
        auto* control = dynamic_cast<Control*>(Find(key));
        if (!control) throw PlayerStuck("there is no control " + key + " of that class");
        return *control;
    }
    bool Sees(const std::string& key) const;
    static bool IsShown(const GUI* control);
    // The first control that is shown and passes the test, or null.
    GUI* FindShown(const std::function<bool(GUI&)>& matches) const;
    // The text of a control that is shown.
    std::string Reads(const std::string& key) const;
    // Whether any text that is shown contains this.
    bool ReadsAnywhere(std::string_view text) const;

    // The control that a touch there would reach.
    GUI* ControlAt(engine::Vec2 pixel) const;
    // The centre of the control, which a touch must be able to reach.
    engine::Vec2 PixelOf(const GUI& control) const;
    // For a card in a row, of which only a strip shows.
    engine::Vec2 UncoveredPixelOf(const GUI& control) const;

    using TestApp::Tap;
    void Tap(const GUI& control) { Tap(PixelOf(control)); }
    void Tap(const std::string& key) { Tap(Get(key)); }
    void Tap(const char* key) { Tap(Get(key)); }
    // In a list, which takes the touches for its items.
    void TapItem(const std::string& list, int index);
    // Taps the edit, empties it and types.
    void Fill(const std::string& key, const std::string& text);

    // Each gives up after `seconds` of the game's time. With `networked` set they let real time pass as well.
    void WaitFor(const std::string& what, const std::function<bool()>& done, int seconds = 60);
    void WaitFor(const std::string& key);
    void WaitForScene(int scene);
    bool networked = false;
    // Lets panels come to rest.
    void Settle() { Step(kFramesASecond); }

    // Does nothing unless photographs are wanted.
    void Photograph(const std::string& name);

    // Every keyword, resource key and sound that the game has asked for in vain, except those that it may do without.
    std::set<std::string> MissingNames() const;

private:
    bool Reaches(engine::Vec2 pixel, const GUI& control) const;
};

}  // namespace support
