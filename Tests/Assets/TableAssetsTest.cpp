// The table's index, read on its own as on a television, must hold all that the code names and no layout does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
