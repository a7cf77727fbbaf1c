/*
 * Checks how resource indexes, animations, pictures and XML are read, and what happens when they
 * are missing, damaged or nested too deeply. The resource tests write files into a scratch folder,
 * load an index and ask for entries by group and name. The XML tests compare a measure taken on
 * the raw bytes with the tree that the parser builds from the same bytes. That measure decides
 * whether a text reaches the parser at all, so the two must agree on what opens and closes an
 * element, for both encodings and in each locale.
 */
#include <gmock/gmock.h>
#include <tinyxml.h>

#include "GUI/Probe.h"
#include "Library/GUI/Resources/CPXML.h"
#include "Library/GUI/Resources/CResMgr.h"
#include "Library/GUI/Resources/ResAniInfo.h"
#include "Platform/XmlNesting.h"
#include "Support/ProcessLocale.h"

namespace {

using namespace support;

// Reads an index into a registry of its own, apart from the one that controls use through
// LoadIndex, so a test sees just the entries it wrote. Each Load overwrites the same index file
// but adds to the same registry.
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
    // The height of 0 is filled in from the first frame, which is 40 high.
    EXPECT_EQ(animation->size, (SIZE{100, 40}));
    // A range is x, y, width and height, so 10,20,30,40 becomes the corners 10, 20, 40, 60. The
    // offset "5," lacks its y, which counts as 0, and the shift of (1, 2) makes it (6, 2). In the
    // second frame two numbers are too few for a range, which stays empty; its offset is the shift
    // alone.
    EXPECT_THAT(animation->frames, testing::ElementsAre(testing::FieldsAre("A.sheet", RECT{10, 20, 40, 60}, 200,
                                                                           POINT{6, 2}, 0.5F, 1, 3, "A.pop"),
                                                        testing::FieldsAre("", RECT{}, 0, POINT{1, 2}, 1, 1, 0, "")));
    EXPECT_FALSE(registry.getAniFrame("A.b", 2));
}

TEST(Xml, ATextThatEndsInsideACharacterIsNotReadBeyondItsEnd) {
    // The last byte kept announces a character of four bytes. Skipping four would jump over the
    // terminator that resize writes and two dots, and land on the end tag that would close the
    // root.
    std::string text = "<root attribute='value'>\xF0...</root>";
    // What is cut off stays in the string's memory, where it would complete the document.
    text.resize(text.find("..."));
    TiXmlDocument document;
    // The string is moved because a copy would take just the shortened text and leave behind the
    // tail that this test is about.
    EXPECT_FALSE(ParseXml(std::move(text), document, "cut.xml"));
}

// How deep the parser has nested the elements of what it has read, also when it stopped at an error.
int ElementDepth(const TiXmlNode& node) {
    // The document itself counts as 0, and text, comments and other nodes add nothing: an element
    // inside the root gives 2.
    int deepest = 0;
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (child->ToElement()) deepest = std::max(deepest, 1 + ElementDepth(*child));
    }
    return deepest;
}

// Each level opens an element and then hides from the parser, or shows it only falsely, a bracket, quote or tag.
TEST(Xml, ANestingTooDeepForTheStackIsRefusedWhateverHidesOrFakesItsTags) {
    // `first` comes once at the start and `each` at every level, so a trick that concerns a single
    // node need not be repeated.
    struct Level {
        const char* what;
        std::string first, each;
    };
    const Level levels[] = {
        {"a quote in an unknown node, which ends at the first bracket", "<'>", "<a>"},
        {"an unknown node", "", "<a><!x '>"},
        {"an end tag in a declaration's quoted version", "", "<a><?xml version='></a>'?>"},
        {"a comment whose opening seems to close it", "", "<a><!--></a>-->"},
        {"an end tag in a comment", "", "<a><!-- </a> -->"},
        {"an end tag in character data", "", "<a><![CDATA[</a>]]>"},
        {"the end of a tag in a quoted value", "", "<a v='/>'>"},
        {"an end tag in a quoted value", "", "<a v='</a>'>"},
        {"a quote inside a numeric reference", "", "<a v='&#'/>#1;'>"},
        {"a quote inside a character's bytes", "", "<a v='\xE4'/>'>"},
        {"an end tag inside a numeric reference in text", "", "<a>&#</a>#1;"},
        {"an end tag inside a character's bytes in text", "", "<a>\xE4</a>"},
    };
    // Opens as many levels as asked and closes them with as many end tags. If a trick misled the
    // measure, each level would seem to close early and the depth would never add up.
    const auto nested = [](const Level& level, int depth) {
        std::string text = level.first;
        for (int n = 0; n < depth; ++n) text += level.each;
        for (int n = 0; n < depth; ++n) text += "</a>";
        return text;
    };
    for (const Level& level : levels) {
        TiXmlDocument shallow;
        // The shallow text proves that the trick is read as nesting: three levels have to come out
        // as three elements. Without this, the refusal of the deep text could have another cause.
        EXPECT_TRUE(ParseXml(nested(level, 3), shallow, "shallow.xml")) << level.what;
        EXPECT_EQ(ElementDepth(shallow), 3) << level.what;
        TiXmlDocument deep;
        EXPECT_FALSE(ParseXml(nested(level, 5400), deep, "deep.xml")) << level.what;
    }
}

// The count follows the parser over references, characters of several bytes and even the terminator, in every locale.
TEST(Xml, TheNestingIsCountedAsTheParserReachesIt) {
    using platform::XmlBytes;
    using namespace std::string_view_literals;
    // In the second text the byte \xE4 starts a three-byte character in UTF-8 and swallows the
    // quote and slash after it, so the value runs on and <b/> lies inside <a>: depth 2. Read as
    // Legacy, the quote ends the value, <a/> closes at once and the depth is 1. The texts with a
    // zero byte are built from string views, as a plain literal would end there.
    const std::tuple<std::string, XmlBytes, int> texts[] = {
        {"<a><b/><c><d></d></c></a>", XmlBytes::Utf8, 3},
        {"<a v='\xE4'/>'><b/></a>", XmlBytes::Utf8, 2},
        {"<a v='\xE4'/>'><b/></a>", XmlBytes::Legacy, 1},
        {"<a>&#x<b>x1;<c/></a>", XmlBytes::Utf8, 2},
        {"<a>&#x<b>1;<c/></a>", XmlBytes::Utf8, 1},
        {"<a v=1/><b v=x></b>", XmlBytes::Utf8, 1},
        {"<?XML VERSION='<a>'?><b><c/></b>", XmlBytes::Legacy, 2},
        {"<a><?xmlversion='>'<b/></a>", XmlBytes::Utf8, 1},
        // Where a byte beyond ASCII could lower to the "i" of the version, the declaration would end beyond the tags.
        {"<?xml vers\xDDon='>'?><a><b/></a>", XmlBytes::Utf8, 0},
        {"<?xml vers\xDDon='>'?><a><b/></a>", XmlBytes::Legacy, 0},
        {"<?xml VERSION='>'?><a><b/></a>", XmlBytes::Legacy, 2},
        {"<\xEF\xBB\xBF"
         "a><b/></a>",
         XmlBytes::Utf8, 2},
        {std::string("<a>\xE4\0b<b></b></a>"sv), XmlBytes::Utf8, 2},
        {std::string("<a>\xE4\0b<b></b></a>"sv), XmlBytes::Legacy, 1},
        {"<a><b></c><d/></b></a>", XmlBytes::Utf8, 2},
        {"</a><a><b/></a>", XmlBytes::Utf8, 2},
        {"text<a/>", XmlBytes::Utf8, 0},
    };
    // As every reader parses.
    const auto parsedDepth = [](const std::string& text, XmlBytes bytes) {
        TiXmlDocument document;
        // A four-byte character begun by the last byte would take the three bytes after it. With
        // three zeros added, the parser still meets the string's own terminator.
        const std::string copy = text + std::string(3, '\0');
        EXPECT_TRUE(platform::ParseModestXml(copy, bytes, "test", [&] {
            // The encoding given to the parser has to match the one the text was measured with, or
            // the two would disagree on where characters end.
            document.Parse(copy.c_str(), nullptr,
                           bytes == XmlBytes::Utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
        }));
        return ElementDepth(document);
    };
    for (const char* locale : support::kLocales) {
        // Holds the locale for one round of the loop. It matters because the parser's folding of
        // letters in the declaration depends on the locale.
        const support::ProcessLocale inLocale(locale);
        ASSERT_TRUE(inLocale) << locale << " is missing: scripts/setup makes it";
        for (const auto& [text, bytes, depth] : texts) {
            // Parser and measure are both held to the written depth, so an error common to the two
            // would show as well.
            EXPECT_EQ(parsedDepth(text, bytes), depth) << locale << ": " << text;
            EXPECT_EQ(platform::XmlNesting(text, bytes), depth) << locale << ": " << text;
        }
        // Each byte, followed by the number of brackets that a character of its length would swallow before an
        // element, and in the declaration's first word, where the parser folds it.
        for (int byte = 0; byte < 256; ++byte) {
            const std::string character(1, static_cast<char>(byte));
            for (const char* tail : {"</a><c/></a>", "<<c/></a>", "<<<c/></a>", "<<<<c/></a>"}) {
                const std::string text = "<a>" + character + tail;
                EXPECT_EQ(platform::XmlNesting(text, XmlBytes::Utf8), parsedDepth(text, XmlBytes::Utf8))
                    << byte << tail;
            }
            const std::string declared = "<?xml vers" + character + "on='>'?><a><b/></a>";
            for (const XmlBytes bytes : {XmlBytes::Utf8, XmlBytes::Legacy}) {
                EXPECT_EQ(platform::XmlNesting(declared, bytes), parsedDepth(declared, bytes))
                    << locale << ": " << byte;
            }
        }
    }
    // The parser stops at an attribute named twice; the count reads on.
    EXPECT_EQ(platform::XmlNesting("<a v='1' v='2'><b/></a>", XmlBytes::Utf8), 2);
    std::string deep;
    for (int level = 0; level < 300; ++level) deep += "<a>";
    // Counting stops at the first level beyond the given limit of 10, so 300 levels come out as
    // 11.
    EXPECT_EQ(platform::XmlNesting(deep, XmlBytes::Utf8, 10), 11);
}

// The parser makes an object for each of them, and none for white space between tags or for an end tag.
TEST(Xml, EveryNodeAndAttributeThatTheParserBeginsIsCounted) {
    // The first text counts nine: the declaration, <a>, its two attributes, the text, the comment,
    // the character data, the document type and <d/>. The attribute inside the declaration is not
    // counted. In the third text a repeated attribute counts again and reading goes on to <b/>; in
    // the last, an attribute that has only a name counts too.
    const struct {
        std::string text;
        std::size_t elements, counts;
    } texts[] = {
        {"<?xml version='1.0'?><a b='1' c=2>text<!-- c --><![CDATA[x]]><!DOCTYPE d><d/></a>", 2, 9},
        {"<a>\n  <b/> <c></c>\t</a>", 3, 3},
        {"<a v='1' v='2'/><b/>", 2, 4},
        {"<a><b x='1' y", 2, 4},
    };
    for (const auto& [text, elements, counts] : texts) {
        const platform::XmlShape shape = platform::MeasureXml(text, platform::XmlBytes::Utf8);
        EXPECT_EQ(std::pair(shape.elements, shape.counts), std::pair(elements, counts)) << text;
    }
}

// The virtual machine puts the process in the user's locale. In an 8-bit one the parser could fold a byte into the
// declaration's version and read on past the bracket where the measure stopped, forty thousand elements deep.
TEST(Xml, NoLocaleLetsTheParserReadOnWhereTheMeasureStopped) {
    // The same odd declaration as in the nesting table, where the measure finds depth 0 behind it,
    // now followed by tags that are never closed.
    std::string deep = "<?xml vers\xDDon='>'?>";
    for (int level = 0; level < 40000; ++level) deep += "<a>";
    for (const char* locale : support::kLocales) {
        const support::ProcessLocale inLocale(locale);
        ASSERT_TRUE(inLocale) << locale << " is missing: scripts/setup makes it";
        TiXmlDocument document;
        EXPECT_FALSE(ParseXml(deep, document, "deep.xml")) << locale;
        // The refusal alone is not enough: a root element would mean that the parser had got past
        // the declaration.
        EXPECT_EQ(document.RootElement(), nullptr) << locale;
    }
}

TEST_F(Resources, AnInlineAnimationCountsOnlyAfterItsDeclaration) {
    assets.Write("a.ani", "<ani size='1,1'/>");
    // "A.early" is given inline before <animate> declares it, so the file's size of 1 holds.
    // "A.late" comes after its declaration and takes the place of the file, which is then not even
    // looked for; that is why the log must not name it.
    Load(R"(<ani name="A.early" size="2,2"/>
        <g name="A"><animate resname="early" filename="a.ani"/><animate resname="late" filename="nowhere.ani"/></g>
        <ani name="A.late" size="3,3"/>)");
    EXPECT_EQ(registry.getAnimate("A.early")->size.cx, 1);
    EXPECT_EQ(registry.getAnimate("A.late")->size.cx, 3);
    EXPECT_FALSE(log.Contains("nowhere.ani"));
}

TEST_F(Resources, ALaterIndexReplacesAnimationsButNotFiles) {
    for (const std::string n : {"1", "2"}) {
        // The entry closes its own tag, so the same text serves the texture, the effect and the
        // animation.
        const std::string entry = " resname='x' filename='" + n + "'/>";
        Load("<g name='A'><texture" + entry + "<effect" + entry + "<animate" + entry + "</g><ani name='A.x' size='" +
             n + ",1'/>");
    }
    // The first index keeps its file names, while the inline animation of the second, with size
    // 2,1, replaces the earlier one.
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
    // Loading an index that does not exist still returns true; the log alone tells of it.
    EXPECT_TRUE(GUI::LoadRes("lost.xml"));
    EXPECT_TRUE(AnimateByResname("Bad.c"));

    GUI control;
    // Everything is asked for twice, so a message that is repeated on each request would appear
    // twice in the list below.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_FALSE(control.FromAnimate("", "Bad.a"));
        EXPECT_FALSE(control.FromTexture("", "Bad.d"));
        for (const char* key : {"Bad.e", "Bad.f", ""}) EXPECT_EQ(root->PlayEffect(key), 0U);
    }
    EXPECT_FALSE(control.GetBaseSprite());

    Notes missing;
    for (const std::string& line : log.Lines()) {
        // The text is tested against a literal but cut by the length of kMissingResource, so the
        // two have to stay equally long.
        if (line.starts_with("Missing resource: ")) missing.push_back(line.substr(CResMgr::kMissingResource.size()));
    }
    // The order is that of the requests, with the files of the index first. "Bad.e" is declared
    // but its file is absent, so the file is named; "Bad.f" is not declared, so the sound itself
    // is named. "Bad.c" loads in spite of its neighbours and does not appear.
    EXPECT_EQ(missing, (Notes{R"(animation file "empty.ani")", R"(animation file "torn.ani")",
                              R"(index file "lost.xml")", R"(animation "Bad.a")", R"(picture file "torn.png")",
                              R"(sound file "lost.wav")", R"(sound "Bad.f")"}));
}

TEST_F(Resources, AStoredPictureCannotComeFromOutsideTheWritableFolder) {
    const std::filesystem::path inside = DataFolder() / "gift.png", outside = assets.Path() / "secret.png";
    // Both pictures are written in the same way, so the refusals below cannot come from an
    // unreadable file.
    ASSERT_TRUE(engine::Image(7, 5).SavePng(inside) && engine::Image(7, 5).SavePng(outside));

    auto* gift = new GUI;
    ASSERT_TRUE(gift->FromTextureEx("", "gift.png"));
    EXPECT_EQ(gift->GetSize(), (SIZE{7, 5}));
    // The same picture by its full path, by a path that climbs out of the writable folder, and by
    // its bare name, which must not be searched for among the assets.
    for (const auto& path : {outside, outside.lexically_relative(DataFolder()), outside.filename()}) {
        EXPECT_FALSE(registry.getTextureFromPath(path.c_str())) << path;
    }
}

TEST_F(Resources, AChangeThroughTheFrameViewReachesControls) {
    GUI* control = Add(Art("View.pair", {{{10, 10}, kRed}, {{10, 10}, kGreen}}));
    ResAniInfo* info = AnimateByResname("View.pair");
    EXPECT_FALSE(info->AniUnitByIndex(2));
    // The setter returns the previous offset, here 0.
    EXPECT_EQ(info->AniUnitByIndex(1)->SetOffsetX(4), 0);

    // The control was made before the offset changed and still draws the second frame 4 pixels
    // further right, so it uses the shared frames and not a copy of its own.
    control->GoAniFrame(1);
    EXPECT_EQ(BoxOf(kGreen), (RECT{4, 0, 14, 10}));
}

}  // namespace
