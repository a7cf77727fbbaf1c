// Long sittings in front of the real screens.
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "Lobby/ISceneFlow.h"
#include "Peer/TestPeer.h"
#include "Player/TableMoves.h"
#include "Soak/Soak.h"
#include "Support/Memory.h"

namespace {

using namespace support;
using Kind = engine::InputEvent::Kind;

TEST(ScreenSoak, GameFollowsGame) {
    soak::Run run("games through the screens", 4, 200);
    Player player({.seed = run.Seed()});
    GoToOfflineTable(player);

    // Pictures and sounds are loaded when they are first needed, so the first half only warms up.
    std::size_t halfway = 0;
    for (int game = 1; game <= run.Rounds(); ++game) {
        player.Tap("KW_BTN_START_GAME");
        PlayToTheResult(player);
        player.Settle();
        player.Draw();
        ASSERT_THAT(player.MissingNames(), testing::IsEmpty());
        player.ForgetRecords();
        if (game == run.Rounds() / 2) halfway = HeapBytes();
        run.Progress(game);
    }
    std::printf("The heap held %zu kB halfway and %zu kB at the end\n", halfway / 1024, HeapBytes() / 1024);
    constexpr int kGamesThatShowEverything = 200;
    if (run.Rounds() >= kGamesThatShowEverything) {
        EXPECT_LT(HeapBytes(), halfway + 1'000'000);
    }
}

// Does anything at all, except quit.
class Monkey {
public:
    Monkey(Player& player, TestPeer& peer, long seed) : m_player(player), m_peer(peer), m_random(seed) {}

    void Act() {
        if (m_player.Box()) return AnswerBox();
        const int roll = Below(1000);
        if (roll < 450) return m_player.Tap(OnAControl());
        if (roll < 600) return m_player.Tap(Anywhere());
        if (roll < 720) return m_player.Drag(OnAControl(), Anywhere(), 1 + Below(4));
        if (roll < 740) return m_player.Press(OnAControl());
        if (roll < 760) return m_player.Release(Anywhere());
        if (roll < 850) return m_player.Key(OneOf(kKeys));
        if (roll < 900) return m_player.Type(OneOf(kTexts));
        if (roll < 950) return LetTheNetworkWork();
        if (roll < 985) return PassTime();
        if (roll < 992) return Pause();
        if (roll < 995) return m_player.Draw();
        if (roll == 995) m_peer.Tell("drop");
        if (m_peer.Ask().atTable) m_peer.Tell("say 快点吧");
    }

private:
    static constexpr int kKeys[] = {engine::key::kBack, engine::key::kUp,        engine::key::kDown,
                                    engine::key::kLeft, engine::key::kRight,     engine::key::kOk,
                                    engine::key::kMenu, engine::key::kBackspace, engine::key::kEnter};
    static constexpr const char* kTexts[] = {"a",  "player", "secret99", "13800138000", "斗地主",
                                             "😀", "%s%n",   "[/3e]",    "SYST|x||",    "'\"<&>\\ "};

    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }
    auto OneOf(const auto& choices) -> std::remove_cvref_t<decltype(choices[0])> {
        return choices[Below(std::size(choices))];
    }

    engine::Vec2 Anywhere() { return {static_cast<float>(Below(960)), static_cast<float>(Below(640))}; }

    // Blind taps would seldom get past the first screen. Those on the way out are rationed, so that games get played.
    engine::Vec2 OnAControl() {
        std::vector<GUI*> controls;
        m_player.FindIf([&](GUI& control) {
            if (control.IsCapture() && Player::IsShown(&control)) controls.push_back(&control);
            return false;
        });
        if (controls.empty()) return Anywhere();
        RECT rect;
        OneOf(controls)->GetWorldRectInScale(rect);
        const engine::Vec2 centre{(rect.left + rect.right) / 2.0F, (rect.top + rect.bottom) / 2.0F};
        const GUI* exit = m_player.Find("KW_BACKLOGIN");
        return exit && m_player.ControlAt(centre) == exit && Below(10) != 0 ? Anywhere() : centre;
    }

    void AnswerBox() {
        const int buttons = static_cast<int>(m_player.Box()->buttons.size());
        m_player.AnswerBox(m_player.Box()->text == "确定退出游戏?" ? 1 : Below(buttons));
    }

    void LetTheNetworkWork() {
        std::ignore = m_player.WaitUntil([] { return false; }, 1);
    }

    void PassTime() {
        m_peer.Tell("advance 1");
        m_player.clock.Advance(std::chrono::seconds(1));
        m_player.Step(10);
    }

    void Pause() {
        m_player.Send({Kind::Minimised});
        m_player.Step(Below(10));
        m_player.Send({Kind::Restored});
    }

    Player& m_player;
    TestPeer& m_peer;
    std::mt19937 m_random;
};

// scripts/soak runs eight of these side by side.
TEST(ScreenSoak, AppStillAnswersAfterRandomInput) {
    soak::Run run("random inputs", 3'000, 125'000);
    TestPeer peer(run.Seed());
    Player player({.seed = run.Seed(), .approvePayments = true});
    Monkey monkey(player, peer, run.Seed());

    std::map<int, int> inputsByScene;
    for (int input = 1; input <= run.Rounds(); ++input) {
        ++inputsByScene[player.Scene()];
        monkey.Act();
        ASSERT_FALSE(player.HasEnded()) << "at input " << input;
        player.ForgetRecords();
        run.Progress(input);
    }
    for (const auto& [scene, inputs] : inputsByScene) std::printf("Scene %d took %d\n", scene, inputs);

    // Touches still lead to another screen, and the back key still offers to quit.
    const int last = player.Scene();
    for (int input = 0; input < 50'000 && player.Scene() == last; ++input) monkey.Act();
    EXPECT_NE(player.Scene(), last);
    player.WaitFor("the quit box", [&] {
        if (player.Box() && player.Box()->text == "确定退出游戏?") return true;
        player.Box() ? player.AnswerBox(0) : player.Key(engine::key::kBack);
        return false;
    });
    player.AnswerBox(0);
    player.Step();
    EXPECT_TRUE(player.HasEnded());
}

}  // namespace
