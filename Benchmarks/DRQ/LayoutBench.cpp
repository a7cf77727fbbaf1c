// What a screen pays for its layout: the time to build it, and whether its memory comes back.
#include <benchmark/benchmark.h>

#include "DRQ/LayoutScene.h"
#include "Support/Memory.h"

namespace {

using support::LayoutScene;

// Times the making of a layout of three hundred controls, and reports how far the heap grows when
// it is made and unmade over and over. WriteLayout must run first, since Build reads the art and
// the layout file that it stores. Destroy then swaps in a new host, so that the next Build does
// not start on the one that holds the previous layout.
constexpr int kBoxes = 30;

// Thirty boxes of ten controls each, and an overlay that moves two controls of every box.
void WriteLayout(LayoutScene& scene) {
    scene.Art("Bench.picture", {{{32, 32}}, {{32, 32}}});
    scene.Art("Bench.frame", std::vector<support::Block>(9, {{8, 8}}));
    scene.Art("Bench.digits", std::vector<support::Block>(12, {{8, 12}}));

    // Every # becomes the box's index, which keeps the keys apart and shifts each box one unit
    // further down: box 12 gets KW_ICON_12 and the offset 0,12.
    const std::string box = R"(<GUI Type='StyleCtrl' Key='KW_BOX_#' Res='Bench.frame' Size='300,60' Offset='0,#'>
        <GUI Type='Gui' Key='KW_ICON_#' Res='Bench.picture' Size='32,32' VerAlign='CC'/>
        <GUI Type='Gui' Key='KW_BADGE_#' Res='Bench.picture' Size='16,16' Ref='KW_ICON_#' HorAlign='RC'/>
        <GUI Type='Gui' Key='KW_SHADE_#' Offset='4,4' EndOffset='-4,-4' Capture='0'/>
        <GUI Type='BMText' Key='KW_NAME_#' Text='新手场 #' Size='120,30' Ref='KW_ICON_#' HorAlign='R'/>
        <GUI Type='TextCtrl' Key='KW_NOTE_#' Text='底分 #' Size='120,20' VerAlign='BB'/>
        <GUI Type='Number' Key='KW_SCORE_#' Res='Bench.digits' Size='80,12' HorAlign='CC'/>
        <GUI Type='PushButton' Key='KW_CHECK_#' Res='Bench.picture' Size='32,32' HorAlign='RR'/>
        <GUI Type='Button' Key='KW_GO_#' Res='Bench.picture' Size='32,32' HorAlign='RR' VerAlign='BB'>
            <GUI Type='BMText' Text='进入' Size='32,32' Capture='0'/></GUI></GUI>)";
    const std::string entries = "<UUI Key='KW_BOX_#' Size='320,64'/><UUI Key='KW_GO_#' Offset='-4,-4'/>";
    const auto repeated = [](const std::string& pattern) {
        std::string text;
        for (int index = 0; index < kBoxes; ++index) {
            for (const char letter : pattern) letter == '#' ? text += std::to_string(index) : text += letter;
        }
        return text;
    };
    scene.assets.Write(LayoutScene::kFile, LayoutScene::FileOf(repeated(box), repeated(entries)));
}

void Build(LayoutScene& scene) {
    // The overlay changes controls that must exist already, so it runs only once the creation has
    // succeeded. A failure of either throws, or the benchmark would time a layout that is not
    // there.
    if (!scene.host->CreateCfgGui(scene.View(), LayoutScene::kFile, LayoutScene::kLayout) ||
        !scene.host->UpdateCfgGui(scene.View(), LayoutScene::kFile, LayoutScene::kLayout, LayoutScene::kScreenClass)) {
        throw std::runtime_error("the layout failed");
    }
}

void Destroy(LayoutScene& scene) {
    scene.NewHost(scene.root->GetSize());
    scene.Step(2);
    scene.log.Clear();
}

void BuildLayoutOf300Controls(benchmark::State& state) {
    LayoutScene scene;
    WriteLayout(scene);
    // Loads the textures.
    Build(scene);
    // The first pass destroys the layout of the warm-up, and each later pass that of the pass
    // before, so only building is timed.
    for (auto _ : state) {
        state.PauseTiming();
        Destroy(scene);
        state.ResumeTiming();
        Build(scene);
    }
    state.SetLabel("target 10 ms");
}
BENCHMARK(BuildLayoutOf300Controls)->Unit(benchmark::kMillisecond);

void BuildAndDestroyLayout(benchmark::State& state) {
    LayoutScene scene;
    WriteLayout(scene);
    const auto cycle = [&] {
        Build(scene);
        Destroy(scene);
    };
    constexpr int kCyclesToFillCaches = 20;
    for (int i = 0; i < kCyclesToFillCaches; ++i) cycle();

    // Read right after a Destroy, as is the figure at the end, so neither includes a standing
    // layout.
    const double before = static_cast<double>(support::HeapBytes());
    for (auto _ : state) cycle();
    // The growth over the whole run, not of one cycle: 16 bytes kept by each of 1000 cycles would
    // show as 16000.
    state.counters["grownBytes"] = static_cast<double>(support::HeapBytes()) - before;
    state.SetLabel("target flat memory");
}
BENCHMARK(BuildAndDestroyLayout)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
