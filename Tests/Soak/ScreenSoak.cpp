// Long sittings in front of the real screens.
#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <random>

#include "Lobby/ISceneFlow.h"
#include "Peer/TestPeer.h"
#include "Player/TableMoves.h"
#include "Soak/Soak.h"
#include "Support/Memory.h"

namespace {

using namespace support;
using Kind = engine::InputEvent::Kind;

// Each picture and sound is loaded when it is first needed, and a rare one after a hundred games. So the heap moves in
// a few steps, whereas a leak would raise it game after game.
void ExpectFlat(std::vector<long> growth) {
    constexpr long kSmallestAsset = 30'000;
    // Only the second half is judged, so what the first games load does not count.
    growth.erase(growth.begin(), growth.begin() + std::ssize(growth) / 2);
    const auto steps = std::erase_if(growth, [](long bytes) { return std::abs(bytes) > kSmallestAsset; });
    // If every game was a step, nothing is left to add up, and the divisor 1 avoids a division by
    // zero.
    const long creep = std::accumulate(growth.begin(), growth.end(), 0L) / std::max(std::ssize(growth), 1L);
    std::printf("In the second half %zu games loaded or freed a picture or sound; the others added %ld bytes each\n",
                steps, creep);
    // The size is taken after the steps were removed. Of 200 games 100 are judged: 15 steps leave
    // 85 and pass with 15 < 17, while 16 leave 84 and fail with 16 < 16.
    EXPECT_LT(steps, growth.size() / 5);
    EXPECT_LT(creep, 1000);
}

TEST(ScreenSoak, GameFollowsGame) {
    soak::Run run("games through the screens", 4, 200);
    Player player({.seed = run.Seed()});
    GoToOfflineTable(player);

    std::vector<long> growth;
    for (int game = 1; game <= run.Rounds(); ++game) {
        const auto before = static_cast<long>(HeapBytes());
        player.Tap("KW_BTN_START_GAME");
        PlayToTheResult(player);
        player.Settle();
        player.Show();
        ASSERT_THAT(player.MissingNames(), testing::IsEmpty());
        // Dropped before the heap is measured, so that the records of the test itself do not pass
        // for a leak.
        player.ForgetRecords();
        // The difference is taken before push_back makes room, and the next game reads the heap
        // after that, so the memory of this vector is not counted.
        growth.push_back(static_cast<long>(HeapBytes()) - before);
        run.Progress(game);
    }
    // A short run could not pass: 4 games leave 2 to judge, 2 / 5 is 0, and no count of steps is
    // below 0.
    if (run.IsFull()) ExpectFlat(growth);
}

// Does anything at all, except quit.
class Monkey {
public:
    Monkey(Player& player, TestPeer& peer, long seed) : m_player(player), m_peer(peer), m_random(seed) {}

    void Act() {
        if (m_player.Box()) return AnswerBox();
        // One roll picks the action, and the width of a band is its share: 450 to 599 taps
        // anywhere, which is 150 in 1000.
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
        if (roll < 995) return m_player.Show();
        // There is no return here: 995 sends "drop" and then goes on to the line below, which 996
        // to 999 reach directly.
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
        m_player.FindShown([&](GUI& control) {
            if (control.IsCapture()) controls.push_back(&control);
            return false;
        });
        // Must come before OneOf, which would divide by zero on an empty list.
        if (controls.empty()) return Anywhere();
        RECT rect;
        OneOf(controls)->GetWorldRectInScale(rect);
        const engine::Vec2 centre{(rect.left + rect.right) / 2.0F, (rect.top + rect.bottom) / 2.0F};
        // Another control may cover the centre, so the one that ControlAt finds there decides, not
        // the one drawn.
        const bool leaves =
            m_player.Sees("KW_BACKLOGIN") && m_player.ControlAt(centre) == m_player.Find("KW_BACKLOGIN");
        // Nine in ten taps that would hit KW_BACKLOGIN go to a random point instead.
        return leaves && Below(10) != 0 ? Anywhere() : centre;
    }

    void AnswerBox() {
        const int buttons = static_cast<int>(m_player.Box()->buttons.size());
        // Button 0 of the quit box would end the app, so that box gets button 1. Other boxes get a
        // random one.
        m_player.AnswerBox(m_player.Box()->text == "确定退出游戏?" ? 1 : Below(buttons));
    }

    void LetTheNetworkWork() {
        // The condition never holds, so this waits out its full time.
        std::ignore = m_player.WaitUntil([] { return false; }, 1);
    }

    void PassTime() {
        // The peer and the player have separate clocks, and both move by the same second to stay
        // in step.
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
        // The monkey declines the quit box, so the app has no good reason to end here.
        ASSERT_FALSE(player.HasEnded()) << "at input " << input;
        player.ForgetRecords();
        run.Progress(input);
    }
    for (const auto& [scene, inputs] : inputsByScene) std::printf("Scene %d took %d\n", scene, inputs);

    // Touches still lead to another screen, and the back key still offers to quit.
    const int last = player.Scene();
    // Stops at the first change of scene; the limit only keeps a stuck app from looping for ever.
    for (int input = 0; input < 50'000 && player.Scene() == last; ++input) monkey.Act();
    EXPECT_NE(player.Scene(), last);
    player.WaitFor("the quit box", [&] {
        if (player.Box() && player.Box()->text == "确定退出游戏?") return true;
        // Runs again until the quit box is up. Any other box is cleared away with its button 0
        // first, and the back key is pressed only when none is open.
        player.Box() ? player.AnswerBox(0) : player.Key(engine::key::kBack);
        return false;
    });
    player.AnswerBox(0);
    player.Step();
    EXPECT_TRUE(player.HasEnded());
}

}  // namespace
