// Anchors, references and overlays.
#include "DRQ/LayoutStage.h"

namespace {

using namespace support;

class Placement : public LayoutStage {
protected:
    // The rectangle within the parent, before any scaling. OnScreen gives the one in screen
    // pixels.
    RECT RectOf(const std::string& key) {
        RECT rect;
        return Get(key).GetStartRect(rect);
    }
    RECT OnScreen(const std::string& key) {
        RECT rect;
        return Get(key).GetWorldRectInScale(rect);
    }
};

TEST_F(Placement, AnchorsPlaceAndStretchAControlInItsParent) {
    // The parent is 300 by 200. Centring 101 pixels gives (300 - 101) / 2 = 99, rounded down;
    // RIGHTEX with -5 gives 300 - 100 - 5 = 195; LX lies wholly left of the parent, and BC sits
    // astride its lower edge, 200 - 25 = 175. An unknown Ref leaves the control at 0,0. Without a
    // Size the control stretches to the parent's end, or to the end anchor: 150 + 5 = 155 and 0 +
    // 60 = 60.
    const std::pair<std::string, RECT> cases[] = {
        {"Size='100,50' Offset='3, 4'", {3, 4, 103, 54}},
        {"Size='101,50' HorAlign='CC' VerAlign='居中'", {99, 75, 200, 125}},
        {"Size='100,50' HorAlign='RIGHTEX' VerAlign='8' Offset='-5'", {195, 150, 295, 200}},
        {"Size='100,50' HorAlign='LX' VerAlign='BC'", {-100, 175, 0, 225}},
        {"Size='100,50' HorAlign='centre' Ref='KW_NOBODY'", {0, 0, 100, 50}},
        {"Offset='10,20'", {10, 20, 300, 200}},
        {"Offset='10,20' EndHorAlign='C' EndVerAlign='T' EndOffset='5,60'", {10, 20, 155, 60}},
        {"Offset='10,20' EndHorAlign='8'", {10, 20, 10, 20}},
    };
    for (const auto& [attributes, expected] : cases) {
        Build("<GUI Type='Gui' Size='300,200' Offset='40,30'><GUI Type='Gui' Key='KW_A' " + attributes + "/></GUI>");
        EXPECT_EQ(RectOf("KW_A"), expected) << attributes;
    }
}

TEST_F(Placement, AbsurdNumbersStopAtTheFarthestPixel) {
    Build(
        "<GUI Type='Gui' Key='far' Size='2147483647,5' Offset='2147483647,-2147483648' ID='2147483647'/>"
        "<GUI Type='Gui' Key='huge' Size='10,10' Scale='1e30'/>");
    // Size and offset are each limited to kMostPixels before they are added, so the right edge
    // reaches twice that without overflowing. The ID is no distance and keeps its full value.
    EXPECT_EQ(RectOf("far"), (RECT{kMostPixels, -kMostPixels, 2 * kMostPixels, 5 - kMostPixels}));
    EXPECT_EQ(Get<CBinder>("far").GetCfg()->GetID(), 2147483647);
    EXPECT_EQ(OnScreen("huge").left, -kMostPixels);
}

TEST_F(Placement, ControlFollowsAReferenceThatIsDeclaredAfterIt) {
    Build(R"(<GUI Type='Gui' Key='KW_LABEL' Size='10,10' Ref='KW_FACE' HorAlign='R' Offset='2,0'/>
             <GUI Type='Gui' Key='KW_FACE' Size='50,50' Offset='100,100' UnfixPos='1'/>)");
    // The label starts at the face's right edge: 100 + 50 + 2 = 152.
    EXPECT_EQ(Get("KW_LABEL").GetStartPos(), (POINT{152, 100}));

    Get("KW_FACE").SetStartPos(200, 300);
    // UnfixPos leaves the face where code put it, and the label follows: 200 + 50 + 2 = 252.
    ASSERT_TRUE(host->ArrangeCfgGui(View(), "KW_FACE"));
    EXPECT_EQ(Get("KW_LABEL").GetStartPos(), (POINT{252, 300}));

    // The Ex call also puts the face itself back at its own offset of 100,100, so the label
    // returns to 152.
    ASSERT_TRUE(host->ArrangeCfgGuiEx(View(), "KW_FACE"));
    EXPECT_EQ(Get("KW_LABEL").GetStartPos(), (POINT{152, 100}));
    EXPECT_FALSE(host->ArrangeCfgGui(View(), "KW_NOBODY"));
}

TEST_F(Placement, UnfixPosLeavesAllButPlainControlsAndCropsUnplacedAtCreation) {
    for (const auto& [type, placed] : {std::pair{"Gui", true}, {"Crop", true}, {"Button", false}, {"Panel", false}}) {
        Build(std::string("<GUI Key='KW_A' Size='9,9' Offset='7,8' UnfixPos='1' Type='") + type + "'/>");
        // An unplaced control stays at 0,0 until something else moves it.
        EXPECT_EQ(Get("KW_A").GetStartPos(), (placed ? POINT{7, 8} : POINT{})) << type;
    }
}

TEST_F(Placement, ReferencesThatFormACycleStillEnd) {
    Build(R"(<GUI Type='Gui' Key='KW_A' Size='10,10' Ref='KW_B'/> <GUI Type='Gui' Key='KW_B' Size='10,10' Ref='KW_A'/>
             <GUI Type='Gui' Key='KW_SELF' Size='10,10' Ref='KW_SELF'/>
             <GUI Type='Gui' Key='KW_OUTER' Size='10,10' Ref='KW_INNER'><GUI Type='Gui' Key='KW_INNER'/></GUI>)");
    // What matters is that each call returns: a pair, a control that refers to itself, and a
    // parent that refers to its own child must not recurse without end. The resulting places are
    // left unchecked.
    for (const char* key : {"KW_A", "KW_SELF", "KW_OUTER", "KW_INNER", ""}) {
        EXPECT_TRUE(host->ArrangeCfgGui(View(), key)) << key;
    }
}

TEST_F(Placement, RootCoversASmallHostAtTheReferenceSize) {
    NewHost({800, 480});
    const char* red = Art("Art.red", {{{8, 8}, kRed}});
    ASSERT_TRUE(BuildFile(std::string("<Root><GUI Key='KW_ROOT'><GUI Type='Button' Key='KW_CORNER' Size='80,40' ") +
                          "HorAlign='RR' VerAlign='BB' Res='" + red + "'/></GUI></Root>"));

    // The height is fitted to 640, so the scale is 480 / 640 = 0.75 and the width 800 / 0.75 =
    // 1066, rounded down.
    EXPECT_EQ(Get("").GetSize(), (SIZE{1066, 640}));
    EXPECT_FLOAT_EQ(Get("").GetScaleX(), 0.75F);
    EXPECT_FLOAT_EQ(Get("").GetScaleY(), 0.75F);
    const RECT drawn = BoxOf(kRed);
    // 1066 * 0.75 is 799.5, hence the tolerance of a pixel. The button's 80 pixels are drawn as
    // 60.
    EXPECT_NEAR(drawn.right, 800, 1);
    EXPECT_NEAR(drawn.bottom, 480, 1);
    EXPECT_NEAR(drawn.Width(), 60, 2);

    // Arranging again must not apply the scale a second time.
    ASSERT_TRUE(host->ArrangeCfgGui(View(), ""));
    EXPECT_EQ(BoxOf(kRed), drawn);

    // A place in screen pixels, inside the drawn button, which spans about 740 to 800 and 450 to
    // 480. Taps have to be converted by the root's scale to hit it.
    Tap({770, 465});
    EXPECT_EQ(TakeReports(UICMD_BUTTON_CLICK).size(), 1U);
}

TEST_F(Placement, OverlayChoosesTheRootScale) {
    const std::pair<std::string, SIZE> cases[] = {
        {"RootScale='1'", {800, 480}},
        {"RootScaleX='2' RootScaleY='0.5'", {1600, 240}},
        {"RootScaleX='2'", {400, 240}},
        {"RootScale='0'", {800, 480}},
    };
    NewHost({800, 480});
    for (const auto& [scale, expected] : cases) {
        // The root is named with Keyword here, which is accepted in place of Key.
        ASSERT_TRUE(BuildFile("<Root><GUI Keyword='KW_ROOT' RefSize='400,200'/><UUI Key='KW_ROOT' ID='test' " + scale +
                              "/></Root>"));
        EXPECT_EQ(Get("").GetSize(), expected) << scale;
        // Whatever size the overlay leads to, size times scale must cover the host exactly: 400 by
        // 240 is drawn at 2, and 1600 by 240 at one half and 2.
        EXPECT_EQ(OnScreen(""), (RECT{0, 0, 800, 480})) << scale;
    }
}

TEST_F(Placement, FullScreenControlCoversTheHostAfterEveryOverlay) {
    NewHost({800, 480});
    // The first name in the list matches nothing and is passed over. KW_BACK grows by the larger
    // of 800 / 480 and 480 / 320, so its width fits and its height, about 533, runs over the
    // host's 480.
    ASSERT_TRUE(BuildFile(R"(<Root><GUI Key='KW_ROOT' FullScreenGUI='KW_NOBODY,KW_BACK'>
        <GUI Type='Gui' Key='KW_BACK' Size='480,320' HorAlign='CC' VerAlign='CC'/></GUI></Root>)"));
    const RECT first = OnScreen("KW_BACK");
    EXPECT_NEAR(first.Width(), 800, 2);
    EXPECT_GE(first.Height(), 480);

    // A second overlay starts from the original size; growing from the current one would enlarge
    // the control each time.
    ASSERT_TRUE(host->UpdateCfgGui(View(), kFile, kLayout, kScreenClass));
    EXPECT_EQ(OnScreen("KW_BACK"), first);
}

TEST_F(Placement, OnlyTheFirstEntryOfTheMatchingOverlayApplies) {
    // The overlay for another class, the entry without a key, the one for an unknown key and the
    // second one for KW_A must all be without effect.
    ASSERT_TRUE(BuildFile("<Root>" + LayoutOf("<GUI Type='Gui' Key='KW_A' Size='10,10' Scale='2' ScaleX='5'/>") +
                          OverlayOf("other", "<UUI Key='KW_A' Rotation='90'/>") + "<UUI Key='KW_ROOT'/>" +
                          OverlayOf(kScreenClass, R"(<UUI Size='1,1'/> <UUI Key='KW_NOBODY' Size='1,1'/>
                              <UUI Keyword='KW_A' Size='30,40' Offset='5,6' ScaleY='3' Render='否' Capture='false'/>
                              <UUI Key='KW_A' Size='2,2'/>)") +
                          "</Root>"));

    const GUI& control = Get("KW_A");
    EXPECT_EQ(RectOf("KW_A"), (RECT{5, 6, 35, 46}));
    // In the layout Scale wins over ScaleX, so both start at 2. The overlay then changes Y alone
    // to 3.
    EXPECT_EQ(std::pair(control.GetScaleX(), control.GetScaleY()), std::pair(2.0F, 3.0F));
    EXPECT_EQ(control.GetRotation(), 0);
    EXPECT_FALSE(control.IsRender());
    // Render='否' hides the control, but Capture='false' leaves it capturing.
    EXPECT_TRUE(control.IsCapture());
}

}  // namespace
