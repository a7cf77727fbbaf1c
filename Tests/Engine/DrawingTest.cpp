/*
 * Draws sprites, lines and textures, then checks single pixels of the captured picture and the
 * rectangle that its ink covers. Most sprite tests centre a picture of four coloured quarters at
 * (100, 50), so the order of the colours seen tells how it was turned or mirrored. Scene heights
 * count upwards from the bottom, while picture rows count downwards from the top.
 */
#include "Engine/EngineTest.h"
#include "Engine/Graphics/Canvas.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Clipped : Sprite {
    explicit Clipped(Rect box) : box(box) {}
    void Draw() override {
        canvas::SetClipBox(box);
        Sprite::Draw();
    }
    Rect box;
};

class Drawing : public EngineTest {
protected:
    // Red and green above, blue and white below.
    static Image Quarters(int side) {
        Image image(side, side);
        const Color colors[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
        for (int y = 0; y < side; ++y) {
            // The integer division gives 0 for the first half of a side and 1 for the second.
            for (int x = 0; x < side; ++x) image.At(x, y) = colors[2 * y / side][2 * x / side];
        }
        return image;
    }

    static Sprite* Centred(Sprite* sprite, const Image& image) {
        sprite->ShowTexture(Texture::FromImage(image));
        sprite->SetPosition({100, 50});
        return sprite;
    }

    std::array<Color, 4> QuartersSeen() {
        const Image picture = Picture();
        // Ten pixels from the centre each way, in reading order: the upper two, then the lower
        // two.
        return {picture.At(90, 40), picture.At(110, 40), picture.At(90, 60), picture.At(110, 60)};
    }
};

TEST_F(Drawing, ASpriteTurnsClockwiseAndMirrors) {
    Sprite* sprite = Centred(Add<Sprite>(), Quarters(40));
    EXPECT_THAT(QuartersSeen(), ElementsAre(kRed, kGreen, kBlue, kWhite));
    EXPECT_EQ(InkOf(Picture()), (Rect{80, 30, 40, 40}));
    sprite->SetRotation(90);
    EXPECT_THAT(QuartersSeen(), ElementsAre(kBlue, kRed, kWhite, kGreen));
    sprite->SetFlippedX(true);
    // Mirroring comes before turning: green, red over white, blue, turned clockwise, gives white,
    // green over blue, red. The other order would give red, blue over green, white.
    EXPECT_THAT(QuartersSeen(), ElementsAre(kWhite, kGreen, kBlue, kRed));
    sprite->SetRotation(0);
    EXPECT_THAT(QuartersSeen(), ElementsAre(kGreen, kRed, kWhite, kBlue));
    sprite->SetRotation(180);
    EXPECT_THAT(QuartersSeen(), ElementsAre(kBlue, kWhite, kRed, kGreen));
    sprite->SetRotation(270);
    sprite->SetScale({1, 2});
    EXPECT_THAT(QuartersSeen(), ElementsAre(kRed, kBlue, kGreen, kWhite));
    // The scale follows the sprite's own axes, so the doubled height of 80 lies across the picture
    // after the turn.
    EXPECT_EQ(InkOf(Picture()), (Rect{60, 30, 80, 40}));
    sprite->SetRotation(10);
    EXPECT_THAT(QuartersSeen(), ElementsAre(kGreen, kRed, kWhite, kBlue));
    sprite->SetShown(false);
    EXPECT_EQ(InkOf(Picture()), Rect{});
}

TEST_F(Drawing, ASpriteThatWouldTakeGigabytesToStretchIsLeftOut) {
    Sprite* sprite = Centred(Add<Sprite>(), Quarters(40));
    // 800 pixels a side is more than the picture holds, yet it is still drawn. At 400 times it
    // would be 16000 a side, or 256 million pixels, and nothing is drawn.
    sprite->SetScale({20, 20});
    EXPECT_NE(InkOf(Picture()), Rect{});
    sprite->SetScale({400, 400});
    EXPECT_EQ(InkOf(Picture()), Rect{});
}

TEST_F(Drawing, ARotatedSpriteIsTintedFadedAndClipped) {
    // In scene heights this box runs from 50 to 100, which is the upper half of the picture: row
    // 49 is drawn and row 50 is not.
    Clipped* sprite = Add<Clipped>(Rect{0, 50, 200, 50});
    Centred(sprite, Image(40, 40, kWhite))->SetRotation(45);
    sprite->SetTint({255, 128, 0});
    sprite->setOpacity(128);
    const Image picture = Picture();
    // Turned by 45 degrees, the square reaches about 28 pixels above its centre, so this point 25
    // above is inside. Half opacity over black halves the tint's 255 and 128.
    const Color tip = picture.At(100, 25);
    EXPECT_NEAR(tip.r, 128, 2);
    EXPECT_NEAR(tip.g, 64, 2);
    EXPECT_EQ(tip.b, 0);
    EXPECT_EQ(picture.At(100, 49), tip);
    EXPECT_EQ(picture.At(100, 50), kBlack);
    // Inside the square if it were upright, but outside the turned one.
    EXPECT_EQ(picture.At(82, 32), kBlack);

    // An empty box must hide everything and not count as no clipping.
    sprite->box.width = 0;
    EXPECT_EQ(InkOf(Picture()), Rect{});
}

TEST_F(Drawing, ATiledSpriteRepeatsUpToItsEdge) {
    Sprite* sprite = Centred(Add<Sprite>(), Quarters(8));
    // The region is larger than the 8 by 8 texture, so it repeats: 22 columns are two whole tiles
    // and 6 columns of a third.
    sprite->ShowTexture(sprite->CurrentTexture(), {0, 0, 22, 10});
    sprite->SetTiled(true);
    const Image picture = Picture();
    ASSERT_EQ(InkOf(picture), (Rect{89, 45, 22, 10}));
    const Image tile = Quarters(8);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 22; ++x) ASSERT_EQ(picture.At(89 + x, 45 + y), tile.At(x % 8, y % 8)) << x << "," << y;
    }
}

// Controls are placed by integer halves, which leaves the corners of odd sizes on half pixels.
TEST_F(Drawing, PiecesOfOddSizesMeetWithoutASeam) {
    Node* frame = Add();
    frame->SetAnchor({0.5f, 0.5f});
    frame->SetContentSize({45, 5});
    frame->SetPosition({10 + 22, kHeight - 10 - 2});
    Sprite* corner = Centred(Make<Sprite>(), Image(10, 5, kRed));
    corner->SetPosition({5, 3});
    Sprite* edge = Centred(Make<Sprite>(), Image(3, 5, kGreen));
    // Stretches 3 pixels to 35, which with the corner's 10 fill the frame's 45.
    edge->SetScale({35.f / 3, 1});
    edge->SetPosition({10 + 16 + 1, 3});
    frame->AttachNode(corner);
    frame->AttachNode(edge);

    const Image picture = Picture();
    EXPECT_EQ(InkOf(picture), (Rect{10, 10, 45, 5}));
    // Columns 19 and 20 lie on either side of the joint, where a gap would show black and an
    // overlap the wrong colour.
    EXPECT_EQ(picture.At(19, 10), kRed);
    EXPECT_EQ(picture.At(20, 10), kGreen);
}

TEST_F(Drawing, ALineHasItsPensWidthAndFollowsTheTransform) {
    canvas::Clear();
    canvas::PushTransform(Transform::Placing({}, {50, 20}, {1, 1}));
    canvas::CurrentPen() = {kBlue, 3};
    canvas::DrawLine({0, 0}, {0, 20});
    canvas::PopTransform();
    // A pen of 3 centred on column 50 covers 49 to 51, and heights 20 to 40 are rows 60 to 79.
    EXPECT_EQ(InkOf(display->Capture()), (Rect{49, 60, 3, 20}));
    canvas::DrawLine({100, 0}, {200, 100});
    EXPECT_EQ(display->Capture().At(150, 49), kBlue);
    // The line would pass here if its heights were not turned over for the picture.
    EXPECT_EQ(display->Capture().At(110, 10), kBlack);
}

TEST_F(Drawing, TheCacheSharesPicturesAndPurgesOnlyUnusedOnes) {
    Image image = Quarters(40);
    // One clear pixel in the upper right corner, which lands at (119, 30) and must still be clear
    // after saving and loading.
    image.At(39, 0).a = 0;
    ASSERT_TRUE(image.SavePng(folder / "shown.png"));
    ASSERT_TRUE(image.SavePng(folder / "idle.png"));
    WriteAsset("damaged.png", "no picture");
    EXPECT_EQ(textures::Load("damaged.png"), nullptr);
    // A picture of another format is no picture of ours, whatever its name.
    WriteAsset("drawing.png",
               "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' "
               "height='8' fill='red'/></svg>");
    EXPECT_EQ(textures::Load("drawing.png"), nullptr);
    EXPECT_EQ(textures::Load("missing.png"), nullptr);

    Sprite* sprite = Centred(Add<Sprite>(), {});
    sprite->ShowTexture(textures::Load("shown.png"));
    ASSERT_NE(textures::Load("idle.png"), nullptr);
    // The sprite still holds the shown picture, but nothing holds the idle one, so one entry
    // stays.
    director.PurgeCaches();
    EXPECT_EQ(textures::CachedCount(), 1u);
    EXPECT_EQ(textures::Load("shown.png"), sprite->CurrentTexture());
    EXPECT_THAT(QuartersSeen(), ElementsAre(kRed, kGreen, kBlue, kWhite));
    EXPECT_EQ(Picture().At(119, 30), kBlack);
}

TEST_F(Drawing, ATextureThatOutlivesItsDisplayDrawsNothing) {
    const Ref<Texture> survivor = Texture::FromImage(Quarters(8));
    // Destroys the old display, for which the texture was made, before the new one is built.
    display.emplace(DisplayOptions{});
    canvas::DrawTexture(*survivor.Get(), survivor->WholeRegion(), survivor->WholeRegion());
    EXPECT_EQ(InkOf(display->Capture()), Rect{});
}

}  // namespace
}  // namespace engine
