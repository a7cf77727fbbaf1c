/*
 * Launches a small game in a TestApp and sends it taps, keys and window events, to see what gets
 * past a message box or a loading indicator. The fixture launches the game and makes one step, so
 * a test begins with the scene running. The screen counts touches, back keys and updates, while
 * two lists keep life-cycle calls and box answers in the order they came.
 */
#include <gmock/gmock.h>

#include "Engine/Scene/Director.h"
#include "Platform/Bridge/MsgBoxInvoke.h"
#include "Platform/SysFunc.h"
#include "Support/TestApp.h"

namespace {

namespace key = engine::key;
using Kind = engine::InputEvent::Kind;
using testing::ElementsAre;

struct Game final : engine::Application, MsgBoxListern {
    struct Screen : engine::Layer {
        void OnTouchBegan(const engine::Touch&) override { ++touches; }
        void OnBackKey() override { ++backs; }
        void Update(float) override { ++updates; }
        int touches = 0, backs = 0, updates = 0;
    };

    bool OnInit() override { return true; }
    bool OnLaunch() override {
        auto* scene = engine::Make<engine::Scene>();
        screen = engine::MakeLayer<Screen>();
        screen->EnableTouches(true);
        screen->EnableKeys(true);
        screen->EnableUpdates();
        scene->AttachNode(screen);
        engine::Director::Get().Run(scene);
        return true;
    }
    void OnBackground() override { life.emplace_back("background"); }
    void OnForeground() override { life.emplace_back("foreground"); }
    // Packs both numbers into one: button 1 of box 2 is stored as 21.
    void OnMessageBoxNotify(int box, int button) override { answers.push_back(10 * box + button); }

    Screen* screen = nullptr;
    std::vector<std::string> life;
    std::vector<int> answers;
};

class Desktop : public testing::Test {
protected:
    Desktop() {
        app.Launch(game);
        app.Step();
    }

    void Ask(int id) { MsgBoxInvoke::SysMessageBox("退出", "确定要退出游戏吗？", &game, "确定|取消", id); }

    // Declared before the app, so that it is destroyed after the app that was launched with it.
    Game game;
    support::TestApp app;
};

TEST_F(Desktop, BoxTakesAllInputWhileTheGameRunsOn) {
    Ask(1);
    const int updates = game.screen->updates;
    app.Tap({5, 5});
    // The tap takes two updates, which the game gets although the box keeps the touch.
    EXPECT_EQ(game.screen->updates, updates + 2);
    ASSERT_TRUE(app.Box());

    app.AnswerBox(1);
    EXPECT_THAT(game.answers, ElementsAre(11));
    EXPECT_EQ(game.screen->touches, 0);
    app.Tap({5, 5});
    EXPECT_EQ(game.screen->touches, 1);
}

TEST_F(Desktop, BoxesAreAnsweredInTurnByKeys) {
    for (const int id : {1, 2, 3}) Ask(id);
    // The end of the keystroke that raised the box.
    app.Send({.kind = Kind::KeyUp, .key = key::kBack});
    // Enter takes the first button of box 1, Right and OK the second of box 2, and Back the second
    // of box 3.
    for (const int pressed : {key::kEnter, key::kRight, key::kOk, key::kBack}) app.Key(pressed);
    EXPECT_THAT(game.answers, ElementsAre(10, 21, 31));
    EXPECT_EQ(game.screen->backs, 0);
}

TEST_F(Desktop, LoadingIndicatorIsDrawnAtItsPlaceAndTakesNoInput) {
    const auto litAround = [&](int x, int y) {
        const engine::Image picture = app.Capture();
        int lit = 0;
        for (int dy = -40; dy < 40; ++dy) {
            for (int dx = -40; dx < 40; ++dx) lit += picture.At(x + dx, y + dy).r > 0;
        }
        return lit;
    };
    SysFunc::AddLoadingView(200, 100, 0);
    EXPECT_GT(litAround(200, 100), 500);
    app.Tap({200, 100});
    EXPECT_EQ(game.screen->touches, 1);
    SysFunc::RemoveLoadingView();
    EXPECT_EQ(litAround(200, 100), 0);
}

TEST_F(Desktop, MinimisingAndRestoringAreToldOnce) {
    // A restore without a minimise before it, and a second minimise in a row, must not be told.
    for (const Kind kind : {Kind::Restored, Kind::Minimised, Kind::Minimised, Kind::Restored}) app.Send({kind});
    EXPECT_THAT(game.life, ElementsAre("background", "foreground"));
}

}  // namespace
