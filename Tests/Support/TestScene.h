// The test app with a running scene of controls, and art made of coloured blocks. All of it is in this header, because
// only the tests that link the GUI toolkit can use it.
#pragma once

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Scene/Director.h"
#include "Library/GUI/Scene/CBaseScene.h"
#include "Platform/Text.h"
#include "Support/TestApp.h"

namespace support {

inline constexpr DWORD kBlack = 0x000000;
inline constexpr DWORD kRed = 0xFF0000;
inline constexpr DWORD kGreen = 0x00FF00;
inline constexpr DWORD kBlue = 0x0000FF;
inline constexpr DWORD kWhite = 0xFFFFFF;

struct Block {
    SIZE size;
    DWORD color = kWhite;
    std::string attributes = {};  // Further ones for its frame, such as "waittime='3'".
};

class TestScene : public TestApp {
public:
    explicit TestScene(const TestAppOptions& options = {}) : TestApp(options) { PushScene(); }

    // Covers the running scene with an empty one, which becomes `layer`.
    void PushScene() {
        auto* scene = engine::Make<engine::Scene>();
        layer = CBaseScene::CreateScene();
        root = layer->GetRootGui();
        scene->AttachNode(layer);
        engine::Director::Get().Push(scene);
        Step();
    }

    void LoadIndex(std::string_view xml) {
        assets.Write("index.xml", xml);
        GUI::LoadRes("index.xml");
    }

    // Registers an animation under `key` ("Group.name") with one frame for each block, and answers the key. The blocks
    // lie side by side in the texture of the same key.
    const char* Art(const char* key, const std::vector<Block>& blocks) {
        SIZE sheet;
        for (const Block& block : blocks) sheet = {sheet.cx + block.size.cx, std::max(sheet.cy, block.size.cy)};
        engine::Image picture(sheet.cx, sheet.cy);
        std::string frames;
        LONG left = 0;
        for (const auto& [size, color, attributes] : blocks) {
            for (LONG y = 0; y < size.cy; ++y)
                std::fill_n(&picture.At(left, y), size.cx, engine::Color::FromRgb(color));
            frames += platform::Format("<frame texresname='%s' texrange='%d,0,%d,%d' alpha='255' %s/>", key, left,
                                       size.cx, size.cy, attributes.c_str());
            left += size.cx;
        }
        const std::string name = key;
        if (!picture.SavePng(assets.Path() / (name + ".png"))) throw std::runtime_error("cannot draw " + name);
        assets.Write(name + ".ani", "<animation>" + frames + "</animation>");

        const std::size_t dot = name.find('.');
        const std::string entry = " resname='" + name.substr(dot + 1) + "' filename='" + name;
        LoadIndex("<group name='" + name.substr(0, dot) + "'><texture" + entry + ".png'/><animate" + entry +
                  ".ani'/></group>");
        return key;
    }

    // Each makes a control and attaches it, to the root unless a parent is named.
    template <class Control = GUI>
    Control* Add(SIZE size, POINT at = {}, GUI* parent = nullptr) {
        auto* control = new Control;
        control->Create("", size.cx, size.cy);
        return Attach(control, at, parent);
    }
    template <class Control = GUI>
    Control* Add(const char* animation, POINT at = {}, GUI* parent = nullptr) {
        auto* control = new Control;
        static_cast<GUI*>(control)->FromAnimate("", animation);
        return Attach(control, at, parent);
    }
    template <class Control>
    Control* Attach(Control* control, POINT at = {}, GUI* parent = nullptr) {
        if (!(parent ? parent : root)->AppendChild(control, at.x, at.y)) throw std::logic_error("cannot attach");
        return control;
    }

    static engine::Vec2 Middle(const GUI* control) {
        RECT rect;
        control->GetWorldRect(rect);
        return {float(rect.left + rect.right) / 2, float(rect.top + rect.bottom) / 2};
    }

    DWORD PixelAt(engine::Vec2 at) { return Capture().At(int(at.x), int(at.y)).Rgb(); }

    // The box around the pixels whose colour passes the test; empty when there are none.
    template <class Test>
    RECT BoxWhere(Test test) {
        const engine::Image picture = Capture();
        RECT box{picture.width, picture.height, 0, 0};
        for (LONG y = 0; y < picture.height; ++y) {
            for (LONG x = 0; x < picture.width; ++x) {
                if (!test(picture.At(x, y).Rgb())) continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
            }
        }
        return box.bottom == 0 ? RECT{} : box;
    }
    RECT BoxOf(DWORD color) {
        return BoxWhere([color](DWORD pixel) { return pixel == color; });
    }

    CBaseScene* layer = nullptr;
    GUI* root = nullptr;
};

}  // namespace support

// How a failed expectation shows them.
inline void PrintTo(const POINT& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
inline void PrintTo(const SIZE& size, std::ostream* out) {
    *out << size.cx << 'x' << size.cy;
}
inline void PrintTo(const RECT& rect, std::ostream* out) {
    *out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}
