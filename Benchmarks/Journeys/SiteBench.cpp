// The site screen of the whole app with the Java part running: opening it, a frame of it and the minute's refresh of
// its counts, with a hundred rooms beside the most that one game may list. The list and the counts come the way the
// lobby's downloads bring them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Library/DRQ/Panels/uiSitePanel.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/Data/RoomList.h"
#include "Lobby/ISceneFlow.h"
#include "Lobby/Web/NativeHttpWrap.h"
#include "Player/Player.h"
#include "Screens/Online/SceneSite.h"
#include "Support/Memory.h"

namespace {

using namespace support;

constexpr int kFewRooms = 100;
// As many as the room list lets into one game.
constexpr int kMostRooms = RoomList::kMostRooms;

std::string List(int rooms) {
    std::string xml = "<?xml version='1.0' encoding='GBK'?><games><game keyword='ddz' treeid='33' nodeid='3070'>";
    for (int room = 0; room < rooms; ++room) {
        xml += "<r caption='\xD0\xC2\xCA\xD6\xB3\xA1" + std::to_string(room) + "'/>";
    }
    return xml + "</game></games>";
}

std::string Counts(int rooms, int round) {
    std::string reply = "33:3070";
    for (int room = 0; room < rooms; ++room) reply += ":" + std::to_string((room + round) % 300) + ":r";
    return reply;
}

// The player has logged in, and the lobby holds the list.
struct SiteStage {
    explicit SiteStage(int rooms) {
        GameDataCache& cache = *GameDataCache::sharedCache();
        cache.set_keyword("ddz");
        const std::string list = List(rooms);
        if (!cache.setRoomList(list.data(), list.size(), "GBK")) throw std::runtime_error("the list was refused");
        ISceneFlow::goScene(SCENE_MAINMENU, SCENE_LOGINING);
        player.Step(kFramesASecond);
    }

    void OpenSite() {
        ISceneFlow::goScene(SCENE_LOGINING, SCENE_SITE);
        player.Step();
        player.Show();
    }

    void LeaveSite() {
        ISceneFlow::goScene(SCENE_SITE, SCENE_MAINMENU);
        player.Step(kFramesASecond);
        ISceneFlow::goScene(SCENE_MAINMENU, SCENE_LOGINING);
        player.Step(kFramesASecond);
    }

    static void Refresh(const std::string& reply) {
        NativeHttpWrap::instance(HTTP_ROOMINFO)->OnHttpResult(nullptr, 0, reply.data(), reply.size());
    }

    static int Rooms() { return static_cast<int>(GameDataCache::sharedCache()->Rooms().names.size()); }

    // By swipes, hurried most of the way; false when the list does not come to rest there.
    bool SwipeToTheLastRoom() {
        const auto& list = player.Get<uiSitePanel>("KW_SITE_PANEL");
        const auto swipe = [&] { player.Drag({900, 300}, {100, 300}); };
        const int mostSwipes = Rooms();
        for (int swipes = 0; swipes < mostSwipes && list.GetScrollPosX() < 0.99F; ++swipes) swipe();
        for (int swipes = 0; swipes < mostSwipes && list.GetScrollPosX() != 1; ++swipes) {
            swipe();
            player.Settle();
        }
        return list.GetScrollPosX() == 1;
    }

    Player player;
};

void Count(benchmark::State& state, const SiteStage& stage) {
    state.counters["rooms"] = stage.Rooms();
    state.counters["resident MB"] = static_cast<double>(ResidentBytes()) / 1e6;
}

// From the request to the first picture of the rooms.
void OpenSite(benchmark::State& state) {
    SiteStage stage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        stage.OpenSite();
        state.PauseTiming();
        if (stage.player.Scene() != SCENE_SITE) state.SkipWithError("the site did not open");
        stage.LeaveSite();
        state.ResumeTiming();
    }
    Count(state, stage);
    state.SetLabel("target a few frames: 50 ms");
}
BENCHMARK(OpenSite)->Arg(kFewRooms)->Arg(kMostRooms)->Iterations(5)->Unit(benchmark::kMillisecond);

// Frames of the site at rest, every count shown.
void MeasureFrames(benchmark::State& state, SiteStage& stage) {
    stage.player.Show();
    for (auto _ : state) {
        stage.player.Step();
        stage.player.Show();
    }
    Count(state, stage);
    state.SetLabel("target 6 ms, as a frame in mid-game");
}

void SiteFrame(benchmark::State& state) {
    SiteStage stage(static_cast<int>(state.range(0)));
    stage.OpenSite();
    SiteStage::Refresh(Counts(stage.Rooms(), 0));
    stage.player.Step(kFramesASecond);
    MeasureFrames(state, stage);
}
BENCHMARK(SiteFrame)->Arg(kFewRooms)->Arg(kMostRooms)->Iterations(5 * kFramesASecond)->Unit(benchmark::kMillisecond);

// The same, once the player has swiped to the end of the list.
void SiteFrameAtTheLastRoom(benchmark::State& state) {
    SiteStage stage(static_cast<int>(state.range(0)));
    stage.OpenSite();
    SiteStage::Refresh(Counts(stage.Rooms(), 0));
    if (!stage.SwipeToTheLastRoom()) state.SkipWithError("the list did not reach its last room");
    MeasureFrames(state, stage);
}
BENCHMARK(SiteFrameAtTheLastRoom)
    ->Arg(kFewRooms)
    ->Arg(kMostRooms)
    ->Iterations(5 * kFramesASecond)
    ->Unit(benchmark::kMillisecond);

// The counts arrive, and the next frame shows them.
void RefreshSite(benchmark::State& state) {
    SiteStage stage(static_cast<int>(state.range(0)));
    stage.OpenSite();
    stage.player.Step(kFramesASecond);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stage.player.ForgetRecords();
        const std::string reply = Counts(stage.Rooms(), ++round);
        state.ResumeTiming();
        SiteStage::Refresh(reply);
        stage.player.Step();
        stage.player.Show();
    }
    Count(state, stage);
    state.SetLabel("target a few frames: 50 ms");
}
BENCHMARK(RefreshSite)->Arg(kFewRooms)->Arg(kMostRooms)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
