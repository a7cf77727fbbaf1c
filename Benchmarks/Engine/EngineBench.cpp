// What the engine costs on SDL's software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Engine/Graphics/Display.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Text/SystemText.h"

namespace engine {
namespace {

// Measures frames of a full table, the rendering of one line of text, and the opening and closing
// of a display. The benchmarks get their display here, on SDL's dummy video driver, which needs no
// screen. The variable has to be set before the display opens, as SDL reads it when its video
// starts.
Display OpenDisplay() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return Display(DisplayOptions{});
}

// A backdrop and a whole deck, which is more than a table ever shows.
void DrawDeck(benchmark::State& state, float scale, float degrees, Color tint) {
    Display display = OpenDisplay();
    auto* scene = Make<Scene>();
    const auto add = [&](Texture* texture, Vec2 position) {
        auto* sprite = Make<Sprite>();
        sprite->ShowTexture(texture);
        sprite->SetPosition(position);
        scene->AttachNode(sprite);
        return sprite;
    };
    add(Texture::FromImage(Image(960, 640, {20, 90, 50})), {480, 320});
    Image face(104, 140, {250, 250, 240});
    // One clear pixel keeps the face from being fully opaque, so the cards' texture carries
    // transparency.
    face.At(0, 0).a = 0;
    const Ref<Texture> texture = Texture::FromImage(face);
    for (int i = 0; i < 54; ++i) {
        // Three rows of eighteen: card 53 has column 17 and row 2, so it goes to 814, 510.
        Sprite* card = add(texture, {float(100 + i % 18 * 42), float(110 + i / 18 * 200)});
        card->SetScale({scale, scale});
        card->SetRotation(degrees);
        card->SetTint(tint);
    }
    Director::Get().Run(scene);
    for (auto _ : state) {
        Director::Get().Update();
        Director::Get().Draw();
        display.Present();
    }
}
// Each variant below changes one argument of this one, so the difference in time is the cost of
// that change.
BENCHMARK_CAPTURE(DrawDeck, plain, 1, 0, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawDeck, tinted, 1, 0, {200, 200, 200})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawDeck, scaled, 0.7f, 0, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawDeck, rotated, 1, 20, {})->Unit(benchmark::kMillisecond);

void RenderNotice(benchmark::State& state) {
    const Display display = OpenDisplay();
    for (auto _ : state) benchmark::DoNotOptimize(RenderText("欢迎来到斗地主，祝您游戏愉快！", {24}));
}
BENCHMARK(RenderNotice)->Unit(benchmark::kMicrosecond);

void OpenAndCloseDisplay(benchmark::State& state) {
    // The returned display is a temporary that dies at the end of the statement, so each pass
    // includes the closing.
    for (auto _ : state) OpenDisplay();
}
BENCHMARK(OpenAndCloseDisplay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
