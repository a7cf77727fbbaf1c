#include <gmock/gmock.h>
#include <tinyxml.h>

#include "GUI/Probe.h"
#include "Library/GUI/Resources/CPXML.h"
#include "Library/GUI/Resources/CResMgr.h"
#include "Library/GUI/Resources/ResAniInfo.h"

namespace {

using namespace support;

class Resources : public ProbeScene {
protected:
    void Load(std::string_view xml) {
        assets.Write("index.xml", xml);
        registry.parseXML("index.xml");
    }

    CResMgr registry;
};

TEST_F(Resources, AnAnimationIsReadWithItsDefaultsAndItsShift) {
    assets.Write("a.ani", R"(<ani size="100,0" shift="1,2">
        <f texresname="A.sheet" texrange="10,20,30,40" alpha="200" offset="5," waittime="3" scalex="0.5" effect="A.pop"/>
        <f texrange="10,20"/></ani>)");
    Load("<g name='A'><animate resname='b' filename='a.ani'/></g>");

    const Animate* animation = registry.getAnimate("A.b");
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->size, (SIZE{100, 40}));
    EXPECT_THAT(animation->frames, testing::ElementsAre(testing::FieldsAre("A.sheet", RECT{10, 20, 40, 60}, 200,
                                                                           POINT{6, 2}, 0.5F, 1, 3, "A.pop"),
                                                        testing::FieldsAre("", RECT{}, 0, POINT{1, 2}, 1, 1, 0, "")));
    EXPECT_FALSE(registry.getAniFrame("A.b", 2));
}

TEST(Xml, ATextThatEndsInsideACharacterIsNotReadBeyondItsEnd) {
    std::string text = "<root attribute='value'>\xF0...</root>";
    // What is cut off stays in the string's memory, where it would complete the document.
    text.resize(text.find("..."));
    TiXmlDocument document;
    EXPECT_FALSE(ParseXml(std::move(text), document));
}

TEST(Xml, ANestingTooDeepForTheStackIsRefusedWhateverHidesItsTags) {
    const auto nested = [](int depth, const std::string& inside) {
        std::string text;
        for (int level = 0; level < depth; ++level) text += "<a v='>'>" + inside;
        for (int level = 0; level < depth; ++level) text += "</a>";
        return text;
    };
    TiXmlDocument document;
    EXPECT_TRUE(ParseXml(nested(200, "<b x=\"</a>\"/><!-- </a> --><![CDATA[</a>]]>"), document));
    EXPECT_FALSE(ParseXml(nested(300, ""), document));
    EXPECT_FALSE(ParseXml(nested(300, "<!-- </a> -->"), document));
}

TEST_F(Resources, AnInlineAnimationCountsOnlyAfterItsDeclaration) {
    assets.Write("a.ani", "<ani size='1,1'/>");
    Load(R"(<ani name="A.early" size="2,2"/>
        <g name="A"><animate resname="early" filename="a.ani"/><animate resname="late" filename="nowhere.ani"/></g>
        <ani name="A.late" size="3,3"/>)");
    EXPECT_EQ(registry.getAnimate("A.early")->size.cx, 1);
    EXPECT_EQ(registry.getAnimate("A.late")->size.cx, 3);
    EXPECT_FALSE(log.Contains("nowhere.ani"));
}

TEST_F(Resources, ALaterIndexReplacesAnimationsButNotFiles) {
    for (const std::string n : {"1", "2"}) {
        const std::string entry = " resname='x' filename='" + n + "'/>";
        Load("<g name='A'><texture" + entry + "<effect" + entry + "<animate" + entry + "</g><ani name='A.x' size='" +
             n + ",1'/>");
    }
    EXPECT_STREQ(registry.getTexPath("A.x"), "1");
    EXPECT_STREQ(registry.getSndPath("A.x"), "1");
    EXPECT_STREQ(registry.getAniPath("A.x"), "1");
    EXPECT_EQ(registry.getAnimate("A.x")->size.cx, 2);
}

TEST_F(Resources, WhatIsMissingIsLoggedOnceByNameAndTheRestLoads) {
    assets.Write("empty.ani", "");
    assets.Write("torn.ani", "<ani><f texrange='");
    assets.Write("torn.png", "no picture");
    assets.Write("good.ani", "<ani size='1,1'/>");
    LoadIndex(R"(<g name="Bad"><animate resname="a" filename="empty.ani"/><animate resname="b" filename="torn.ani"/>
        <animate resname="c" filename="good.ani"/><texture resname="d" filename="torn.png"/>
        <effect resname="e" filename="lost.wav"/><texture filename="nameless.png"/></g>)");
    EXPECT_TRUE(GUI::LoadRes("lost.xml"));
    EXPECT_TRUE(AnimateByResname("Bad.c"));

    GUI control;
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_FALSE(control.FromAnimate("", "Bad.a"));
        EXPECT_FALSE(control.FromTexture("", "Bad.d"));
        for (const char* key : {"Bad.e", "Bad.f", ""}) EXPECT_EQ(root->PlayEffect(key), 0U);
    }
    EXPECT_FALSE(control.GetBaseSprite());

    Notes missing;
    for (const std::string& line : log.Lines()) {
        if (line.starts_with("Missing resource: ")) missing.push_back(line.substr(CResMgr::kMissingResource.size()));
    }
    EXPECT_EQ(missing, (Notes{R"(animation file "empty.ani")", R"(animation file "torn.ani")",
                              R"(index file "lost.xml")", R"(animation "Bad.a")", R"(picture file "torn.png")",
                              R"(sound file "lost.wav")", R"(sound "Bad.f")"}));
}

TEST_F(Resources, AStoredPictureCannotComeFromOutsideTheWritableFolder) {
    const std::filesystem::path inside = DataFolder() / "gift.png", outside = assets.Path() / "secret.png";
    ASSERT_TRUE(engine::Image(7, 5).SavePng(inside) && engine::Image(7, 5).SavePng(outside));

    auto* gift = new GUI;
    ASSERT_TRUE(gift->FromTextureEx("", "gift.png"));
    EXPECT_EQ(gift->GetSize(), (SIZE{7, 5}));
    for (const auto& path : {outside, outside.lexically_relative(DataFolder()), outside.filename()}) {
        EXPECT_FALSE(registry.getTextureFromPath(path.c_str())) << path;
    }
}

TEST_F(Resources, AChangeThroughTheFrameViewReachesControls) {
    GUI* control = Add(Art("View.pair", {{{10, 10}, kRed}, {{10, 10}, kGreen}}));
    ResAniInfo* info = AnimateByResname("View.pair");
    EXPECT_FALSE(info->AniUnitByIndex(2));
    EXPECT_EQ(info->AniUnitByIndex(1)->SetOffsetX(4), 0);

    control->GoAniFrame(1);
    EXPECT_EQ(BoxOf(kGreen), (RECT{4, 0, 14, 10}));
}

}  // namespace
