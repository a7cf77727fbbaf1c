// The card row, the clock, the face and the panels as layouts make them, and the events that drive them.
#include <gmock/gmock.h>

#include <cstring>

#include "DRQ/LayoutStage.h"
#include "Library/DRQ/Cards/uiPlayCards.h"
#include "Library/DRQ/Panels/uiEmotionPanel.h"
#include "Library/DRQ/Table/uiClock.h"
#include "Library/DRQ/Table/uiPlayerFace.h"

namespace {

using namespace support;
using namespace event;
using layout::EventFor;
using Bytes = std::vector<BYTE>;

// Gives the rows their faces, glow and card file before a layout is built. The glow on a card is
// blue and the ring is green, so a test can tell which of the two is drawn.
class CardRowKind : public LayoutStage {
protected:
    // The hand is centred at the bottom with a spacing equal to the card width of 30, so its cards
    // lie side by side. KW_PASS is a plain button and serves as the target that is not a card row.
    static constexpr const char* kRows = R"(
        <GUI Type='PlayCard' Key='KW_HAND' HorAlign='CC' VerAlign='BB' Size='0,0' ColsSpacing='30'/>
        <GUI Type='PlayCard' Key='KW_OUT' Offset='100,100' Size='0,0'/> <GUI Type='Button' Key='KW_PASS' Size='16,16'/>)";

    CardRowKind() {
        Art("Card.faces", std::vector<Block>(55, {{30, 40}}));
        Art("Card.glow", {{{30, 40}, kBlue}});
        Art("TV.TVFocus", {{{8, 8}, kGreen}});
        assets.Write("CardConfig.xml",
                     "<C><CardGroup GroupID='0' ResSurface='Card.faces' ResGlowBox='Card.glow'/></C>");
    }

    // Works for the records that have a count and a card array. The list must fit that array, as
    // the copy does not check its length.
    template <class Record>
    int SendCards(const std::string& key, const Bytes& cards) {
        auto record = EventFor<Record>(key);
        record.count = static_cast<std::int16_t>(cards.size());
        std::ranges::copy(cards, record.cards);
        return SendEvent(record);
    }

    template <class Record = EventGetCards>
    Bytes CardsOf(const std::string& key) {
        // The same record carries the question and the answer: the row fills in its cards and
        // count, which are read after sending.
        auto record = EventFor<Record>(key);
        EXPECT_EQ(SendEvent(record), 0);
        return {record.cards, record.cards + record.count};
    }

    RECT RectOfCard(UINT index) {
        RECT rect;
        return Get("KW_HAND").GetChildByIndex(index)->GetWorldRect(rect);
    }
};

TEST_F(CardRowKind, EventsFillCheckAndReadTheRow) {
    Build(kRows);
    EXPECT_EQ(SendCards<EventSetCards>("KW_HAND", {3, 4, 5, 6, 7}), 0);
    // Five cards of 30 make 150, centred on 480, so the row starts at 405 and the third card at
    // 405 + 60 = 465.
    EXPECT_EQ(RectOfCard(2), (RECT{465, 600, 495, 640}));
    // Checked in the order 6, 4 but read back as 4, 6, the order of the row. The Ex form also
    // returns the 5 between them.
    EXPECT_EQ(SendCards<EventSetCheckedCards>("KW_HAND", {6, 4}), 0);
    EXPECT_EQ(CardsOf("KW_HAND"), (Bytes{3, 4, 5, 6, 7}));
    EXPECT_EQ(CardsOf<EventGetCheckedCards>("KW_HAND"), (Bytes{4, 6}));
    EXPECT_EQ(CardsOf<EventGetCheckedCardsEx>("KW_HAND"), (Bytes{4, 5, 6}));

    // The first array reverses the row by index and the second gives suit numbers by place, so the
    // first card must then have 9.
    EXPECT_EQ(SendEvent(EventArrangeCards{{"KW_HAND"}, 5, {4, 3, 2, 1, 0}, {9}}), 1);
    EXPECT_EQ(Get<uiPlayCards>("KW_HAND").GetNextCard(nullptr)->GetSuitID(), 9);
    // The button is no card row, so it refuses the event with -1.
    EXPECT_EQ(SendEvent(EventFor<EventArrangeCards>("KW_PASS")), -1);
}

TEST_F(CardRowKind, LayoutAttributesAreCrossedAndFlyModeIsAList) {
    // The two values differ in sign, so mixing up the directions would show: VerLayout sets the
    // align type and HorLayout the one ending in H.
    Build("<GUI Type='PlayCard' Key='KW_HAND' HorLayout='1' VerLayout='-1'/>", "<UUI Key='KW_HAND' FlyMode='1,6'/>");
    const auto& row = Get<uiPlayCards>("KW_HAND");
    EXPECT_EQ(std::pair(row.GetAlignType(), row.GetAlignTypeH()), std::pair(-1, 1));
    EXPECT_EQ(row.GetFlyMode(), (std::vector<LONG>{1, 6}));
}

TEST_F(CardRowKind, AnAbsurdLineLimitAndSpacingStopAtTheFarthestPixel) {
    // A million cards at the largest 32-bit spacing come to about 2 * 10^15 pixels, far beyond 32
    // bits, so the width must be capped and not wrap round.
    Build("<GUI Type='PlayCard' Key='KW_HAND' LineLimit='1000000' ColsSpacing='2147483647'/>");
    LONG width = 0;
    Get<uiPlayCards>("KW_HAND").GetSizeByCards(&width, nullptr, 1, TRUE);
    EXPECT_EQ(width, kMostPixels);
}

TEST_F(CardRowKind, FlightTakesCardsFromItsSourceOrMakesThemAppear) {
    Build(kRows);
    // With the hand as source the two cards leave it and one stays. With no source, or one that is
    // not a card row, they appear for the flight and the hand keeps its three.
    for (const char* source : {"KW_HAND", "", "KW_PASS"}) {
        SCOPED_TRACE(source);
        SendCards<EventSetCards>("KW_HAND", {3, 4, 5});
        SendCards<EventSetCards>("KW_OUT", {});
        EventFlyCards flight{{}, "KW_OUT", 2, {3, 5}, {}, {}, 77};
        // The key is a fixed array inside the record, so the text is copied in after the record is
        // made.
        platform::CopyText(flight.key, source);
        EXPECT_EQ(SendEvent(flight), 1);
        Step(kFramesASecond);

        EXPECT_EQ(CardsOf("KW_OUT"), (Bytes{3, 5}));
        EXPECT_EQ(CardsOf("KW_HAND").size(), std::string(source) == "KW_HAND" ? 1U : 3U);
        // The report comes from the row where the cards land and carries the flight's own number,
        // 77.
        EXPECT_EQ(TakeReports(UICMD_CARDS_FLY_END), (Reports{{"KW_OUT", UICMD_CARDS_FLY_END, 0, 77}}));
    }
    // Neither end is a card row here, yet the event still counts as handled.
    EXPECT_EQ(SendEvent(EventFlyCards{{"KW_NOBODY"}, "KW_PASS", 1}), 1);
}

TEST_F(CardRowKind, SeveralFlightsEachReportTheirOwnId) {
    Build(std::string(kRows) + "<GUI Type='PlayCard' Key='KW_DECK' Offset='500,100' Size='0,0'/>");
    for (const char* source : {"KW_DECK", ""}) {
        SCOPED_TRACE(source);
        for (const char* row : {"KW_HAND", "KW_OUT"}) SendCards<EventSetCards>(row, {});
        SendCards<EventSetCards>("KW_DECK", {1, 2, 3, 4});
        // The middle destination does not exist. Its card 3 and number 8 must drop out without
        // shifting the cards or numbers of the other two flights.
        EventFlyCardsEx deal{{}, 3,        {"KW_HAND", "KW_NOBODY", "KW_OUT"}, {2, 1, 1}, {{1, 2}, {3}, {4}}, {},
                             {}, {7, 8, 9}};
        platform::CopyText(deal.key, source);
        EXPECT_EQ(SendEvent(deal), 1);
        Step(2 * kFramesASecond);

        EXPECT_EQ(CardsOf("KW_HAND"), (Bytes{1, 2}));
        EXPECT_EQ(CardsOf("KW_OUT"), (Bytes{4}));
        // Flights may end in either order, so the reports are compared without regard to it.
        // Number 8 must be absent.
        EXPECT_THAT(TakeReports(UICMD_CARDS_FLY_END),
                    testing::UnorderedElementsAre(Report{"KW_HAND", UICMD_CARDS_FLY_END, 0, 7},
                                                  Report{"KW_OUT", UICMD_CARDS_FLY_END, 0, 9}));
    }
}

TEST_F(CardRowKind, CountBeyondItsArrayOrAnUnterminatedKeyChangesNothing) {
    Build(kRows);
    SendCards<EventSetCards>("KW_HAND", {3, 4});
    EventFlyCards unterminated{{"KW_HAND"}, "", 1, {3}};
    // Fills the whole array, leaving no terminating zero, so the key cannot be read as a string.
    std::memset(unterminated.destination, 'x', sizeof unterminated.destination);

    EXPECT_EQ(SendEvent(unterminated), -1);
    EXPECT_EQ(SendEvent(EventSetCards{{{"KW_HAND"}, 325}}), -1);
    EXPECT_EQ(SendEvent(EventSetCheckedCards{{{"KW_HAND"}, 325, {3}}}), -1);
    EXPECT_EQ(SendEvent(EventArrangeCards{{"KW_HAND"}, 325}), -1);
    EXPECT_EQ(SendEvent(EventFlyCards{{"KW_HAND"}, "KW_OUT", 325}), -1);
    EXPECT_EQ(SendEvent(EventFlyCardsEx{{"KW_HAND"}, 9, {"KW_OUT"}, {1}, {{3}}}), -1);
    // The first count is fine and the second too large, and the whole event is refused, so the
    // valid flight does not start on its own.
    EXPECT_EQ(SendEvent(EventFlyCardsEx{{"KW_HAND"}, 2, {"KW_OUT", "KW_OUT"}, {1, 325}, {{3}}}), -1);
    // Neither the cards nor the checks have changed, so the refused events had no partial effect.
    EXPECT_EQ(CardsOf("KW_HAND"), (Bytes{3, 4}));
    EXPECT_EQ(CardsOf<EventGetCheckedCards>("KW_HAND"), Bytes{});
}

TEST_F(CardRowKind, RemoteWalksTheCardsAndChecksOne) {
    BuildForTV(kRows, "<UUI Key='KW_PASS' TV='1109'/><UUI Key='KW_HAND' TV='1201'/>");
    // An empty row leaves the keys with the ring.
    Key(engine::key::kDown);
    // Undoes the step down in case it moved the ring, so the walk below starts from KW_PASS.
    Key(engine::key::kUp);
    SendCards<EventSetCards>("KW_HAND", {3, 4, 5, 6, 7});
    Step(kFramesASecond);

    Key(engine::key::kDown);
    // Down enters the row at its first card, and left wraps from there to the last, index 4. While
    // a card glows the ring is hidden, so there are never two marks at once.
    Key(engine::key::kLeft);
    EXPECT_EQ(BoxOf(kBlue), RectOfCard(4));
    EXPECT_EQ(BoxOf(kGreen), RECT{});

    Key(engine::key::kOk);
    EXPECT_EQ(CardsOf<EventGetCheckedCards>("KW_HAND"), Bytes{7});
    // One press gives two reports with different contents: the click carries the card's index, 4,
    // and the mouse report its value, 7.
    EXPECT_EQ(TakeReports(UICMD_CARD_CLICK), (Reports{{"KW_HAND", UICMD_CARD_CLICK, 4, 1}}));
    EXPECT_EQ(TakeReports(UICMD_MOUSE_BUTTON), (Reports{{"KW_HAND", UICMD_MOUSE_BUTTON, kMouseClick, 7}}));

    // The glowing card is removed, so index 4 no longer exists and the glow moves to the new last
    // card, 3. With two cards left it moves in the same way to 1.
    Get<uiPlayCards>("KW_HAND").DeleteCards({7}, TRUE);
    Step(kFramesASecond);
    EXPECT_EQ(BoxOf(kBlue), RectOfCard(3));

    SendCards<EventSetCards>("KW_HAND", {8, 9});
    Step(kFramesASecond);
    EXPECT_EQ(BoxOf(kBlue), RectOfCard(1));

    // Leaving the row hands the mark back: the glow goes out and the ring returns to the button.
    Key(engine::key::kUp);
    EXPECT_EQ(BoxOf(kBlue), RECT{});
    EXPECT_EQ(BoxOf(kGreen), (RECT{0, 0, 16, 16}));
}

using ClockKind = LayoutStage;

TEST_F(ClockKind, EventsStartAndStopItWhateverItsPartsAre) {
    Art("Art.digits", std::vector<Block>(24, {{10, 10}}));
    // KW_LEFT_NUM is deliberately not a number control, so the clock must do without it while it
    // still uses the right one.
    Build(R"(<GUI Type='Clock' Key='KW_CLOCK' Size='50,50'>
                 <GUI Type='Gui' Key='KW_LEFT_NUM'/> <GUI Type='Number' Key='KW_RIGHT_NUM' Res='Art.digits'/>
                 <GUI Type='Gui' Key='KW_BLINK_BACK'/> <GUI Type='Gui' Key='KW_ASPECT'/></GUI>)");
    const auto& turnClock = Get<uiClock>("KW_CLOCK");
    EXPECT_EQ(turnClock.GetLeftNum(), nullptr);
    EXPECT_EQ(turnClock.GetRightNum(), &Get("KW_RIGHT_NUM"));
    EXPECT_FALSE(Get("KW_BLINK_BACK").IsRender());

    EXPECT_EQ(SendEvent(EventSetClock{{"KW_CLOCK"}, 5, 2, 1}), 0);
    // Four seconds are more than the clock needs to run out, so its report is already waiting when
    // the second clock starts.
    Step(4 * kFramesASecond);
    EXPECT_NE(Get("KW_ASPECT").GetRotation(), 0);

    // Started and stopped under the number 6 before a frame passes. The reports are first taken at
    // the end, so a timeout of 6 would show up beside that of 5.
    EXPECT_EQ(SendEvent(EventSetClock{{"KW_CLOCK"}, 6, 2, 1}), 0);
    EXPECT_EQ(SendEvent(EventKillClock{{"KW_CLOCK"}, 6}), 0);
    Step(4 * kFramesASecond);
    EXPECT_EQ(TakeReports(UICMD_CLOCK_TIMEOUT), (Reports{{"KW_CLOCK", UICMD_CLOCK_TIMEOUT, 5, 0}}));
}

// The kind of one popup part is a parameter, so the same layout serves as a complete popup and as
// one with a part that does not fit.
class FaceKind : public LayoutStage {
protected:
    void BuildFaces(const std::string& summaryType) {
        Art("Art.sexes", {{{20, 20}}, {{20, 20}}});
        std::string popup = "<GUI Type='Gui' Key='KW_PLAYER_INFO' Render='0' Size='300,200' Offset='300,0'>";
        for (const char* key : {"KW_PF_TEXT_NAME", "KW_PINFO_TEXT_ID", "KW_PF_TEXT_SCORE", "KW_PF_TEXT_WINLOST"}) {
            popup += std::string("<GUI Type='BMText' Size='300,30' Key='") + key + "'/>";
        }
        // The time is written in hexadecimal and stands for 1000, so reading it as plain decimal
        // would stop at the x and give 0.
        Build(popup + "<GUI Key='KW_PINFO_TEXT_ALLROUNG' Size='300,30' Type='" + summaryType + R"('/>
            <GUI Type='Gui' Key='KW_PINFO_FACE' Res='Art.sexes' Size='20,20'/></GUI>
            <GUI Type='PlayerFace' Key='KW_FACE' Size='50,50' ElapseTime='0x3e8'>
                <GUI Type='StyleCtrl' Key='KW_PF_INFO' Size='10,10' Offset='60,0'/></GUI>)");
    }
    std::string TextOf(const char* key) { return Get<uiBMText>(key).GetText(); }
};

TEST_F(FaceKind, TapFillsThePopupWhichClosesAfterItsTime) {
    BuildFaces("BMText");
    // Three won and one lost make 4 games and a rate of 3 / 4, shown as 75％. The leading 1 picks
    // frame 1 of the face art.
    Get<uiPlayerFace>("KW_FACE").SetPlayerInfo(1, "小明", "1.42", "300", 3, 1, 0, 0);
    Tap("KW_FACE");
    EXPECT_TRUE(Get("KW_PLAYER_INFO").IsRender());
    EXPECT_EQ(TextOf("KW_PF_TEXT_NAME") + TextOf("KW_PINFO_TEXT_ID") + TextOf("KW_PF_TEXT_SCORE"), "小明1.42300");
    EXPECT_EQ(TextOf("KW_PF_TEXT_WINLOST"), "75％");
    EXPECT_EQ(TextOf("KW_PINFO_TEXT_ALLROUNG"), "总4 胜3 负1 平0 逃0");
    EXPECT_EQ(Get("KW_PINFO_FACE").GetAniFrameFocus(), 1);
    // The popup has to be closed before the second tap, otherwise that tap would not show that it
    // is filled afresh.
    ASSERT_TRUE(StepUntil([&] { return !Get("KW_PLAYER_INFO").IsRender(); }, 100));

    // With no games played the rate must be 0％ and not a division by zero.
    Get<uiPlayerFace>("KW_FACE").SetPlayerInfo(0, "", "", "", 0, 0, 0, 0);
    Tap("KW_FACE");
    EXPECT_EQ(TextOf("KW_PF_TEXT_WINLOST"), "0％");
}

TEST_F(FaceKind, PopupWithAPartOfTheWrongKindStaysShut) {
    BuildFaces("Gui");
    // The second tap, after the popup's time has passed, shows that the first one left nothing
    // behind that would open it later.
    for (int tap = 0; tap < 2; ++tap) {
        Tap("KW_FACE");
        EXPECT_TRUE(Get("KW_PF_INFO").IsRender());
        EXPECT_FALSE(Get("KW_PLAYER_INFO").IsRender());
        Step(2 * kFramesASecond);
    }
    // The text parts are of the right kind but stay empty, so the popup is not filled in part when
    // one part does not fit.
    EXPECT_EQ(TextOf("KW_PF_TEXT_WINLOST"), "");
}

using PanelKinds = LayoutStage;

TEST_F(PanelKinds, EmotionsAreBuiltWithTheLayoutAndATapReportsTheIndex) {
    Art("Art.item", {{{40, 40}}});
    Art("Art.smiles", std::vector<Block>(3, {{20, 20}, kRed}));
    // The smiles do not capture touches, so a tap on one reaches the button beneath it.
    Build(R"(<GUI Type='Crop' Size='400,200'>
        <GUI Type='EmotionPanel' Key='KW_SMILES' DisX='50' DisY='50' StartXHor='5' StartYVer='7'>
            <GUI Type='Gui' Key='KW_CHAT_EMOTION' Res='Art.smiles' Size='20,20' Capture='0'/>
            <GUI Type='Button' Key='KW_PANEL_BTN' Res='Art.item' Size='40,40'/></GUI></GUI>)");
    const auto& panel = Get<uiEmotionPanel>("KW_SMILES");
    // The number of buttons comes from the three frames of the smiles art; the layout states no
    // count.
    ASSERT_EQ(panel.GetButtonCount(), 3U);
    // The third button stands at 5 + 2 * 50 = 105, still in the first row at 7.
    EXPECT_EQ(panel.GetButton(2)->GetStartPos(), (POINT{105, 7}));

    Tap(Middle(panel.GetButton(2)));
    // The report comes under the panel's key and not the button's, with the index in the last
    // field.
    EXPECT_EQ(TakeReports(UICMD_BUTTON_CLICK), (Reports{{"KW_SMILES", UICMD_BUTTON_CLICK, kMouseClick, 2}}));
}

}  // namespace
