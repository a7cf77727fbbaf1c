// The store's signs at the row's edges, pixel by pixel: a sign takes every pixel of itself, and a tap is told from a
// touch on a sign by where the finger went down.
#include "Library/GUI/Controls/Scrolling/uiBrowse.h"
#include "OnlineJourney.h"

namespace {

constexpr const char* kLeftSign = "KW_BTN_STORE_LEFT";
constexpr const char* kRightSign = "KW_BTN_STORE_RIGHT";
// Well within the slack that a tap is allowed.
constexpr float kWobble = 3;

RECT WorldRect(const GUI& control) {
    RECT rect;
    return control.GetWorldRectInScale(rect);
}

// The outermost pixels that a touch on the control would hit, along its middle row and column. On a picture of another
// size they may lie a pixel inside its world rectangle, which is rounded to whole pixels.
RECT HitEdges(const GUI& control) {
    constexpr LONG kRounding = 2;
    const RECT rect = WorldRect(control);
    const LONG column = (rect.left + rect.right) / 2, row = (rect.top + rect.bottom) / 2;
    RECT edges{rect.left - kRounding, rect.top - kRounding, rect.right + kRounding, rect.bottom + kRounding};
    while (edges.left < column && !control.TestPointIn(edges.left, row)) ++edges.left;
    while (edges.right > column && !control.TestPointIn(edges.right, row)) --edges.right;
    while (edges.top < row && !control.TestPointIn(column, edges.top)) ++edges.top;
    while (edges.bottom > row && !control.TestPointIn(column, edges.bottom)) --edges.bottom;
    return edges;
}

class Store : public OnlineJourney {
protected:
    void SetUp() override {
        Start({.approvePayments = true});
        LogInAsGuest();
        player->Tap("KW_BTN_STORE");
        player->WaitForScene(SCENE_STORE);
        player->WaitFor("the products", [&] { return player->ReadsAnywhere("￥12.00"); });
        player->Settle();
    }

    // A fling from the right of the window that leaves the row in its middle, with both signs over products.
    void ScrollToTheMiddle() {
        const RECT window = WorldRect(player->Get("KW_CROP_STORE"));
        const float width = static_cast<float>(window.right - window.left);
        const float from = window.right - width / 8;
        player->Drag({from, Middle()}, {from - 0.16F * width, Middle()});
        player->Step(2 * support::kFramesASecond);
        ASSERT_TRUE(player->Sees(kLeftSign) && player->Sees(kRightSign));
    }

    float Middle() const {
        const RECT window = WorldRect(player->Get("KW_CROP_STORE"));
        return (window.top + window.bottom) / 2.0F;
    }

    // A purchase started by mistake is seen through, so that it spoils no later tap.
    void ExpectNothingBought(const std::string& where) {
        player->Settle();
        if (!player->Sees("KW_GUI_PAY_BACK")) return;
        ADD_FAILURE() << "a purchase began at " << where;
        ExpectBought();
    }

    void ExpectBought() {
        if (!player->Sees("KW_GUI_PAY_BACK")) {
            ADD_FAILURE() << "nothing was bought";
            return;
        }
        AnswerBox("购买成功");
        player->Settle();
    }

    int Orders() { return peer.Ask().Count("order"); }
};

}  // namespace

// A control is hit on its right and bottom edges too, and so is a sign: its outermost columns and rows are its own, and
// the columns beside it belong to the products that it lies over.
TEST_F(Store, EveryPixelOfASignBuysNothingAndThePixelBesideItBuys) {
    ScrollToTheMiddle();
    for (const char* sign : {kLeftSign, kRightSign}) {
        const RECT edges = HitEdges(player->Get(sign));
        const float centre = (edges.left + edges.right) / 2.0F;
        // At 960x640 a product lies under both of the outermost columns as well.
        ASSERT_NE(ProductAt({centre, Middle()}), nullptr) << sign;
        const std::pair<const char*, engine::Vec2> pixels[] = {{"left column", {float(edges.left), Middle()}},
                                                               {"right column", {float(edges.right), Middle()}},
                                                               {"top row", {centre, float(edges.top)}},
                                                               {"bottom row", {centre, float(edges.bottom)}},
                                                               {"centre", {centre, Middle()}}};
        for (const auto& [name, pixel] : pixels) {
            player->Tap(pixel);
            ExpectNothingBought(std::string(sign) + ", " + name);
        }
    }
    EXPECT_EQ(Orders(), 0);

    // The columns just off the signs, on the products that they lie over.
    const float besideLeft = float(HitEdges(player->Get(kLeftSign)).right + 1);
    const float besideRight = float(HitEdges(player->Get(kRightSign)).left - 1);
    for (const float x : {besideLeft, besideRight}) {
        const engine::Vec2 pixel{x, Middle()};
        ASSERT_NE(ProductAt(pixel), nullptr);
        player->Tap(pixel);
        ExpectBought();
    }
    EXPECT_EQ(Orders(), 2);
}

// A tap wobbles. One that begins on the first product is a tap on it, though the row slides far enough to bring out the
// left sign under the finger; one that begins on a sign buys nothing, though it slides off onto a product.
TEST_F(Store, ATapIsJudgedWhereItBegan) {
    // The second column: on a picture of another size the first may round away from the sliding product.
    const LONG nearLeftEdge = WorldRect(*player->Get<uiBrowse>("KW_STORE_PANEL").GetButton(0)).left + 2;
    const engine::Vec2 onProduct{float(nearLeftEdge), Middle()};
    ASSERT_FALSE(player->Sees(kLeftSign));
    player->Press(onProduct);
    player->MoveTo(onProduct - engine::Vec2{kWobble, 0});
    ASSERT_TRUE(player->Sees(kLeftSign));
    ASSERT_TRUE(
        player->Get(kLeftSign).TestPointIn(static_cast<LONG>(onProduct.x - kWobble), static_cast<LONG>(Middle())));
    player->Release(onProduct - engine::Vec2{kWobble, 0});
    ExpectBought();
    EXPECT_EQ(Orders(), 1);

    ScrollToTheMiddle();
    const engine::Vec2 onSign{float(HitEdges(player->Get(kLeftSign)).right), Middle()};
    player->Press(onSign);
    player->MoveTo(onSign + engine::Vec2{kWobble, 0});
    ASSERT_NE(ProductAt(onSign + engine::Vec2{kWobble, 0}), nullptr);
    player->Release(onSign + engine::Vec2{kWobble, 0});
    ExpectNothingBought("off the left sign");
    EXPECT_EQ(Orders(), 1);
}
