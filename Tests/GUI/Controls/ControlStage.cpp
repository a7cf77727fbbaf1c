#include "GUI/Controls/ControlStage.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Engine/Scene/Director.h"
#include "Library/GUI/Scene/CBaseScene.h"
#include "Platform/Text.h"

namespace controls {
namespace {

template <class Matches>
RECT BoxAround(const engine::Image& image, Matches matches) {
    RECT box{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (matches(image.At(x, y).Rgb()))
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
    return box.bottom != 0 ? box : RECT{};
}

}  // namespace

LRESULT Listener::OnChildCommand(GUI*, UINT code, WPARAM w, LPARAM l) {
    if (code < UICMD_EDIT_ATTACH_IME) return 0;
    heard.push_back({code, w, l});
    if (react) react({code, w, l});
    return 0;
}

ControlStage::ControlStage() {
    app.assets.Write("Fonts/font.fnt", "size 28\nline-height 32\n");
    auto* scene = engine::Make<engine::Scene>();
    CBaseScene* layer = CBaseScene::CreateScene();
    scene->AttachNode(layer);
    engine::Director::Get().Run(scene);
    owner = Add<Listener>(layer->GetRootGui()->GetSize(), {}, layer->GetRootGui());
    app.Step();
}

const char* ControlStage::Art(const std::string& name, const std::vector<Block>& blocks) {
    // Each block has a margin of its own colour, so that filtering mixes nothing in.
    constexpr int kMargin = 2;
    SIZE sheet;
    for (const Block& block : blocks)
        sheet = {sheet.cx + block.size.cx + 2 * kMargin, std::max(sheet.cy, block.size.cy + 2 * kMargin)};

    engine::Image image(sheet.cx, sheet.cy);
    std::string frames;
    int left = 0;
    for (const Block& block : blocks) {
        frames += platform::Format(R"(<frame texresname="Art.%sTex" texrange="%d,%d,%d,%d" alpha="255"/>)",
                                   name.c_str(), left + kMargin, kMargin, block.size.cx, block.size.cy);
        for (const int right = left + block.size.cx + 2 * kMargin; left < right; ++left)
            for (int y = 0; y < sheet.cy; ++y) image.At(left, y) = engine::Color::FromRgb(block.color);
    }
    EXPECT_TRUE(image.SavePng(app.assets.Path() / (name + ".png")));
    app.assets.Write(name + ".ani", "<animate>" + frames + "</animate>");
    app.assets.Write("Art.xml", R"(<group name="Art"><texture resname=")" + name + R"(Tex" filename=")" + name +
                                    R"(.png"/><animate resname=")" + name + R"(" filename=")" + name +
                                    R"(.ani"/></group>)");
    GUI::LoadRes("Art.xml");

    static std::set<std::string> keys;
    return keys.insert("Art." + name).first->c_str();
}

engine::Vec2 ControlStage::Middle(const GUI* control) {
    const POINT corner = control->GetWorldPos();
    return {static_cast<float>(corner.x + control->GetGuiW() / 2),
            static_cast<float>(corner.y + control->GetGuiH() / 2)};
}

Commands ControlStage::TakeCommands() {
    return std::exchange(owner->heard, {});
}

DWORD ControlStage::PixelAt(engine::Vec2 at) {
    return app.Capture().At(static_cast<int>(at.x), static_cast<int>(at.y)).Rgb();
}

RECT ControlStage::BoxOf(DWORD color) {
    return BoxAround(app.Capture(), [color](DWORD pixel) { return pixel == color; });
}

RECT ControlStage::InkBox() {
    return BoxAround(app.Capture(), [](DWORD pixel) { return pixel != kBlack; });
}

}  // namespace controls
