/*
 * Checks the turn clock and the player's face by stepping frames and reading pixels, visibility
 * and host reports. The Clock tests start a countdown with an id and seconds, let time pass,
 * sometimes paused or under another screen, and expect one timeout report with that id. The Face
 * tests tap the face to open two information views and watch them close again, then replace the
 * default face with a picture. Each fixture writes its art before it builds the layout that names
 * it.
 */
#include <cmath>
#include <utility>

#include "DRQ/LayoutStage.h"
#include "Engine/Scene/Director.h"
#include "Library/DRQ/Table/uiClock.h"
#include "Library/DRQ/Table/uiPlayerFace.h"

using support::kFramesASecond;
using support::Report;
using support::Reports;

namespace {

class Clock : public LayoutStage {
protected:
    Clock() {
        // A digit's frame number is in its colour: 0 to 9, and from 12 on the warning style.
        std::vector<support::Block> digits;
        for (DWORD frame = 0; frame < 24; ++frame) digits.push_back({{10, 10}, support::kRed + frame});
        Art("Clock.Digits", digits);
        Art("Clock.Back", {{{10, 10}}});
        Build(R"(<GUI Type='Clock' Key='CLOCK' Offset='100,100'>
                   <GUI Type='Number' Key='KW_LEFT_NUM' Res='Clock.Digits'/>
                   <GUI Type='Number' Key='KW_RIGHT_NUM' Res='Clock.Digits' Offset='20,0'/>
                   <GUI Type='Gui' Key='KW_BLINK_BACK' Res='Clock.Back' Size='10,10' Offset='40,0'/>
                   <GUI Type='Gui' Key='KW_ASPECT' Res='Clock.Back' Size='10,10' Offset='60,0'/>
                 </GUI>)");
        turn = &Get<uiClock>("CLOCK");
    }

    // Another screen covers the clock's for that long.
    void Cover(int frames) {
        // The helpers work on whatever layer and root point to. Both are put back after Pop, or
        // later steps and pixel reads would go to the screen that is gone. The last Step gives the
        // clock one frame after its return.
        auto* const covered = std::exchange(layer, nullptr);
        GUI* const coveredRoot = root;
        PushScene();
        Step(frames);
        engine::Director::Get().Pop();
        layer = covered;
        root = coveredRoot;
        Step();
    }

    // The points lie inside the left and right digit. The low byte of the colour is the frame: 12
    // and 17 mean 05 in the warning style, since 17 - 12 = 5.
    std::pair<int, int> Frames() { return {PixelAt({105, 105}) & 0xFF, PixelAt({125, 105}) & 0xFF}; }
    // Brings the rotation into 0 to 359, so that -90 reads as 270.
    long Angle() { return (std::lround(turn->GetAspect()->GetRotation()) % 360 + 360) % 360; }

    uiClock* turn = nullptr;
};

TEST_F(Clock, CountsDownWarnsAndTimesOutOnce) {
    turn->SetClock(7, 10);
    // A clock that is running ignores a second start: it goes on showing 10, and the timeout below
    // carries id 7.
    turn->SetClock(8, 100);
    EXPECT_EQ(Frames(), std::pair(1, 0));
    Step(5 * kFramesASecond + 20);
    EXPECT_EQ(Frames(), std::pair(12, 17));
    EXPECT_FALSE(turn->GetBlinkBack()->IsVisible());
    Step(kFramesASecond);
    EXPECT_TRUE(turn->GetBlinkBack()->IsVisible());

    Step(3 * kFramesASecond + 30);
    EXPECT_EQ(TakeReports(UICMD_CLOCK_TIMEOUT), Reports{});
    Step(5 * kFramesASecond);
    EXPECT_EQ(TakeReports(UICMD_CLOCK_TIMEOUT), (Reports{{"CLOCK", UICMD_CLOCK_TIMEOUT, 7, 0}}));
    EXPECT_EQ(Frames(), std::pair(12, 12));
    EXPECT_FALSE(turn->GetBlinkBack()->IsVisible());
}

// The table goes on timing the turn meanwhile. The seconds passed over make no sound.
TEST_F(Clock, UnderAnotherScreenItCountsOnAndWarnsOnceOnReturn) {
    assets.Write("tick.wav", "");
    LoadIndex("<g name='Clock'><effect resname='Tick' filename='tick.wav'/></g>");
    turn->SetEffect("Clock.Tick");
    turn->SetClock(7, 10);
    Step(kFramesASecond);
    Cover(7 * kFramesASecond);
    EXPECT_EQ(Frames(), std::pair(12, 14));
    // Several warning seconds went by under the other screen, yet there is one sound, made for the
    // second on show at the return.
    EXPECT_EQ(sounds.size(), 1U);
    Step(2 * kFramesASecond);
    EXPECT_EQ(TakeReports(UICMD_CLOCK_TIMEOUT), (Reports{{"CLOCK", UICMD_CLOCK_TIMEOUT, 7, 0}}));

    turn->SetClock(8, 3);
    // The countdown runs out while covered, and its timeout still arrives, once.
    Cover(10 * kFramesASecond);
    EXPECT_EQ(TakeReports(UICMD_CLOCK_TIMEOUT), (Reports{{"CLOCK", UICMD_CLOCK_TIMEOUT, 8, 0}}));
    EXPECT_EQ(Frames(), std::pair(12, 12));
}

TEST_F(Clock, TimeOutHandlerMayStartTheNextCountdown) {
    host->react = [&](const Report& report) {
        // Since a running clock ignores SetClock, it must have stopped before it reports, or
        // countdown 2 would never start. The test for id 1 keeps countdown 2 from starting yet
        // another.
        if (report.cmd == UICMD_CLOCK_TIMEOUT && report.w == 1) turn->SetClock(2, 1);
    };
    turn->SetClock(1, 1);
    Step(4 * kFramesASecond);
    EXPECT_EQ(TakeReports(UICMD_CLOCK_TIMEOUT),
              (Reports{{"CLOCK", UICMD_CLOCK_TIMEOUT, 1, 0}, {"CLOCK", UICMD_CLOCK_TIMEOUT, 2, 0}}));
}

TEST_F(Clock, PausedOrKilledClockDoesNotTimeOut) {
    turn->SetClock(1, 2);
    // Id 0 reaches the running clock even though that was started with id 1; KillClock below does
    // the same.
    turn->PauseClock(0, TRUE);
    Step(4 * kFramesASecond);
    turn->PauseClock(0, FALSE);
    Step();
    // Four paused seconds are longer than the whole countdown, yet it still shows 01.
    EXPECT_EQ(Frames(), std::pair(12, 13));
    turn->KillClock(0);
    Step(4 * kFramesASecond);
    EXPECT_FALSE(turn->IsRender());
    EXPECT_EQ(TakeReports(UICMD_CLOCK_TIMEOUT), Reports{});
}

TEST_F(Clock, PointerAlwaysTurnsTheWayOfPlay) {
    constexpr long kAngles[] = {0, 270, 180, 90};
    for (const short seat : {1, 3, 2, 0, 3, 0, 2, 1, 0}) {
        turn->SetLocal(seat);
        for (int frame = 0; frame < 25; ++frame) {
            const long before = Angle();
            Step();
            // The angle may only fall, by less than 30 degrees a frame. From 0 to 350 counts as
            // 10, while a step the other way, from 0 to 10, counts as 350 and fails. Going from
            // seat 3 to 2 thus takes 270 degrees, from 90 down through 0 to 180.
            ASSERT_LT((before - Angle() + 360) % 360, 30) << seat;
        }
        EXPECT_EQ(Angle(), kAngles[seat]);
    }

    // The target changes in mid-turn, and the pointer must still come to rest on the later one.
    turn->SetLocal(2);
    Step(3);
    turn->SetLocal(0);
    Step(40);
    EXPECT_EQ(Angle(), 0);
}

class Face : public LayoutStage {
protected:
    Face() {
        Art("Face.Default", {{{80, 80}, support::kRed}, {{80, 80}, support::kBlue}});
        Art("Face.Card", {{{20, 20}}});
        Build(R"(<GUI Type='Gui' Key='KW_PLAYER_INFO' Res='Face.Card' Offset='500,300' Render='0'>
                   <GUI Type='Gui' Key='KW_PINFO_FACE' Res='Face.Default'/>
                   <GUI Type='BMText' Key='KW_PF_TEXT_NAME'/>
                   <GUI Type='BMText' Key='KW_PINFO_TEXT_ID'/>
                   <GUI Type='BMText' Key='KW_PF_TEXT_SCORE'/>
                   <GUI Type='BMText' Key='KW_PF_TEXT_WINLOST'/>
                   <GUI Type='BMText' Key='KW_PINFO_TEXT_ALLROUNG'/>
                 </GUI>
                 <GUI Type='PlayerFace' Key='FACE' Size='80,80' Offset='100,100' ElapseTime='2000'>
                   <GUI Type='Gui' Key='KW_PF_DEFFACE' Res='Face.Default' Size='80,80' Capture='0'/>
                   <GUI Type='StyleCtrl' Key='KW_PF_INFO' Res='Face.Card' Offset='100,0'/>
                 </GUI>)");
        face = &Get<uiPlayerFace>("FACE");
    }

    std::string TextOf(const char* key) { return Get<uiBMText>(key).GetText(); }
    // Counts the view inside the face control and the separate one elsewhere in the layout; 2
    // means that both are open.
    int OpenViews() { return Get("KW_PF_INFO").IsRender() + Get("KW_PLAYER_INFO").IsRender(); }

    uiPlayerFace* face = nullptr;
};

TEST_F(Face, TapShowsThePlayersRecordUntilTheTimeIsUpOrATouchElsewhere) {
    face->SetPlayerInfo(1, "一二三四五六七八九十百千", "1.2", "300", 3, 1, 0, 0);
    EXPECT_EQ(OpenViews(), 0);
    Tap("FACE");
    // Three wins in 3 + 1 + 0 + 0 = 4 games make 75 percent. The name of twelve characters is cut
    // to ten.
    EXPECT_EQ(TextOf("KW_PF_TEXT_WINLOST"), "75％");
    EXPECT_EQ(TextOf("KW_PINFO_TEXT_ALLROUNG"), "总4 胜3 负1 平0 逃0");
    EXPECT_EQ(TextOf("KW_PF_TEXT_NAME"), "一二三四五六七八九十");

    Step(100);
    // A tap while the views are open neither closes them nor starts the two seconds anew: one
    // second later they are gone.
    Tap("FACE");
    EXPECT_EQ(OpenViews(), 2);
    Step(kFramesASecond);
    EXPECT_EQ(OpenViews(), 0);

    Tap("FACE");
    EXPECT_EQ(OpenViews(), 2);
    Tap({900, 600});
    // Shorter than the two seconds, so it is the touch elsewhere that closes the views.
    Step(40);
    EXPECT_EQ(OpenViews(), 0);
}

TEST_F(Face, LoadedPictureIsFittedOverTheDefaultFace) {
    face->SetSex(2);
    EXPECT_EQ(BoxOf(support::kBlue), (RECT{100, 100, 180, 180}));

    engine::Image picture(320, 160);
    // Fills all rows in one run from the first pixel, which needs them to lie one after another in
    // memory. The picture is twice as wide as high and still has to cover the square face.
    std::fill_n(&picture.At(0, 0), 320 * 160, engine::Color::FromRgb(support::kGreen));
    ASSERT_TRUE(picture.SavePng(DataFolder() / "face.png"));
    ASSERT_TRUE(face->SetFace("face.png"));
    EXPECT_EQ(BoxOf(support::kGreen), (RECT{100, 100, 180, 180}));
    // A picture that cannot be loaded also removes the one shown before.
    EXPECT_FALSE(face->SetFace("missing.png"));
    EXPECT_EQ(BoxOf(support::kGreen), RECT{});
}

}  // namespace
