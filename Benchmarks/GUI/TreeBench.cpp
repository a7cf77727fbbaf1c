// What the toolkit adds to a frame: the update of an idle tree, and drawing compared with SDL's own.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>

#include "Support/TestScene.h"

namespace {

// Of this thread only: the virtual machine's are not the game's.
thread_local std::size_t g_allocations = 0;

constexpr int kPanels = 40;
constexpr int kControlsInPanel = 24;

// Forty panels with their pictures make 1,000 controls. Answers where the pictures are.
std::vector<SDL_Rect> FillScene(support::TestScene& scene, int side) {
    // A clear corner makes the picture blend, as cards and buttons do.
    scene.Art("Bench.picture", {{{side, side}}});
    engine::Image picture(side, side, {200, 120, 40});
    picture.At(0, 0).a = 0;
    if (!picture.SavePng(scene.assets.Path() / "Bench.picture.png")) throw std::runtime_error("cannot draw");

    std::vector<SDL_Rect> places;
    for (int row = 0; row < kPanels; ++row) {
        GUI* panel = scene.Add(SIZE{960, side}, {0, row * 14});
        for (int column = 0; column < kControlsInPanel; ++column) {
            const POINT at = scene.Add("Bench.picture", {column * 36, 0}, panel)->GetWorldPos();
            places.push_back({at.x, at.y, side, side});
        }
    }
    scene.Step();
    return places;
}

void UpdateThousandIdleControls(benchmark::State& state) {
    support::TestScene scene;
    FillScene(scene, 32);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = g_allocations;
        scene.layer->Update(1.0F / 60);
        allocations += g_allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetLabel("target 100 us, no allocations");
}
BENCHMARK(UpdateThousandIdleControls)->Unit(benchmark::kMicrosecond);

// The bare loop draws with the engine's renderer, into the same picture.
SDL_Renderer* FindRenderer() {
    constexpr Uint32 kLastWindowId = 16;
    for (Uint32 id = 1; id <= kLastWindowId; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return SDL_GetRenderer(window);
    }
    throw std::runtime_error("there is no window");
}

template <class Draw>
std::chrono::duration<double> TimeOf(SDL_Renderer* renderer, Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    SDL_RenderFlush(renderer);
    return std::chrono::steady_clock::now() - start;
}

// The two take turns, so that both meet the same load on the machine. The argument is the pictures' side.
void DrawTreeAgainstBareSdl(benchmark::State& state) {
    support::TestScene scene;
    const std::vector<SDL_Rect> places = FillScene(scene, static_cast<int>(state.range(0)));
    SDL_Renderer* renderer = FindRenderer();
    SDL_Texture* texture = IMG_LoadTexture(renderer, (scene.assets.Path() / "Bench.picture.png").c_str());
    const auto drawBare = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const SDL_Rect& place : places) SDL_RenderCopy(renderer, texture, nullptr, &place);
    };

    std::chrono::duration<double> tree{}, bare{};
    for (auto _ : state) {
        const auto frame = TimeOf(renderer, [] { engine::Director::Get().Draw(); });
        state.SetIterationTime(frame.count());
        tree += frame;
        bare += TimeOf(renderer, drawBare);
    }
    SDL_DestroyTexture(texture);
    state.counters["ratio"] = tree / bare;
    state.SetLabel("target ratio 1.3");
}
BENCHMARK(DrawTreeAgainstBareSdl)->Arg(32)->Arg(64)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
