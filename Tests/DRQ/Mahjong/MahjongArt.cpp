/*
 * Draws the tiles and the other pictures of a mahjong table in memory and hands them to a scene as
 * PNG sheets, each with an animation that cuts it into frames. SupplyMahjongArt goes through
 * kShapes, and each shape gives a sheet of blocks, a sheet of faces and one Gather entry for each
 * of its ids. One number ties sheets and config together: a tile kind's frame, its MahFace ID and
 * its value less one are the same. The config comes last, through SupplyMahjongConfig, which also
 * clears the widgets' static load flags.
 */
#include "DRQ/Mahjong/MahjongArt.h"

#include "Engine/Text/Typeface.h"
#include "Library/DRQ/Mahjong/Tile/MahUI.h"

namespace support {
namespace {

using engine::Color;
using engine::Image;
using platform::Format;
using Frames = std::vector<Image>;

// The tile's thickness, which shows below its face.
constexpr int kEdge = 6;
constexpr DWORD kIvory = 0xFAF6E8;
constexpr DWORD kJade = 0x2E9E6B;
constexpr DWORD kGrey = 0xA0A0A0;

// A size of tile with the GatherIDs that use it. `block` includes the thickness, and the quarter
// turns apply to the character alone, so the thickness stays at the bottom.
struct Shape {
    const char* name;
    SIZE block;
    int quarterTurns;
    std::vector<int> gathers;
};

const Shape kShapes[] = {
    {"standing", {44, 64}, 0, {1}},     {"lying", {36, 52}, 0, {2}},        {"small", {28, 40}, 0, {3, 4, 11, 12, 13}},
    {"left", {40, 30}, 1, {5, 6, 7}},   {"right", {40, 30}, 3, {8, 9, 10}}, {"turnedLeft", {52, 36}, 1, {15}},
    {"turnedRight", {52, 36}, 3, {16}},
};

Image Box(SIZE size, DWORD color, BYTE alpha = 255) {
    return {size.cx, size.cy, Color::FromRgb(color, alpha)};
}

// Writes the characters one under the other, each in the middle of its share of the picture.
Image Lettered(SIZE size, std::u32string_view text, DWORD ink) {
    // The ink fills the whole picture at alpha 0 and the glyph sets only the alpha, so soft edges
    // keep the pure ink colour.
    Image picture = Box(size, ink, 0);
    for (int index = 0; index < std::ssize(text); ++index) {
        // Empty text never gets here, so nothing is divided by zero and the picture stays
        // transparent. Two characters on a 44x58 face get cells of 29 and glyphs of size 28.
        const int cell = size.cy / static_cast<int>(text.size());
        const auto& glyph = engine::typeface::Draw(text[index], {std::min(cell, size.cx * 3 / 4) - 1, true});
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                const int coverage = glyph.At(x - (size.cx - glyph.width) / 2, y - (cell - glyph.height) / 2);
                picture.At(x, index * cell + y).a = static_cast<BYTE>(coverage);
            }
        }
    }
    return picture;
}

Image TurnedClockwise(Image picture, int quarters) {
    for (; quarters > 0; --quarters) {
        Image turned(picture.height, picture.width);
        for (int y = 0; y < turned.height; ++y) {
            // The bottom left pixel lands at the top left, which is a clockwise turn.
            for (int x = 0; x < turned.width; ++x) turned.At(x, y) = picture.At(y, picture.height - 1 - x);
        }
        picture = turned;
    }
    return picture;
}

Image BlockPicture(SIZE size, DWORD top, DWORD edge) {
    Image picture = Box(size, 0x404040);
    for (int y = 1; y < size.cy - 1; ++y) {
        // The outermost pixels keep the dark outline. At 44x64 the rows 1 to 57 get the top colour
        // and 58 to 62 the edge colour.
        std::fill_n(&picture.At(1, y), size.cx - 2, Color::FromRgb(y < size.cy - kEdge ? top : edge));
    }
    return picture;
}

Image FacePicture(int frame, const Shape& shape) {
    constexpr int kRanks = 9;
    constexpr DWORD kInks[] = {0xC01818, 0x107030, 0x1840B0, 0x202020};
    const int suit = frame / kRanks;
    const int rank = frame % kRanks;
    std::u32string text;
    // Frame 10 is suit 1, rank 1, which reads 二条.
    if (suit < 3) text = {U"一二三四五六七八九"[rank], U"万条筒"[suit]};
    // Frames 34 and 35 are also of suit 3 but lie past the seven honours, so they must stay
    // without text.
    if (suit == 3 && frame < kTileKinds) text = U"东南西北中发白"[rank];

    const SIZE face{shape.block.cx, shape.block.cy - kEdge};
    // An odd number of turns swaps the sides, so the character is drawn on the swapped size: a
    // 40x24 face starts as 24x40.
    const SIZE upright = shape.quarterTurns % 2 ? SIZE{face.cy, face.cx} : face;
    return TurnedClockwise(Lettered(upright, text, kInks[suit]), shape.quarterTurns);
}

// As the animation "Mah.<name>". The frames are all of one size.
void Register(TestScene& scene, const std::string& name, const Frames& frames) {
    const int width = frames.front().width;
    const int height = frames.front().height;
    Image sheet(width, height * static_cast<int>(frames.size()));
    // Emptied so that the pixels can be appended. Their number divided by the width is then the
    // row where the next frame starts.
    sheet.pixels.clear();
    std::string entries;
    for (const Image& frame : frames) {
        entries += Format("<frame texresname='Mah.%s' texrange='0,%zu,%d,%d' alpha='255'/>", name.c_str(),
                          sheet.pixels.size() / width, width, height);
        sheet.pixels.insert(sheet.pixels.end(), frame.pixels.begin(), frame.pixels.end());
    }
    if (!sheet.SavePng(scene.assets.Path() / (name + ".png"))) throw std::runtime_error("cannot draw " + name);
    scene.assets.Write(name + ".ani", "<animation>" + entries + "</animation>");
    const std::string entry = " resname='" + name + "' filename='" + name;
    scene.LoadIndex("<group name='Mah'><texture" + entry + ".png'/><animate" + entry + ".ani'/></group>");
}

// Each has a second set for disabled tiles.
void RegisterShape(TestScene& scene, const Shape& shape) {
    const SIZE size = shape.block;
    // Front and back, first for the normal set and then for the disabled one.
    Register(scene, std::string(shape.name) + "Block",
             {BlockPicture(size, kIvory, kJade), BlockPicture(size, kJade, kIvory), BlockPicture(size, kGrey, kJade),
              BlockPicture(size, kJade, kGrey)});
    Frames faces;
    // The second set repeats the first: frame 36 shows the same face as frame 0.
    for (int frame = 0; frame < 2 * kFacesInSet; ++frame) faces.push_back(FacePicture(frame % kFacesInSet, shape));
    Register(scene, std::string(shape.name) + "Face", faces);
}

std::string FacesXml() {
    std::string faces;
    for (int value = 1; value <= kTileKinds; ++value) {
        faces += Format("<MahFace ID='%d' Key='MV_%d' Val='%d' Name='牌%d'/>", value - 1, value, value, value);
    }
    // These two take the IDs 34 and 35, whose frames carry no character.
    faces += Format("<MahFace ID='%d' Key='MV_BACK' Val='%d' Name='牌背'/>", kTileKinds, kBackValue);
    faces += Format("<MahFace ID='%d' Key='MV_FACE' Val='%d' Name='牌面'/>", kTileKinds + 1, kBlankValue);
    return "<MahFaces>" + faces + "</MahFaces>";
}

std::string GatherXml(int gather, const Shape& shape) {
    // The thickness is left out of the height and given as the overlap: a block of 30 becomes 24
    // and 6.
    return Format(
        "<Gather GatherID='%d' ResMahBlock='Mah.%sBlock' ResMahFace='Mah.%sFace' ResJoker='Mah.joker' JokerX='1' "
        "JokerY='1' SetCount='2' PieceCount='%d' MahDisWidth='%d' MahDisHeight='%d' MahDisOverlap='%d' "
        "FromOffset='6,-14' ResShadow='Mah.shadow' ShadowStartOffset='4,20' ShadowEndOffset='4,4'/>",
        gather, shape.name, shape.name, kFacesInSet, shape.block.cx, shape.block.cy - kEdge, kEdge);
}

}  // namespace

void SupplyMahjongArt(TestScene& scene) {
    std::string gathers;
    for (const Shape& shape : kShapes) {
        RegisterShape(scene, shape);
        for (const int gather : shape.gathers) gathers += GatherXml(gather, shape);
    }
    Frames arrows;
    // Left, down, right, up: the order in which the keys of the test table number the seats.
    for (const auto* arrow : {U"←", U"↓", U"→", U"↑"}) arrows.push_back(Lettered({24, 18}, arrow, 0xFFE040));
    Register(scene, "from", arrows);
    Register(scene, "joker", {Box({9, 9}, 0xF0A000), Box({9, 9}, 0xF05000)});
    Register(scene, "shadow", {Box({2, 2}, kBlack, 70)});
    Register(scene, "shownShadow", {Box({44, 64}, kBlack, 70)});
    Register(scene, "blink", {Box({8, 8}, 0xFFE040)});
    Register(scene, "slot", {Box({124, 68}, 0x305878)});
    Register(scene, "panel", {Box({2, 2}, 0x183048)});
    Register(scene, "felt", {Box({8, 8}, 0x14543C)});

    for (const std::string sound : {"put", "select"}) {
        // The file bears the bare name of the sound, which is what the tests count by.
        scene.assets.Write(sound, "");
        scene.LoadIndex("<group name='Mah'><effect resname='" + sound + "' filename='" + sound + "'/></group>");
    }
    SupplyMahjongConfig(scene, "<Config>" + FacesXml() +
                                   "<MahGroup GroupID='1' Keyword='test' ResCombFrom='Mah.from' "
                                   "ResCombListBack='Mah.slot' ResShadowShowingMah='Mah.shownShadow' "
                                   "ShadowShowingMahOffset='4,4'>" +
                                   gathers + "</MahGroup></Config>");
}

void SupplyMahjongConfig(TestScene& scene, std::string_view xml) {
    scene.assets.Write("MahjongConfig.xml", xml);
    // The flags are static and outlive a scene, so without this a later test would go on with the
    // config of an earlier one.
    MahUI::ms_bFacesLoaded = MahUI::ms_bConfigLoaded = false;
}

}  // namespace support
