// Any screen can be the first, as on a television, so each layout must build from its own index alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "DRQ/LayoutScene.h"
#include "Engine/Graphics/Image.h"
#include "Lanterns.h"
#include "Support/BuildTree.h"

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

const GUI* ControlShowing(const GUI& control, std::string_view picture) {
    if (std::string_view(control.GetResName()) == picture) return &control;
    for (UINT index = 0; index < control.GetChildTotal(); ++index) {
        if (const GUI* found = ControlShowing(*control.GetChildByIndex(index), picture)) return found;
    }
    return nullptr;
}

// The dimmed town behind the register, help, settings, store and site screens is centred and wider than most
// screens, and at 16:9 their edges cut its lanterns.
TEST(Backdrop, NoScreenCutsALanternOfTheTownAtDusk) {
    const auto dusk = engine::Image::Load(support::BuildTree() / "assets/Images/Scenery/Dusk.png");
    ASSERT_TRUE(dusk);
    ASSERT_EQ(support::Lanterns(*dusk).size(), 2u);
    support::LayoutScene scene({.width = 1920, .height = 1080, .shippedAssets = true});
    GUI::LoadRes("Register.xml");

    // A desktop's full screen is laid out as the largest class.
    const std::pair<SIZE, const char*> screens[] = {
        {{1920, 1080}, "1280-800"}, {{1280, 800}, "1280-800"}, {{1024, 768}, "1024-768"},
        {{1024, 600}, "1024-600"},  {{960, 640}, "960-640"},   {{960, 540}, "960-540"},
        {{854, 480}, "854-480"},    {{800, 480}, "800-480"},   {{480, 320}, "480-320"}};
    for (const auto& [size, screenClass] : screens) {
        SCOPED_TRACE(platform::Format("%dx%d", size.cx, size.cy));
        scene.NewHost(size);
        ASSERT_TRUE(scene.host->CreateCfgGui(scene.View(), "FrameworkConfig.xml", "KW_REGISTER"));
        ASSERT_TRUE(scene.host->UpdateCfgGui(scene.View(), "FrameworkConfig.xml", "KW_REGISTER", screenClass));
        scene.Step();
        RECT screen;
        scene.host->GetWorldRectInScale(screen);
        const GUI* backdrop = ControlShowing(scene.Get(""), "Scenery.Dusk");
        ASSERT_NE(backdrop, nullptr);
        support::ExpectNoLanternCut(*dusk, *backdrop, screen);
    }
}

// The help's pages are pictures of their words, and the asset build keeps the words in each file as its description.
std::string WordsOf(int page) {
    std::ifstream file(support::BuildTree() / "assets" / "Images" / "Help" / platform::Format("Page%d.png", page),
                       std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(file), {});
    constexpr std::size_t kSignature = 8;
    constexpr std::string_view kKeyword("Description\0\0\0", 14);
    for (std::size_t at = kSignature; at + 8 <= png.size();) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(png[at + i]));
        };
        const std::size_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        const std::string_view data = std::string_view(png).substr(at + 8, length);
        if (png.compare(at + 4, 4, "iTXt") == 0 && data.starts_with(kKeyword)) {
            // Then an empty language tag and an empty translated keyword.
            return std::string(data.substr(kKeyword.size() + 2));
        }
        at += 12 + length;
    }
    return "";
}

std::vector<std::string> LinesOf(const std::string& words) {
    std::vector<std::string> lines;
    std::istringstream stream(words);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

constexpr int kCombinationPages[] = {2, 3};
constexpr int kScoringPage = 4;

TEST(HelpPages, NameWhatTheTableShowsAndWhatItsResultApplies) {
    std::string everything;
    for (int page = 0; page <= kScoringPage; ++page) everything += WordsOf(page);
    // The table names its tasks and the rows of its result in these words.
    for (const char* name : {"三张", "三带一(二)", "四带二", "单顺", "双顺", "三顺", "飞机带翅膀", "四炸", "火箭",
                             "底分", "抢地主", "炸弹", "明牌", "春天", "反春天", "特殊底", "总倍数"}) {
        EXPECT_NE(everything.find(name), std::string::npos) << name;
    }

    // A run of any kind leaves out the twos and the jokers, and its cell says so below its name.
    int runs = 0;
    for (const int page : kCombinationPages) {
        const auto lines = LinesOf(WordsOf(page));
        for (std::size_t line = 0; line + 2 < lines.size(); ++line) {
            if (!std::ranges::count(std::array{"单顺", "双顺", "三顺", "飞机带翅膀"}, lines[line])) continue;
            ++runs;
            EXPECT_THAT(lines[line + 1] + lines[line + 2], testing::HasSubstr("不含 2 和王")) << lines[line];
        }
    }
    EXPECT_EQ(runs, 5);

    // The result doubles the win of a finished task beyond its total multiple, as it does for the fortunes.
    const auto scoring = LinesOf(WordsOf(kScoringPage));
    for (const char* extra : {"任务", "福星"}) {
        const auto line =
            std::ranges::find_if(scoring, [&](const std::string& words) { return words.starts_with(extra); });
        ASSERT_NE(line, scoring.end()) << extra;
        EXPECT_THAT(*line, testing::HasSubstr("×2"));
    }
}

}  // namespace
