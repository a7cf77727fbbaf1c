// A running scene for the tests of the stock controls: art made of coloured blocks, and an owner that listens.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Graphics/Image.h"
#include "Library/GUI/GUI.h"
#include "Support/TestApp.h"

namespace controls {

inline constexpr DWORD kBlack = 0x000000;
inline constexpr DWORD kRed = 0xFF0000;
inline constexpr DWORD kGreen = 0x00FF00;
inline constexpr DWORD kBlue = 0x0000FF;
inline constexpr DWORD kWhite = 0xFFFFFF;

struct Block {
    SIZE size;
    DWORD color = kWhite;
};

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

    // Registers an animation with one frame for each block, and answers its key. Its picture is the key + "Tex".
    const char* Art(const std::string& name, const std::vector<Block>& blocks);

    template <class Control = GUI>
    Control* Add(SIZE size, POINT at = {}, GUI* parent = nullptr) {
        auto* control = new Control;
        EXPECT_TRUE(control->Create("", size.cx, size.cy));
        return Attach(control, at, parent);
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
        (parent ? parent : owner)->AppendChild(control, at.x, at.y);
        return control;
    }

    static engine::Vec2 Middle(const GUI* control);
    void Tap(const GUI* control) { app.Tap(Middle(control)); }
    // What the owner has heard since it was last asked.
    Commands TakeCommands();
    DWORD PixelAt(engine::Vec2 at);
    // The box around the pixels of a colour; empty when there are none.
    RECT BoxOf(DWORD color);
    // The box around everything that is drawn.
    RECT InkBox();

    support::TestApp app;
    Listener* owner = nullptr;
};

}  // namespace controls
