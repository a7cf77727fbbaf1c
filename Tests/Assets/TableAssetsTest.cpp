// The table's index, read on its own as on a television, must hold all that the code names and no layout does; and
// the table's layout must leave in sight what the player reads at every size, and cut no lantern of its wall.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DRQ/LayoutScene.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Text/BitmapFont.h"
#include "Lanterns.h"
#include "Library/GUI/Controls/Scrolling/uiScrollBar.h"
#include "Library/GUI/Resources/CResMgr.h"
#include "Support/BuildTree.h"
#include "Support/TestApp.h"

namespace {

class TableAssets : public testing::Test {
protected:
    TableAssets() { registry.parseXML("Game.xml"); }

    void ExpectFramesWithinTheirSheets(const Animate& animation) {
        for (const AniFrame& frame : animation.frames) {
            const engine::Texture* sheet = registry.getTexture(frame.textureKey.c_str());
            ASSERT_NE(sheet, nullptr);
            EXPECT_LE(frame.textureRange.right, sheet->Width());
            EXPECT_LE(frame.textureRange.bottom, sheet->Height());
        }
    }

    support::TestApp app{{.shippedAssets = true}};
    CResMgr& registry = *CResMgr::instance();
};

TEST_F(TableAssets, PicturesChosenByNumberHaveEveryFrame) {
    const std::pair<const char*, std::size_t> pictures[] = {
        {"Cards.Large", 55},     {"Cards.Medium", 55},     {"Cards.Small", 55},     {"Game.ClockDigits", 24},
        {"Game.GoldDigits", 12}, {"Game.CountDigits", 12}, {"Game.TimeDigits", 11}, {"Game.BaseKind", 5},
        {"Game.TaskKind", 9},    {"Game.ResultMark", 2},   {"Game.Face", 2},        {"Game.ButtonPlay", 3},
        {"Game.ResultPanel", 2}, {"TV.TVFocus", 9}};
    for (const auto& [key, frames] : pictures) {
        SCOPED_TRACE(key);
        const Animate* animation = registry.getAnimate(key);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->frames.size(), frames);
        ExpectFramesWithinTheirSheets(*animation);
    }
}

TEST_F(TableAssets, EveryCombinationHasAnAnimation) {
    for (const std::string name :
         {"Bomb", "KingBomb", "FeiJi", "DanShun", "ShuangShun", "SanShun", "SanDaiYi", "SanDaiEr", "SiDaiEr"}) {
        SCOPED_TRACE(name);
        const Animate* animation = registry.getAnimate(("GameAni.Ani" + name).c_str());
        ASSERT_NE(animation, nullptr);
        EXPECT_GT(animation->frames.size(), 1u);
        ExpectFramesWithinTheirSheets(*animation);
    }
}

TEST_F(TableAssets, EverySoundAndCallPlays) {
    std::vector<std::string> calls = {"15",        "16",      "sanzhang",   "three_one", "three_two",
                                      "four_two",  "shunzi",  "duiduishun", "sanshun",   "feiji",
                                      "bomb",      "huojian", "nonescore",  "onescore",  "twoscore",
                                      "jiaodizhu", "bujiao",  "mingpai",    "threescore"};
    for (int rank = 2; rank <= 14; ++rank) {
        calls.push_back(std::to_string(rank));
        calls.push_back(std::to_string(rank) + std::to_string(rank));
    }
    std::vector<std::string> keys = {"Game.snd_start",    "Game.snd_OK",   "Game.snd_out", "Game.snd_pass",
                                     "Game.snd_selected", "Game.snd_bomb", "Game.sndWin",  "MainMenu.GameSound"};
    for (const std::string& call : calls) keys.insert(keys.end(), {"Game.snd_m_" + call, "Game.snd_w_" + call});

    app.log.Clear();
    for (const std::string& key : keys) {
        const char* file = registry.getSndPath(key.c_str());
        ASSERT_NE(file, nullptr) << key;
        EXPECT_NE(engine::audio::PlayEffect(file), 0u) << key;
    }
    EXPECT_THAT(app.log.Lines(), testing::IsEmpty());
}

TEST_F(TableAssets, TheFontLoads) {
    EXPECT_NE(engine::BitmapFont::Load("Fonts/font.fnt"), nullptr);
}

// What a control draws: its own box and those of all below it.
RECT Extent(GUI& control) {
    RECT box;
    control.GetWorldRectInScale(box);
    for (UINT index = 0; index < control.GetChildTotal(); ++index) {
        const RECT child = Extent(*control.GetChildByIndex(index));
        box = {std::min(box.left, child.left), std::min(box.top, child.top), std::max(box.right, child.right),
               std::max(box.bottom, child.bottom)};
    }
    return box;
}

// Shows a control and all below it.
void ShowAll(GUI& control) {
    control.SetRender(TRUE);
    for (UINT index = 0; index < control.GetChildTotal(); ++index) ShowAll(*control.GetChildByIndex(index));
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A control is drawn before its children, and a child before the siblings that follow it.
bool DrawnAfter(const GUI& later, const GUI& earlier) {
    const auto lineage = [](const GUI& control) {
        std::vector<const GUI*> line{&control};
        while (const GUI* parent = line.back()->GetParent()) line.push_back(parent);
        std::ranges::reverse(line);
        return line;
    };
    const std::vector<const GUI*> a = lineage(later), b = lineage(earlier);
    const auto [split, other] = std::ranges::mismatch(a, b);
    if (split == a.end()) return false;
    if (other == b.end()) return true;
    const GUI& parent = **std::prev(split);
    return parent.GetIndexByChild(*split) > parent.GetIndexByChild(*other);
}

// Whether two pictures agree inside a box.
bool SameWithin(const engine::Image& a, const engine::Image& b, const RECT& box) {
    for (LONG y = box.top; y < box.bottom; ++y) {
        for (LONG x = box.left; x < box.right; ++x) {
            if (a.At(x, y) != b.At(x, y)) return false;
        }
    }
    return true;
}

// As the overlays name them.
std::string ClassOf(SIZE screen) {
    return platform::Format("%d-%d", screen.cx, screen.cy);
}

constexpr SIZE kScreens[] = {{1280, 800}, {1024, 768}, {1024, 600}, {960, 640},
                             {960, 540},  {854, 480},  {800, 480},  {480, 320}};
// Larger than any class, so laid out in the largest, as a desktop's full screen is.
constexpr SIZE kFullHD = {1920, 1080};

// The whole table, as its window lays it out at each size. The window holds the largest.
class TableLayout : public testing::Test {
protected:
    TableLayout() { GUI::LoadRes("Game.xml"); }

    void Build(SIZE size) { Build(size, ClassOf(size)); }
    void Build(SIZE size, const std::string& screenClass) {
        scene.NewHost(size);
        if (!scene.host->CreateCfgGui(scene.View(), "FrameworkConfig.xml", "KW_FRAMEWORK") ||
            !scene.host->UpdateCfgGui(scene.View(), "FrameworkConfig.xml", "KW_FRAMEWORK", screenClass)) {
            throw std::runtime_error("the table's layout fails at " + ClassOf(size));
        }
        scene.Step();
        scene.host->GetWorldRectInScale(screen);
    }

    RECT Box(const std::string& key) {
        RECT box;
        scene.Get(key).GetWorldRectInScale(box);
        return box;
    }

    support::LayoutScene scene{{.width = kFullHD.cx, .height = kFullHD.cy, .shippedAssets = true}};
    RECT screen;
};

// A panel that hid the player's clock or choices let his time run out unseen, and the robot took over his hand.
TEST_F(TableLayout, WhatOpensDuringATurnLeavesTheTurnInSightAtEverySize) {
    const std::vector<std::string> turn = {
        "KW_PLAYER_CLOCK_1",  "CardCountNumText_2", "KW_BTN_ZERO_POINT",  "KW_BTN_ONE_POINT", "KW_BTN_TWO_POINT",
        "KW_BTN_THREE_POINT", "KW_BTN_NOT_CALL",    "KW_BTN_CALL_BANKER", "KW_BTN_NOT_ROB",   "KW_BTN_ROB_BANKER",
        "KW_BTN_NOT_PLAY",    "KW_BTN_RE_CHOOSE",   "KW_BTN_HINT_CARD",   "KW_BTN_PLAY_CARD", "KW_BTN_OPEN_CARD"};
    const std::pair<const char*, std::vector<std::string>> covers[] = {
        {"KW_GUI_EMOTION_BACK", turn}, {"KW_GUI_CHAT_BACK", turn}, {"KW_BTN_NOT_TRUST", {"KW_SIGN_NO_BIGGER"}}};
    // The trust band lies across the strip that says why the robot passes, and would dim it.
    const std::pair<const char*, const char*> veils[] = {{"KW_TRUST_PANEL", "KW_SIGN_NO_BIGGER"}};

    for (const SIZE size : kScreens) {
        SCOPED_TRACE(ClassOf(size));
        Build(size);
        for (const auto& [cover, covered] : covers) {
            const RECT panel = Extent(scene.Get(cover));
            EXPECT_TRUE(Inside(panel, screen)) << cover << " leaves the screen";
            for (const std::string& key : covered) EXPECT_FALSE(Overlap(panel, Box(key))) << cover << " covers " << key;
        }
        for (const auto& [veil, key] : veils) {
            EXPECT_FALSE(Overlap(Box(veil), Box(key)) && DrawnAfter(scene.Get(veil), scene.Get(key)))
                << veil << " dims " << key;
        }
    }
}

// The task counts in the result and the big fortune doubles it, so the player reads both beside the result: none of
// the result's art may touch either.
TEST_F(TableLayout, TheTaskAndTheBigFortuneReadWholeBesideTheResultAtEverySize) {
    constexpr LONG kPlaneWithWings = 6;  // The longest name.
    std::vector<std::pair<SIZE, std::string>> screens = {{kFullHD, ClassOf(kScreens[0])}};
    for (const SIZE size : kScreens) screens.emplace_back(size, ClassOf(size));
    for (const auto& [size, screenClass] : screens) {
        SCOPED_TRACE(ClassOf(size));
        Build(size, screenClass);
        for (const char* key : {"GameRenWuBack", "GameRenWuKind", "DaFuXing"}) scene.Get(key).SetRender(TRUE);
        scene.Get("GameRenWuKind").GoAniFrame(kPlaneWithWings);
        scene.Step();
        const std::pair<const char*, RECT> signs[] = {{"the task", Extent(scene.Get("GameRenWuBack"))},
                                                      {"the big fortune", Extent(scene.Get("DaFuXing"))}};
        for (const auto& [sign, box] : signs) ASSERT_TRUE(Inside(box, screen)) << sign << " leaves the screen";
        const engine::Image alone = scene.Capture();

        // All of the result at once, but one banner at a time, as it shows.
        const auto banners = {"AniBankerWin", "AniBankerWinEx", "AniFarmerWin", "AniFarmerWinEx"};
        for (const char* key : {"GameEndBack", "KW_BTN_START_GAME", "KW_BTN_CHANGE_SEAT"}) ShowAll(scene.Get(key));
        for (const char* banner : banners) scene.Get(banner).SetRender(FALSE);
        for (const char* banner : banners) {
            GUI& art = scene.Get(banner);
            art.SetRender(TRUE);
            art.ReStartAni(-1);
            scene.Step(support::kFramesASecond / 3);  // It breathes, and is widest about now.
            const engine::Image beside = scene.Capture();
            for (const auto& [sign, box] : signs) {
                EXPECT_TRUE(SameWithin(alone, beside, box)) << "the result with " << banner << " covers " << sign;
            }
            art.SetRender(FALSE);
        }
    }
}

// The wall is wider than most screens and centred, and the screen's edge cut a lantern at 16:9.
TEST_F(TableLayout, NoScreenCutsALanternOfTheWall) {
    const auto wall = engine::Image::Load(support::BuildTree() / "assets/Images/Game/Table.png");
    ASSERT_TRUE(wall);
    ASSERT_EQ(support::Lanterns(*wall).size(), 2u);

    std::vector<std::pair<SIZE, std::string>> screens = {{kFullHD, ClassOf(kScreens[0])}};
    for (const SIZE size : kScreens) screens.emplace_back(size, ClassOf(size));
    for (const auto& [size, screenClass] : screens) {
        SCOPED_TRACE(ClassOf(size));
        Build(size, screenClass);
        const GUI& table = scene.Get("KW_TABLE");
        const GUI* art = nullptr;
        for (UINT index = 0; index < table.GetChildTotal(); ++index) {
            const GUI* child = table.GetChildByIndex(index);
            if (std::string_view(child->GetResName()) == "Game.Table") art = child;
        }
        ASSERT_NE(art, nullptr);
        support::ExpectNoLanternCut(*wall, *art, screen);
    }
}

// At level 1 or 10 the thumb sat on the word at that end of the slider.
TEST_F(TableLayout, TheLevelSlidersThumbLeavesTheWordsAtItsEndsClearAtEverySize) {
    for (const SIZE size : kScreens) {
        SCOPED_TRACE(ClassOf(size));
        Build(size);
        auto& bar = scene.Get<uiScrollBar>("ScrollBarRobot");
        const GUI& thumb = *bar.GetChildByIndex(0);
        for (const auto& [position, word] : {std::pair{LONG{0}, "RobotEasy"}, {bar.GetScrollRange(), "RobotHard"}}) {
            bar.SetScrollPos(position);
            RECT knob;
            thumb.GetWorldRectInScale(knob);
            const RECT letters = Box(word);
            const LONG clear = (knob.right - knob.left) / 4;
            EXPECT_GE(std::max(letters.left - knob.right, knob.left - letters.right), clear) << word;
        }
    }
}

}  // namespace
