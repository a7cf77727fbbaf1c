// The host's events about single controls.
#include <cstring>

#include "DRQ/LayoutStage.h"
#include "Library/GUI/Controls/Buttons/uiButton.h"
#include "Library/GUI/Text/uiTextBase.h"

namespace {

using namespace support;
using namespace event;
using layout::EventFor;

// The fixture registers two strips of art: a red frame followed by a green one, and 24 digit cells
// that are white except for one. The colours let a test tell from the screen which frame or glyph
// was drawn.
class ControlEvents : public LayoutStage {
protected:
    ControlEvents() {
        Art("Art.pair", {{{20, 20}, kRed}, {{20, 20}, kGreen}});
        std::vector<Block> digits(24, {{10, 10}, kWhite});
        // Cell 19 is the 7 in the second run of twelve glyphs. A blue pixel on screen therefore
        // proves both the digit and the run it came from.
        digits[12 + 7].color = kBlue;
        Art("Art.digits", digits);
    }
};

// Refusals come first and the button must still be enabled after them. One whole record then
// disables it, so the earlier -1 answers can't be blamed on a bad key.
TEST_F(ControlEvents, RecordMustBeWholeAndNameAControlOfItsClass) {
    Build("<GUI Type='Button' Key='KW_BUTTON'/><GUI Type='Gui' Key='KW_PLAIN'/><GUI Type='Gui'/>");
    // One byte in, so that the record is not aligned either.
    char bytes[1 + sizeof(EventSetEnabled) + 1] = "-KW_BUTTON";
    // 65 bytes is the exact size of the record. A null pointer with that size, one byte less and
    // one byte more are all refused.
    EXPECT_EQ(host->Invoke(View(), EVENT_SETENABLED, nullptr, 65), -1);
    EXPECT_EQ(host->Invoke(View(), EVENT_SETENABLED, bytes + 1, 64), -1);
    EXPECT_EQ(host->Invoke(View(), EVENT_SETENABLED, bytes + 1, 66), -1);
    for (const char* key : {"KW_PLAIN", "KW_NOBODY", ""}) EXPECT_EQ(SendEvent(EventFor<EventSetEnabled>(key)), -1);
    // The key exists, but a button doesn't take text, so the control's class is checked as well as
    // its key.
    EXPECT_EQ(SendEvent(EventFor<EventSetText>("KW_BUTTON")), -1);
    EXPECT_TRUE(Get<uiButton>("KW_BUTTON").IsEnabled());

    // The array is zero-filled after the key, so the flag at the record's end reads as FALSE and
    // the button is disabled.
    EXPECT_EQ(host->Invoke(View(), EVENT_SETENABLED, bytes + 1, 65), 0);
    EXPECT_FALSE(Get<uiButton>("KW_BUTTON").IsEnabled());

    EXPECT_EQ(SendEvent(EventFor<EventCardsListAppendItem>("KW_PLAIN")), -1);
    EXPECT_EQ(SendEvent(EventFor<EventSetEndPlaneItem>("KW_PLAIN")), 0);
    EXPECT_EQ(SendEvent(EventFor<EventSetEndPlaneItemRest>("KW_NOBODY")), -1);
}

TEST_F(ControlEvents, GetEventsAnswerWhatWasSet) {
    Build("<GUI Type='ScrollBar' Key='KW_A'/>");
    // The record is taken by value, SendEvent writes the answer into that copy, and the copy is
    // returned. The same helper therefore serves both the set and the get events.
    const auto answer = [&](auto record) {
        EXPECT_EQ(SendEvent(record), 0);
        return record;
    };
    answer(EventSetSize{{{"KW_A"}, 120, 40}});
    answer(EventSetStartPos{{{"KW_A"}, -3, 9}});
    answer(EventSetScrollRange{{{"KW_A"}, 50, 5, 2}});
    // 70 lies beyond the range of 50 set just before, so the position read back below is 50.
    answer(EventSetScrollPos{{{"KW_A"}, 70}});

    const auto size = answer(EventFor<EventGetSize>("KW_A"));
    const auto place = answer(EventFor<EventGetStartPos>("KW_A"));
    const auto range = answer(EventFor<EventGetScrollRange>("KW_A"));
    const auto scrolled = answer(EventFor<EventGetScrollPos>("KW_A"));
    const std::vector<LONG> answers{LONG{size.width},  LONG{size.height}, LONG{place.x},    LONG{place.y},
                                    LONG{range.range}, LONG{range.page},  LONG{range.line}, LONG{scrolled.position}};
    EXPECT_EQ(answers, (std::vector<LONG>{120, 40, -3, 9, 50, 5, 2, 50}));
}

TEST_F(ControlEvents, TextReachesEveryKindOfTextUnlessItIsUnterminated) {
    for (const std::string type : {"TextCtrl", "BMText", "BorderFont", "EditCtrl"}) {
        Build("<GUI Key='KW_A' Size='200,40' Type='" + type + "'/>");
        EventSetText record{{"KW_A"}, "不出"};
        EXPECT_EQ(SendEvent(record), 0) << type;

        // Filling the whole array leaves no terminator. The record must be refused before any of
        // it reaches the control, which keeps its former text.
        std::memset(record.text, 'x', sizeof record.text);
        EXPECT_EQ(SendEvent(record), -1) << type;
        EXPECT_STREQ(Get<uiTextBase>("KW_A").GetText(), "不出") << type;
    }
}

TEST_F(ControlEvents, NoticeAndNumberAppearOnScreen) {
    Build(R"(<GUI Type='MovingText' Key='KW_NOTICE' Size='400,400' TextColor='0xff00ff00' FontSize='40'/>
             <GUI Type='Number' Key='KW_SCORE' Res='Art.digits' UnfixPos='1'/>)");
    // -70 is drawn as three cells of 10 pixels: the sign at 0, the 7 at 10 and the 0 at 20. That
    // puts the blue cell between 10 and 20.
    EXPECT_EQ(SendEvent(EventSetNumberUI{{"KW_SCORE"}, -70, TRUE, 1}), 0);
    EXPECT_EQ(BoxOf(kBlue), (RECT{10, 0, 20, 10}));

    EXPECT_EQ(SendEvent(EventSetMovingText{{"KW_NOTICE"}, "春天"}), 0);
    // The line isn't checked at once; it gets a second of frames to come into view.
    Step(kFramesASecond);
    EXPECT_NE(BoxOf(kGreen), RECT{});
}

TEST_F(ControlEvents, AnimationIsAttachedPlayedAndStepped) {
    // The control starts hidden, so the red pixel below also shows that attaching the animation
    // makes it visible. When the animation ends, the control hides itself again.
    Build("<GUI Type='Gui' Key='KW_A' Size='20,20' Render='0'/>");
    EXPECT_EQ(SendEvent(EventSetChipAni{{"KW_A"}, "Art.pair", 1}), 0);
    EXPECT_EQ(PixelAt({10, 10}), kRed);
    ASSERT_TRUE(StepUntil([&] { return !Get("KW_A").IsRender(); }));

    EXPECT_EQ(SendEvent(EventSetRender{{"KW_A"}, TRUE}), 0);
    EXPECT_EQ(SendEvent(EventSetGUIFrame{{"KW_A"}, 1}), 0);
    EXPECT_EQ(PixelAt({10, 10}), kGreen);

    EXPECT_EQ(SendEvent(EventReStartAni{{"KW_A"}, 2, 1}), 0);
    Step(kFramesASecond);
    // No reports were taken earlier in this test, so the two cover everything since the build, the
    // first playing included.
    EXPECT_EQ(TakeReports(UICMD_ANI_FINISHED).size(), 2U);
}

}  // namespace
