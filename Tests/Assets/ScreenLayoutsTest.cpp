// Any screen can be the first, as on a television, so each layout must build from its own index alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "DRQ/LayoutScene.h"

namespace {

struct Screen {
    const char* layout;
    const char* index;
};

constexpr Screen kScreens[] = {
    {"KW_MAINMENU", "MainMenu.xml"}, {"KW_LOGINING", "Logining.xml"}, {"KW_HELP", "Help.xml"},
    {"KW_REGISTER", "Register.xml"}, {"KW_SET", "Set.xml"},           {"KW_SITE", "Site.xml"},
    {"KW_ROOM", "Room.xml"},         {"KW_STORE", "Store.xml"},
};

// A touch reaches a control only through its parents, so a button must lie within every one of them.
void ExpectButtonsWithin(GUI& control, RECT room) {
    constexpr LONG kRounding = 2;
    RECT box;
    control.GetWorldRectInScale(box);
    const auto* binder = dynamic_cast<CBinder*>(&control);
    if (binder && binder->GetCfg()->GetType().ends_with("Button")) {
        EXPECT_TRUE(box.left >= room.left - kRounding && box.top >= room.top - kRounding &&
                    box.right <= room.right + kRounding && box.bottom <= room.bottom + kRounding)
            << binder->GetCfg()->GetKey();
    }
    room = {std::max(room.left, box.left), std::max(room.top, box.top), std::min(room.right, box.right),
            std::min(room.bottom, box.bottom)};
    // The lists hold only templates until a screen fills them.
    if (binder && (binder->GetCfg()->GetType().ends_with("Panel") || binder->GetCfg()->GetType() == "ListBox")) return;
    for (UINT index = 0; index < control.GetChildTotal(); ++index) {
        ExpectButtonsWithin(*control.GetChildByIndex(index), room);
    }
}

class ScreenLayouts : public testing::TestWithParam<Screen> {};

TEST_P(ScreenLayouts, BuildFromTheirOwnIndexWithEveryButtonInReach) {
    const auto [layout, index] = GetParam();
    support::LayoutScene scene({.shippedAssets = true});
    GUI::LoadRes(index);

    for (const SIZE size : {SIZE{960, 640}, SIZE{480, 320}, SIZE{1024, 768}, SIZE{960, 540}}) {
        const std::string screenClass = platform::Format("%d-%d", size.cx, size.cy);
        SCOPED_TRACE(screenClass);
        scene.NewHost(size);
        ASSERT_TRUE(scene.host->CreateCfgGui(scene.View(), "FrameworkConfig.xml", layout));
        ASSERT_TRUE(scene.host->UpdateCfgGui(scene.View(), "FrameworkConfig.xml", layout, screenClass));
        scene.Step();

        RECT screen;
        scene.host->GetWorldRectInScale(screen);
        ExpectButtonsWithin(scene.Get(""), screen);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScreenLayouts, testing::ValuesIn(kScreens),
                         [](const auto& test) { return std::string(test.param.layout); });

}  // namespace
