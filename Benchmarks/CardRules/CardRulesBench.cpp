// Recognition, hints and the robot: on average over the turns of real games, and for the hardest twenty cards.
#include <benchmark/benchmark.h>

#include "CardRules/RobotGame.h"

using namespace testcards;

namespace {

DouDiZhuRule& Rule() {
    static DouDiZhuRule rule;
    return rule;
}

std::vector<Turn> RealTurns() {
    std::vector<Turn> turns;
    for (unsigned seed = 0; seed < 200; ++seed) {
        for (Turn& turn : RobotGame(Rule(), seed).Play()) turns.push_back(std::move(turn));
    }
    return turns;
}

std::vector<Turn> RealPlays() {
    std::vector<Turn> turns = RealTurns();
    std::erase_if(turns, [](const Turn& turn) { return turn.played.empty(); });
    return turns;
}

// The banker leads, holding these cards.
std::vector<Turn> Lead(std::string_view letters) {
    return {{Cards(letters), {}, {Counts(letters), robotseat::kSelf, {0, 20, 17, 17}}, {}, Cards(letters)}};
}

bool Recognise(const Turn& turn) {
    CombList combs;
    return Rule().test_card_combs(turn.played, combs);
}

bool Hint(const Turn& turn) {
    CombList hints;
    return Rule().hintcards(turn.hand, turn.previous, hints);
}

bool Choose(const Turn& turn) {
    AIPlayOut out;
    return Decide(turn, out);
}

void Turns(benchmark::State& state, bool (*work)(const Turn&), const std::vector<Turn>& turns, const char* target) {
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(work(turns[next]));
        if (++next == turns.size()) next = 0;
    }
    state.SetLabel(target);
}

// The hardest hands are the slowest that a hill-climbing search over twenty-card hands found.
BENCHMARK_CAPTURE(Turns, RecogniseAverage, Recognise, RealPlays(), "target 5 us");
BENCHMARK_CAPTURE(Turns, RecogniseHardest, Recognise, Lead("444555666777888999JJ"), "target 200 us");
BENCHMARK_CAPTURE(Turns, HintAverage, Hint, RealTurns(), "target 50 us");
BENCHMARK_CAPTURE(Turns, HintHardest, Hint, Lead("33344455566677778888"), "target 2 ms");
BENCHMARK_CAPTURE(Turns, RobotAverage, Choose, RealTurns(), "target 10 us");
BENCHMARK_CAPTURE(Turns, RobotHardest, Choose, Lead("3445566778899TJJQKKA"), "target 1 ms");

}  // namespace
