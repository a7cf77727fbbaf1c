// The real app on its shipped screens, with a lobby that talks to no server.
#pragma once

#include <gtest/gtest.h>

#include "Engine/Scene/Director.h"
#include "Library/GUI/Text/uiTextBase.h"
#include "Lobby/CLobby.h"
#include "Screens/AppDelegate.h"
#include "Screens/Base/SceneCommon.h"
#include "Screens/Base/uiRoot.h"
#include "Support/TestApp.h"

// Has two rooms unless told of more, and three products, and notes what it is asked to do.
class QuietLobby : public CLobby {
public:
    int Login(const std::string& name, const std::string& password, USERTYPE type) override {
        userType = type;
        return Note("login " + name + ":" + password);
    }
    int GetUserType() override { return userType; }
    int GetUserInfo(PlayerInfoX& info) override {
        info = user;
        return 1;
    }
    int GetRoomCount() override { return rooms; }
    // The call is counted and info is filled in even for an index out of range; only the result
    // tells. With two rooms, 0 and 1 give true, -1 and 2 give false.
    bool GetRoomInfo(int room, RoomInfoX& info) override {
        ++roomsAsked;
        info.name = "新手场";
        info.players = players;
        info.maxPlayers = 100;
        return room >= 0 && room < rooms;
    }
    int GetProductInfo(int index, ProductInfoX& product) override {
        product.description = "product " + std::to_string(index);
        return 1;
    }
    // Noted first, so that a refusal is recorded too: with hasAddress false, EnterRoom(1) adds
    // "enter 1" and returns 0.
    int EnterRoom(int index) override { return Note("enter " + std::to_string(index)) && hasAddress; }
    int QuickSitDown() override { return Note("quick") && hasAddress; }
    int RelinkRoom() override { return Note("relink"); }
    int LeaveGame() override { return Note("leave"); }

    std::vector<std::string> requests;
    int rooms = 2;
    int players = -1;
    int roomsAsked = 0;
    PlayerInfoX user;
    int userType = -1;
    bool hasAddress = true;

private:
    // Returns 1 in every case, which callers pass on as success or combine with hasAddress.
    int Note(std::string request) {
        requests.push_back(std::move(request));
        return 1;
    }
};

class ScreenStage : public testing::Test {
protected:
    // Longer than any wait or slide of a screen.
    static constexpr int kSettleFrames = 60;

    explicit ScreenStage(SIZE screen = {960, 640}) {
        app.emplace(support::TestAppOptions{.width = screen.cx, .height = screen.cy, .shippedAssets = true});
        // Set before Launch, so that whatever the launch creates already finds this lobby through
        // g_lpLobby.
        g_lpLobby = &lobby.emplace();
        app->Launch(game);
        app->Step(2);
    }
    // The app goes first, while g_lpLobby still points to a live lobby for anything that uses it
    // during the teardown.
    ~ScreenStage() override {
        app.reset();
        g_lpLobby = nullptr;
    }

    // The running scene must have a child, and the first one must be a SceneCommon, or the
    // reference cast throws std::bad_cast.
    static SceneCommon& Screen() {
        return dynamic_cast<SceneCommon&>(*engine::Director::Get().RunningScene()->Children().front().Get());
    }

    // Throws when the running screen has no such control.
    template <class Control = GUI>
    static Control& Get(const std::string& key) {
        // A control of another type than the one asked for ends in the same exception as a missing
        // one.
        auto* control = dynamic_cast<Control*>(dynamic_cast<uiRoot&>(*Screen().GetRootGui()).GetCfgGui(key));
        if (!control) throw std::logic_error("no such control: " + key);
        return *control;
    }
    static std::string TextOf(const std::string& key) { return Get<uiTextBase>(key).GetText(); }

    void Tap(const GUI& control) {
        RECT box;
        control.GetWorldRectInScale(box);
        // Halved as floats: edges 10 and 21 give 15.5.
        app->Tap({static_cast<float>(box.left + box.right) / 2, static_cast<float>(box.top + box.bottom) / 2});
        app->Step(kSettleFrames);
    }
    void Tap(const std::string& key) { Tap(Get(key)); }

    // Switches from each scene to the next.
    void Walk(const std::vector<int>& scenes) {
        // The first entry is only where the walk starts, so three scenes make two switches, and a
        // list of one or none makes no switch.
        for (std::size_t i = 1; i < scenes.size(); ++i) {
            if (scenes[i] == SCENE_GAME_ONLINE) ISceneFlow::preScene(scenes[i - 1], scenes[i]);
            ISceneFlow::goScene(scenes[i - 1], scenes[i]);
            app->Step(kSettleFrames);
        }
    }

    AppDelegate game;
    std::optional<QuietLobby> lobby;
    std::optional<support::TestApp> app;
};
