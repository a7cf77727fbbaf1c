// The table's index, read on its own as on a television, must hold all that the code names and no layout does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DRQ/LayoutScene.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Text/BitmapFont.h"
#include "Library/GUI/Resources/CResMgr.h"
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
        {"TV.TVFocus", 9}};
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

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A panel that hid the player's clock or choices let his time run out unseen, and the robot took over his hand.
TEST(TableLayout, WhatOpensDuringATurnLeavesTheTurnInSightAtEverySize) {
    const std::vector<std::string> turn = {
        "KW_PLAYER_CLOCK_1",  "CardCountNumText_2", "KW_BTN_ZERO_POINT",  "KW_BTN_ONE_POINT", "KW_BTN_TWO_POINT",
        "KW_BTN_THREE_POINT", "KW_BTN_NOT_CALL",    "KW_BTN_CALL_BANKER", "KW_BTN_NOT_ROB",   "KW_BTN_ROB_BANKER",
        "KW_BTN_NOT_PLAY",    "KW_BTN_RE_CHOOSE",   "KW_BTN_HINT_CARD",   "KW_BTN_PLAY_CARD", "KW_BTN_OPEN_CARD"};
    const std::pair<const char*, std::vector<std::string>> covers[] = {
        {"KW_GUI_EMOTION_BACK", turn}, {"KW_GUI_CHAT_BACK", turn}, {"KW_BTN_NOT_TRUST", {"KW_SIGN_NO_BIGGER"}}};

    support::LayoutScene scene({.shippedAssets = true});
    GUI::LoadRes("Game.xml");
    for (const SIZE size : {SIZE{1280, 800}, SIZE{1024, 768}, SIZE{1024, 600}, SIZE{960, 640}, SIZE{960, 540},
                            SIZE{854, 480}, SIZE{800, 480}, SIZE{480, 320}}) {
        const std::string screenClass = platform::Format("%d-%d", size.cx, size.cy);
        SCOPED_TRACE(screenClass);
        scene.NewHost(size);
        ASSERT_TRUE(scene.host->CreateCfgGui(scene.View(), "FrameworkConfig.xml", "KW_FRAMEWORK"));
        ASSERT_TRUE(scene.host->UpdateCfgGui(scene.View(), "FrameworkConfig.xml", "KW_FRAMEWORK", screenClass));
        scene.Step();

        RECT screen;
        scene.host->GetWorldRectInScale(screen);
        for (const auto& [cover, covered] : covers) {
            const RECT panel = Extent(scene.Get(cover));
            EXPECT_TRUE(panel.left >= screen.left && panel.top >= screen.top && panel.right <= screen.right &&
                        panel.bottom <= screen.bottom)
                << cover << " leaves the screen";
            for (const std::string& key : covered) {
                RECT box;
                scene.Get(key).GetWorldRectInScale(box);
                EXPECT_FALSE(Overlap(panel, box)) << cover << " covers " << key;
            }
        }
    }
}

}  // namespace
