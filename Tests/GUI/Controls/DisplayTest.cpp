/*
 * Runs the display controls in a stepped scene and judges them by pixels, child positions, frame
 * numbers and the commands their owner heard. Coloured blocks stand for the frames of a picture,
 * so the box around a colour tells where a piece was drawn. Where time matters, the tests step the
 * scene on and look again, either after a set number of steps or as soon as a condition holds.
 */
#include "GUI/Controls/ControlStage.h"
#include "Library/GUI/Controls/Displays/CParticleSprite.h"
#include "Library/GUI/Controls/Displays/uiMessageBox.h"
#include "Library/GUI/Controls/Displays/uiMovingText.h"
#include "Library/GUI/Controls/Displays/uiNumber.h"
#include "Library/GUI/Controls/Displays/uiStyleCtrl.h"

namespace controls {
namespace {

using support::kFramesASecond;

class MessageBox : public ControlStage {
protected:
    // The member initialisers below run before this body and in the order of their declaration.
    // The box must therefore stay first, since the button and the text are added to it.
    MessageBox() {
        box->SetLPClose(close);
        box->SetLPOutText(text);
        // Three seconds until the timeout; the 7 comes back as the first parameter of the timeout
        // command.
        box->SetOutTime(3, 7);
    }

    uiMessageBox* box = Add<uiMessageBox>(SIZE{200, 100});
    uiButton* close = Add<uiButton>(Art("close", {{{20, 20}}}), {180, 0}, box);
    uiBMText* text = Add<uiBMText>(SIZE{}, {0, 50}, box);
};

TEST_F(MessageBox, CountsDownToZeroThenTimesOutOnce) {
    std::vector<std::string> shown;
    ASSERT_TRUE(app.StepUntil([&] {
        // Keeps a text when it differs from the last one kept, so that a text shown for many
        // frames counts once. Empty text is skipped.
        if (*text->GetText() && (shown.empty() || shown.back() != text->GetText())) shown.emplace_back(text->GetText());
        return !box->IsRender();
    }));
    EXPECT_EQ(shown, (std::vector<std::string>{"3秒后关闭", "2秒后关闭", "1秒后关闭", "0秒后关闭"}));
    // Two further seconds would reveal a second timeout command.
    app.Step(2 * kFramesASecond);
    EXPECT_EQ(TakeCommands(), (Commands{{UICMD_MSGBOX_TIMEOUT, 7}}));
}

TEST_F(MessageBox, ClosedByAButtonReturnsToTheCentreAndNeverTimesOut) {
    box->SetReverseCenter(TRUE);
    Tap(close);
    EXPECT_FALSE(box->IsRender());
    // This centres a box of 200 by 100 in an area of 960 by 640: (960 - 200) / 2 = 380 and (640 -
    // 100) / 2 = 270.
    EXPECT_EQ(box->GetStartPos(), (POINT{380, 270}));
    // Five seconds are longer than the three of the countdown, so a timer that was still running
    // would be heard.
    app.Step(5 * kFramesASecond);
    EXPECT_EQ(TakeCommands(), Commands{});
}

using MovingText = ControlStage;

TEST_F(MovingText, TheLastLineWaitsForRoomAndStartsWithoutMoreText) {
    struct Case {
        SIZE travel;
        BYTE spacingType;
    };
    // With spacing type 1 the gap of 30 is added to the first line's own extent along the travel.
    // With type 0 it is measured from start to start.
    for (const auto& [travel, spacingType] : {Case{{0, -200}, 1}, Case{{200, 0}, 1}, Case{{-200, 0}, 0}}) {
        auto* notices = Add<uiMovingText>(SIZE{400, 400});
        notices->SetDelay(50);
        notices->SetMoveSize(travel.cx, travel.cy);
        notices->SetMoveFrame(200);
        notices->SetDisType(spacingType);
        notices->SetDistanceX(30);
        notices->SetDistanceY(30);
        notices->PushOneText("第一行");
        notices->PushOneText("第二行");
        app.Step(10);
        ASSERT_EQ(notices->GetChildTotal(), 2U);
        const GUI* first = notices->GetChildByIndex(0);
        const GUI* second = notices->GetChildByIndex(1);
        EXPECT_FALSE(second->IsRender());

        ASSERT_TRUE(app.StepUntil([&] { return second->IsRender(); }));
        // The lines differ along the axis of travel, so adding both differences gives the distance
        // for either axis, and abs covers either direction.
        const LONG apart =
            std::abs(first->GetStartPosX() - second->GetStartPosX() + first->GetStartPosY() - second->GetStartPosY());
        const LONG needed = 30 + spacingType * (travel.cx != 0 ? first->GetGuiW() : first->GetGuiH());
        EXPECT_GE(apart, needed);
        // 200 pixels in 200 frames is one pixel a frame, so the second line must start within a
        // few frames of having room.
        EXPECT_LE(apart, needed + 5);
        // Slightly more than the 200 frames of a move: the second line finishes too, although no
        // third one was pushed.
        app.Step(205);
        EXPECT_EQ(notices->GetChildTotal(), 0U);
    }
}

TEST_F(MovingText, AFadeLongerThanTheMoveStartsAtOnce) {
    auto* notices = Add<uiMovingText>(SIZE{400, 400});
    notices->SetMoveFrame(60);
    notices->PushOneText("公告");
    app.Step(50);
    // After 50 of the 60 frames the text is at about half its alpha, so the fade is well under way
    // before the move ends.
    EXPECT_NEAR(notices->GetChildByIndex(0)->GetAlpha(), 128, 10);
}

using Number = ControlStage;

TEST_F(Number, ShowsDigitsAndSignsOfItsGroupAndRefusesWhatDoesNotFit) {
    auto* number = Add<uiNumber>(SIZE{1, 14});
    EXPECT_FALSE(number->CreateEx("Art.none"));
    ASSERT_TRUE(number->CreateEx(Art("digits", std::vector<Block>(24, {{10, 14}}))));
    // Group 1 is the second dozen of the 24 frames: digit d is frame 12 + d, plus is 22 and minus
    // is 23. So -25 gives 23, 14, 17.
    number->SetGroupType(1);
    struct Case {
        int value;
        BOOL withSign, accepted;
        std::vector<LONG> frames;
    };
    // There are nine places, and a sign takes one of them: 100000000 fits without a sign but not
    // with it. Zero gets no sign. A negative number is refused when signs are off. After a refusal
    // the frames of -25 must still be there.
    const Case cases[] = {
        {999999999, FALSE, TRUE, std::vector<LONG>(9, 21)},
        {0, TRUE, TRUE, {12}},
        {70, TRUE, TRUE, {22, 19, 12}},
        {-25, TRUE, TRUE, {23, 14, 17}},
        {-1, FALSE, FALSE, {23, 14, 17}},
        {1000000000, FALSE, FALSE, {23, 14, 17}},
        {100000000, TRUE, FALSE, {23, 14, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(number->SetNumber(c.value, c.withSign), c.accepted);
        std::vector<LONG> frames;
        // Places that are not in use remain as hidden children, so they are skipped; a null child
        // ends the loop.
        for (UINT index = 0; const GUI* place = number->GetChildByIndex(index); ++index)
            if (place->IsRender()) frames.push_back(place->GetAniFrameFocus());
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(InkBox(), (RECT{0, 0, number->GetGuiW(), 14}));
    }
}

class StyleFrame : public ControlStage {
protected:
    // Adding one keeps the first piece from being black, which InkBox takes for nothing drawn. The
    // greys stay distinct within 24 bits for up to 15 pieces.
    static DWORD ColorOf(std::size_t piece) { return 0x101010 * static_cast<DWORD>(piece + 1); }

    const char* Style(const std::vector<SIZE>& pieces) {
        std::vector<Block> blocks;
        for (const SIZE& size : pieces) blocks.push_back({size, ColorOf(blocks.size())});
        // The running number gives each style a key of its own within a test.
        return Art("style" + std::to_string(m_styles++), blocks);
    }

private:
    int m_styles = 0;
};

// The pieces of a grid, row by row. A hollow one has no centre.
template <class Cell>
std::vector<Cell> Grid(std::size_t columns, std::size_t rows, bool hollow, auto cellAt) {
    // Sizes and expected boxes both come from here, so a piece has the same index in both, even
    // after the centre of a hollow grid has been left out.
    std::vector<Cell> cells;
    for (std::size_t row = 0; row < rows; ++row)
        for (std::size_t column = 0; column < columns; ++column)
            if (!hollow || row != 1 || column != 1) cells.push_back(cellAt(column, row));
    return cells;
}

TEST_F(StyleFrame, PiecesCoverTheFrameWithoutSeams) {
    struct Case {
        std::vector<LONG> widths, heights;
        bool hollow;
        // Where the pieces meet in a frame that was asked to be 101 by 50.
        std::vector<LONG> xs, ys;
    };
    // A frame grows by one pixel where the asked length and the sum of the piece lengths are not
    // both odd or both even. Widths 10, 2, 10 sum to 22, so 101 becomes 102; 7, 3, 9 sum to 19, so
    // 101 stays. Outer pieces of three keep their size and the middle takes the rest, here 102 -
    // 20 = 82. Of two pieces the second stretches.
    const Case cases[] = {
        {{10, 2, 10}, {10, 2, 10}, false, {0, 10, 92, 102}, {0, 10, 40, 50}},
        {{7, 3, 9}, {5, 1, 11}, false, {0, 7, 92, 101}, {0, 5, 40, 51}},
        {{7, 2, 8}, {6, 3, 9}, true, {0, 7, 93, 101}, {0, 6, 41, 50}},
        {{10, 4}, {8, 4}, false, {0, 10, 102}, {0, 8, 50}},
        {{9}, {6, 2, 8}, false, {0, 101}, {0, 6, 42, 50}},
        {{6, 2, 9}, {7}, false, {0, 6, 92, 101}, {0, 51}},
        {{8}, {5, 3}, false, {0, 102}, {0, 5, 50}},
        {{5, 2}, {8}, false, {0, 5, 101}, {0, 50}},
        {{4}, {4}, false, {0, 102}, {0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const std::size_t columns = c.widths.size();
        const std::size_t rows = c.heights.size();
        auto* frame = Add<uiStyleCtrl>(Style(
            Grid<SIZE>(columns, rows, c.hollow, [&](auto x, auto y) { return SIZE{c.widths[x], c.heights[y]}; })));
        // The art is a flat list of frames, and three of them could be a row or a column, so the
        // direction has to be told.
        frame->SetVertical(columns == 1);
        frame->SetSize(101, 50);
        const auto boxes = Grid<RECT>(columns, rows, c.hollow,
                                      [&](auto x, auto y) { return RECT{c.xs[x], c.ys[y], c.xs[x + 1], c.ys[y + 1]}; });
        for (std::size_t piece = 0; piece < boxes.size(); ++piece)
            EXPECT_EQ(BoxOf(ColorOf(piece)), boxes[piece]) << piece;
        // The next case reuses the same greys at the same place, so this frame must be gone before
        // its boxes are measured.
        frame->RemoveSelf(TRUE);
    }
}

TEST_F(StyleFrame, AnotherStyleKeepsTheSizeAndStaysBeneathTheContent) {
    auto* frame = Add<uiStyleCtrl>(Style({{4, 4}, {4, 4}}));
    frame->SetSize(100, 60);
    Add(Art("content", {{{20, 20}, kRed}}), {10, 10}, frame);
    // Five pieces form no known grid. The refusal is followed by a style of one piece, which must
    // fill the size set earlier.
    EXPECT_FALSE(frame->AttachAnimate(Style(std::vector<SIZE>(5, {4, 4}))));
    EXPECT_TRUE(frame->AttachAnimate(Style({{4, 4}})));
    EXPECT_EQ(BoxOf(ColorOf(0)), (RECT{0, 0, 100, 60}));
    EXPECT_EQ(BoxOf(kRed), (RECT{10, 10, 30, 30}));
    // Alpha 0 hides the frame's own pieces but not the content added to it.
    frame->SetAlpha(0);
    EXPECT_EQ(InkBox(), (RECT{10, 10, 30, 30}));
}

using Particles = ControlStage;

TEST_F(Particles, ComeFromAStyleOrAFileAndStopWhenTold) {
    Art("spark", {{{8, 8}}});
    app.assets.Write("still.particles", "count 5\nrate 600\nlife 1\nstart-size 10\n");
    auto* sparks = new uiParticle;
    EXPECT_FALSE(sparks->IsFull());
    sparks->FromStyle("", "Art.spark", uiParticle::StyleParticle::Explosion, 50);
    EXPECT_EQ(sparks->GetParticleSprite()->Emitter()->Settings().count, 50);
    // Without its picture the emitter must not run, although the particle file exists.
    sparks->FromFile("", "Art.none", "still.particles");
    EXPECT_FALSE(sparks->GetParticleSprite()->Emitter()->IsEmitting());

    sparks->FromFile("", "Art.spark", "still.particles");
    Attach(sparks, {100, 200});
    app.Step(5);
    EXPECT_TRUE(sparks->IsFull());
    // The particles do not move, so the start size of 10 makes a box reaching 5 to either side of
    // (100, 200).
    EXPECT_EQ(InkBox(), (RECT{95, 195, 105, 205}));
    sparks->StopSystem();
    // Longer than the one second a particle lives, so those already out have vanished as well.
    app.Step(2 * kFramesASecond);
    EXPECT_EQ(InkBox(), RECT{});
    sparks->ResetSystem();
    app.Step(5);
    EXPECT_TRUE(sparks->IsFull());
}

}  // namespace
}  // namespace controls
