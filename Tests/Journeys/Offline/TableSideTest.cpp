// What else there is to do at the table: talk, look at a player, and change the settings.
#include "Library/DRQ/Panels/uiChatPanel.h"
#include "OfflineJourney.h"

namespace {

using namespace support;

// The line that the player sent last is read back from this bubble.
constexpr char kBubble[] = "KW_TEXT_CHAT_BUBBLE_1";

class TableSide : public OfflineJourney {
protected:
    // The screen settles before the photograph, so the picture shows the opened panel at rest and
    // not on its way in.
    void Open(const char* button, const std::string& picture) {
        player->Tap(button);
        player->Settle();
        player->Photograph("table-" + picture);
    }

    // Between the user's face and the edge of the screen.
    void TapTheFelt() { player->Tap(engine::Vec2{2, player->PixelOf(player->Get("KW_PLAYER_FACE_1")).y}); }

    // The chat button is tapped only when the line's field is out of sight. Lines can therefore
    // follow one another whether or not the panel stays open after a send.
    void Say(const std::string& line) {
        if (!player->Sees("KW_EDIT_CHAT")) player->Tap("KW_BTN_CHAT");
        player->Fill("KW_EDIT_CHAT", line);
        player->Tap("KW_CHAT_PANEL_BTN_SEND");
    }
};

TEST_F(TableSide, PhrasesAndEmotionsShowInABubble) {
    StartPlaying();
    Open("KW_BTN_CHAT", "chat");
    // The panel is fetched after Open, and the expected words come from its own item 1, so the
    // test does not depend on how the phrase is worded.
    const auto& phrases = player->Get<uiChatPanel>("KW_CHAT_COMMON_PANEL");
    player->TapItem("KW_CHAT_COMMON_PANEL", 1);
    EXPECT_EQ(player->Reads(kBubble), phrases.GetTextChat(1)->GetText());
    player->Photograph("table-bubble");

    Open("KW_BTN_EMOTION", "emotions");
    player->TapItem("KW_CHAT_EMOTION_PANEL", 3);
    EXPECT_TRUE(player->Sees("KW_EMOTION_CHAT_BUBBLE_1"));
    // An emotion takes the place of the phrase, so the two bubbles must not be seen together.
    EXPECT_FALSE(player->Sees(kBubble));
    player->Photograph("table-emotion");
    player->WaitFor("the bubble to fade", [&] { return !player->Sees("KW_CHAT_BUBBLE_BACK_1"); }, 7);
}

TEST_F(TableSide, SixthLineInTenSecondsIsRefused) {
    SitDown();
    // The lines count from one to six, and no time is stepped here between them, so they all fall
    // within the ten seconds.
    for (const char* line : {"一", "二", "三", "四", "五", "六"}) Say(line);
    // The fifth line is the last one accepted. A sixth that got through would have replaced it in
    // the bubble.
    EXPECT_EQ(player->Reads(kBubble), "五");
    player->WaitFor("the warning", [&] { return player->ReadsAnywhere("您说的太快了"); }, 3);

    // Ten seconds' worth of frames go by, after which the earlier lines no longer count against
    // the next one.
    player->Step(10 * kFramesASecond);
    Say("七");
    EXPECT_EQ(player->Reads(kBubble), "七");
    // The history button belongs to the chat panel, so the chat button is tapped before Open
    // reaches for it.
    player->Tap("KW_BTN_CHAT");
    Open("KW_CHAT_PANEL_BTN_HISTORY", "history");
}

TEST_F(TableSide, PanelsOpenAndCloseOnATouchOutside) {
    StartPlaying();
    // Each row holds the button to tap, the panel that must appear and the name of the picture.
    const std::array<const char*, 3> panels[] = {{"KW_BTN_SET_INGAME", "KW_GUI_SET_INGAME", "settings"},
                                                 {"BtnRobot", "RobotPanel", "robot-level"},
                                                 {"KW_BTN_EXIT_MENU", "KW_BUFFER_EXIT_BTNS", "menu"},
                                                 {"KW_PLAYER_FACE_2", "KW_PLAYER_INFO", "player"}};
    for (const auto& [button, panel, picture] : panels) {
        Open(button, picture);
        EXPECT_TRUE(player->Sees(panel)) << panel;
        TapTheFelt();
        // A panel may take a while to go. Waiting for its end also lets the next row start from a
        // table without it.
        player->WaitFor(std::string("the end of ") + panel, [&] { return !player->Sees(panel); }, 5);
    }
}

TEST_F(TableSide, EmotionAndChatButtonsSwitchBetweenTheirPanels) {
    StartPlaying();
    // The emotion panel is left open on purpose: a single tap on the other button has to swap the
    // panels.
    Open("KW_BTN_EMOTION", "emotions");
    player->Tap("KW_BTN_CHAT");
    player->Settle();
    EXPECT_TRUE(player->Sees("KW_GUI_CHAT_BACK"));
    EXPECT_FALSE(player->Sees("KW_GUI_EMOTION_BACK"));
    // The tap that switches must not also pick an emotion, which would show as a bubble. The same
    // holds for phrases on the way back.
    EXPECT_FALSE(player->Sees("KW_EMOTION_CHAT_BUBBLE_1"));

    player->Tap("KW_BTN_EMOTION");
    player->Settle();
    EXPECT_TRUE(player->Sees("KW_GUI_EMOTION_BACK"));
    EXPECT_FALSE(player->Sees("KW_GUI_CHAT_BACK"));
    EXPECT_FALSE(player->Sees(kBubble));
}

TEST_F(TableSide, SettingsOverTheResultShowOneCloseThatClosesOnlyThem) {
    StartPlaying();
    PlayToTheResult(*player);
    Open("KW_BTN_SET_INGAME", "settings-over-result");
    // The player must find no pixel at which to touch the result's cross while the settings lie
    // over it. If PixelOf returned one, two crosses would be on offer at once.
    EXPECT_THROW(player->PixelOf(player->Get("EndBtnClose")), PlayerStuck) << "the result's cross shows too";

    // The settings' cross is a picture: a touch on it closes them because it lies outside them.
    RECT cross;
    player->Get("KW_SET_INGAME_CLOSE").GetWorldRectInScale(cross);
    player->Tap(engine::Vec2{(cross.left + cross.right) / 2.0F, (cross.top + cross.bottom) / 2.0F});
    player->Settle();
    EXPECT_FALSE(player->Sees("KW_GUI_SET_INGAME"));
    EXPECT_TRUE(player->Sees(kResultPanel));
    // The result's cross can be touched again, and it is this second tap that closes the result.
    player->Tap("EndBtnClose");
    EXPECT_FALSE(player->Sees(kResultPanel));
}

// Their crosses are pictures outside what counts as the panel, so a touch on one closes it and goes on beneath.
TEST_F(TableSide, EachPanelOverTheResultShowsOneCloseThatClosesOnlyIt) {
    StartPlaying();
    PlayToTheResult(*player);
    // Each row holds the button, the panel, the panel's cross and the name of the picture.
    const std::array<const char*, 4> panels[] = {
        {"BtnRobot", "RobotPanel", "RobotClose", "robot-level"},
        {"KW_BTN_EMOTION", "KW_GUI_EMOTION_BACK", "KW_EMOTION_CLOSE", "emotions"},
        {"KW_BTN_CHAT", "KW_GUI_CHAT_BACK", "KW_CHAT_CLOSE", "chat"},
        {"KW_BTN_SET_INGAME", "KW_GUI_SET_INGAME", "KW_SET_INGAME_CLOSE", "settings"}};
    for (const auto& [button, panel, close, picture] : panels) {
        SCOPED_TRACE(panel);
        Open(button, picture + std::string("-over-result"));
        // Without the panel, the tap on its cross below would land on something else, so the test
        // stops here.
        ASSERT_TRUE(player->Sees(panel));
        EXPECT_TRUE(player->Sees(close));
        EXPECT_THROW(player->PixelOf(player->Get("EndBtnClose")), PlayerStuck) << "the result's cross shows too";

        RECT cross;
        player->Get(close).GetWorldRectInScale(cross);
        player->Tap(engine::Vec2{(cross.left + cross.right) / 2.0F, (cross.top + cross.bottom) / 2.0F});
        player->Settle();
        EXPECT_FALSE(player->Sees(panel));
        // The touch goes on to what lies beneath the cross, so the result has to be shown to have
        // survived it.
        EXPECT_TRUE(player->Sees(kResultPanel));
    }
}

// How many pixels of the result show above a line: those that change when it is taken away.
int ResultPixelsAbove(Player& player, LONG line) {
    GUI& result = player.Get(kResultPanel);
    // No frame is stepped between the two captures, so a moving picture does not add to the count;
    // only the result's drawing differs.
    const engine::Image shown = player.Capture();
    result.SetRender(FALSE);
    const engine::Image bare = player.Capture();
    // The result is drawn again before the count, so the caller gets the screen back as it was.
    result.SetRender(TRUE);
    int pixels = 0;
    // The line is cut to the picture's height: with a line of 800 and 720 rows, 720 rows are
    // compared. A line of zero or less compares none and gives 0.
    for (int y = 0; y < std::min(int(line), shown.height); ++y) {
        for (int x = 0; x < shown.width; ++x) pixels += shown.At(x, y) != bare.At(x, y);
    }
    return pixels;
}

// The result's crest stood above the panels that open in its frame: the winners' faces, a cut 春天 and blossoms
// showed beside their headings.
TEST_F(TableSide, APanelOverTheResultShowsNothingOfItAboveAndGivesItBackWhenItCloses) {
    StartPlaying();
    PlayToTheResult(*player);
    // What counts as each panel, which a touch keeps open.
    const std::array<const char*, 3> panels[] = {{"KW_BTN_SET_INGAME", "KW_GUI_SET_INGAME", "settings"},
                                                 {"BtnRobot", "RobotBack", "robot-level"},
                                                 {"KW_BTN_EMOTION", "KW_GUI_EMOTION_BACK", "emotions"},
                                                 {"KW_BTN_CHAT", "KW_GUI_CHAT_BACK", "chat"}};
    for (const auto& [button, panel, picture] : panels) {
        SCOPED_TRACE(panel);
        Open(button, picture + std::string("-over-result"));
        // The panel's place is kept beyond its closing, so both counts below look at the same
        // strip of the screen.
        RECT body;
        player->Get(panel).GetWorldRectInScale(body);
        EXPECT_EQ(ResultPixelsAbove(*player, body.top), 0);

        TapTheFelt();
        player->WaitFor(std::string("the end of ") + panel, [&] { return !player->Sees(panel); }, 5);
        player->Settle();
        // This also gives the zero above its meaning: the result does reach into the strip when no
        // panel is open.
        EXPECT_GT(ResultPixelsAbove(*player, body.top), 0) << "the crest is not back";
    }
}

TEST_F(TableSide, APlayersCardOpensAboveTheResult) {
    StartPlaying();
    PlayToTheResult(*player);
    Open("KW_PLAYER_FACE_2", "player-over-result");
    const GUI& card = player->Get("KW_PLAYER_INFO");
    ASSERT_TRUE(player->Sees("KW_PLAYER_INFO"));
    RECT box;
    card.GetWorldRectInScale(box);
    // One point lies 30 below the middle of the top edge, the other 40 inside the middle of the
    // left edge. A card from 200 to 600 across and 100 to 500 down gives 400,130 and 240,300.
    for (const engine::Vec2 pixel : {engine::Vec2{(box.left + box.right) / 2.0F, box.top + 30.0F},
                                     engine::Vec2{box.left + 40.0F, (box.top + box.bottom) / 2.0F}}) {
        // A touch may reach something inside the card, so the search climbs from parent to parent.
        // It ends at the card, or at null when the touch went to another control.
        const GUI* reached = player->ControlAt(pixel);
        while (reached && reached != &card) reached = reached->GetParent();
        EXPECT_EQ(reached, &card) << "behind the result at " << pixel.x << "," << pixel.y;
    }

    TapTheFelt();
    player->WaitFor("the card to close", [&] { return !player->Sees("KW_PLAYER_INFO"); }, 2);
    EXPECT_TRUE(player->Sees(kResultPanel));
}

}  // namespace
