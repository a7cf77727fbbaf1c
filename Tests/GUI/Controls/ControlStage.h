// A running scene for the tests of the stock controls: art made of coloured blocks, and an owner that listens.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Support/TestScene.h"

namespace controls {

using support::Block;
using support::kBlack;
using support::kBlue;
using support::kGreen;
using support::kRed;
using support::kWhite;

struct Heard {
    UINT code = 0;
    WPARAM w = 0;
    LPARAM l = 0;

    bool operator==(const Heard&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Heard& heard) {
        return out << heard.code << '(' << heard.w << ", " << heard.l << ')';
    }
};
using Commands = std::vector<Heard>;

// Notes the controls' own commands, and not those of touches and timed actions.
class Listener : public GUI {
public:
    LRESULT OnChildCommand(GUI*, UINT code, WPARAM w, LPARAM l) override;

    Commands heard;
    std::function<void(const Heard&)> react;
};

class ControlStage : public testing::Test {
protected:
    ControlStage();

    // Registers an animation with one frame for each block, and answers its key. Its picture has the same key.
    const char* Art(const std::string& name, const std::vector<Block>& blocks);

    template <class Control = GUI>
    Control* Add(SIZE size, POINT at = {}, GUI* parent = nullptr) {
        return app.Add<Control>(size, at, parent ? parent : owner);
    }
    template <class Control = GUI>
    Control* Add(const char* art, POINT at = {}, GUI* parent = nullptr) {
        auto* control = new Control;
        if constexpr (requires { control->FromAnimate("", art, parent); })
            EXPECT_TRUE(control->FromAnimate("", art, parent));
        else
            EXPECT_TRUE(control->FromAnimate("", art));
        return Attach(control, at, parent);
    }
    template <class Control>
    Control* Attach(Control* control, POINT at = {}, GUI* parent = nullptr) {
        return app.Attach(control, at, parent ? parent : owner);
    }

    static engine::Vec2 Middle(const GUI* control) { return support::TestScene::Middle(control); }
    void Tap(const GUI* control) { app.Tap(Middle(control)); }
    // What the owner has heard since it was last asked.
    Commands TakeCommands();
    DWORD PixelAt(engine::Vec2 at) { return app.PixelAt(at); }
    // The box around the pixels of a colour; empty when there are none.
    RECT BoxOf(DWORD color) { return app.BoxOf(color); }
    // The box around everything that is drawn.
    RECT InkBox();

    support::TestScene app;
    Listener* owner = nullptr;
};

}  // namespace controls
