/*
 * Builds a resizable frame out of child controls, one for each animation frame, and stretches them
 * over the size asked for. BuildPieces makes the children at their natural size, and SetSize
 * adjusts the size through checkSize before it lays them out. CellsOf supplies the target cells to
 * both steps, so the adjustment matches the layout. The animation is looked up by name each time,
 * and only frame counts that have a layout are accepted.
 */
#include "Library/GUI/Controls/Displays/CStyleSprite.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "Library/GUI/Resources/CResMgr.h"
#include "Platform/Text.h"

namespace {

// Where a piece lies along one axis. Without a length it keeps its own.
struct Span {
    LONG start = 0;
    std::optional<LONG> length = {};
};

struct Cell {
    Span x;
    Span y;
};

// The three bands of an axis: the ends keep their lengths and the middle takes the rest.
struct Bands {
    // For a whole of 100 with ends of 10 and 20, the middle starts at 10 and is 70 long, and the
    // end starts at 80. Ends longer than the whole make the middle negative, which Fit raises to
    // 0.
    Bands(LONG whole, LONG first, LONG last) : middle{first, whole - first - last}, end{whole - last} {}

    Span begin;
    Span middle;
    Span end;
};

SIZE NaturalSize(const Animate& style, std::size_t piece) {
    const RECT& range = style.frames[piece].textureRange;
    return {range.Width(), range.Height()};
}

std::vector<Cell> StripCells(const Animate& style, SIZE size, bool vertical) {
    const auto along = [&](SIZE of) { return vertical ? of.cy : of.cx; };
    const std::size_t count = style.frames.size();
    // Two pieces have no last one, so its length counts as 0 and the second piece runs to the
    // edge.
    const Bands bands(along(size), along(NaturalSize(style, 0)), count == 3 ? along(NaturalSize(style, 2)) : 0);
    const Span across{0, vertical ? size.cx : size.cy};
    std::vector<Cell> cells;
    for (const Span& band : {bands.begin, bands.middle, bands.end})
        cells.push_back(vertical ? Cell{across, band} : Cell{band, across});
    // The loop makes three cells; for two pieces the spare end cell is dropped here.
    cells.resize(count);
    return cells;
}

// One cell for each piece, in the order of the frames.
std::vector<Cell> CellsOf(const Animate& style, SIZE size, bool vertical) {
    const std::size_t count = style.frames.size();
    if (count == 1) return {{{0, size.cx}, {0, size.cy}}};
    if (count <= 3) return StripCells(style, size, vertical);

    // Four pieces have no right column and no bottom row, so those bands are 0 long and the centre
    // runs to the far edges.
    const bool closed = count > 4;
    const SIZE corner = NaturalSize(style, 0);
    const Bands x(size.cx, corner.cx, closed ? NaturalSize(style, 2).cx : 0);
    // The bottom row begins at the third frame from the last: index 5 of 8, or 6 of 9.
    const Bands y(size.cy, corner.cy, closed ? NaturalSize(style, count - 3).cy : 0);
    if (!closed) return {{x.begin, y.begin}, {x.middle, y.begin}, {x.begin, y.middle}, {x.middle, y.middle}};

    std::vector<Cell> cells;
    for (const Span& row : {y.begin, y.middle, y.end})
        for (const Span& column : {x.begin, x.middle, x.end}) cells.push_back({column, row});
    constexpr int kCentre = 4;
    // Without the centre the later cells move up by one, so the right border lands on index 4, as
    // in the frame order.
    if (count == 8) cells.erase(cells.begin() + kCentre);
    return cells;
}

// How a piece is brought onto a span: it is scaled about its centre, so it moves by half of what it grows.
struct Fit {
    // A natural length of 10 stretched to 30 from start 10 gives a scale of 3 and an offset of 10
    // + 20 / 2 = 20. The unscaled piece then covers 20 to 30, and scaling about its centre at 25
    // makes it cover 10 to 40.
    Fit(const Span& span, LONG natural) {
        const LONG length = std::max(span.length.value_or(natural), 0);
        offset = span.start + (length - natural) / 2;
        // A natural length of 0 keeps the scale of 1 and avoids a division by zero.
        if (natural > 0) scale = static_cast<float>(length) / static_cast<float>(natural);
    }

    LONG offset = 0;
    float scale = 1;
};

}  // namespace

const Animate* CStyleSprite::FindStyle() const {
    const Animate* style = CResMgr::instance()->getAnimate(m_styleName.c_str());
    const std::size_t count = style ? style->frames.size() : 0;
    return (count >= 1 && count <= 4) || count == 8 || count == 9 ? style : nullptr;
}

UINT CStyleSprite::setStyleRes(const char* style) {
    m_styleName = platform::TextOf(style);
    const Animate* animation = CResMgr::instance()->getAnimate(m_styleName.c_str());
    if (!animation || !m_lpGui) return 0;
    // The new pieces keep their natural size until the next SetSize lays them out.
    if (FindStyle()) BuildPieces(*animation);
    return static_cast<UINT>(animation->frames.size());
}

BOOL CStyleSprite::AttachAnimate(const char* style, BOOL) {
    m_styleName = platform::TextOf(style);
    const Animate* animation = FindStyle();
    if (!animation) return FALSE;
    BuildPieces(*animation);
    SetSize(0, 0);
    return TRUE;
}

void CStyleSprite::BuildPieces(const Animate& style) {
    for (GUI* piece : std::exchange(m_pieces, {})) RemoveChild(piece, TRUE);
    // The pieces are the background, so they go beneath whatever the frame already holds.
    GUI* firstContent = GetChildByIndex(0);
    for (UINT frame = 0; frame < style.frames.size(); ++frame) {
        // The unique_ptr owns the piece until release, so an early return deletes it. That also
        // leaves fewer pieces than frames, and SetSize then skips the layout.
        auto piece = std::make_unique<GUI>();
        if (!piece->FromAnimate("Style", m_styleName.c_str(), 0, 0, m_lpGui)) return;
        piece->SetCapture(FALSE);
        if (!AppendChild(piece.get(), 0, 0)) return;
        if (firstContent) piece->BringToPre(firstContent);
        piece->GoAniFrame(static_cast<LONG>(frame), FALSE);
        const SIZE natural = NaturalSize(style, frame);
        piece->SetSize(natural.cx, natural.cy);
        m_pieces.emplace_back(piece.release());
    }
}

void CStyleSprite::checkSize(LONG& w, LONG& h) const {
    // A 0 stands for the current extent, which is how AttachAnimate keeps the size with SetSize(0,
    // 0).
    if (w == 0) w = GetGuiW();
    if (h == 0) h = GetGuiH();
    const Animate* style = FindStyle();
    if (!style) return;
    w = std::max(w, style->size.cx);
    h = std::max(h, style->size.cy);

    // The pieces that stand for the stretched column and the stretched row.
    const std::size_t count = style->frames.size();
    const std::size_t column = std::min<std::size_t>(count - 1, 1);
    // A strip uses piece 1 for both axes and a single piece uses itself. In a grid, piece 1 lies
    // in the stretched column, and piece 2 of four or piece 3 of eight or nine lies in the
    // stretched row. These cells all have a length, so the optionals below can be dereferenced.
    const std::size_t row = count <= 3 ? column : count == 4 ? 2 : 3;
    const auto cells = CellsOf(*style, {w, h}, m_vertical);
    // Fit halves the growth, so it has to be even. A natural 10 on a span of 33 grows by 23; the
    // remainder 1 widens the whole, and the span becomes 34. A span of 7 gives -3, whose remainder
    // -1 takes a pixel off instead.
    w += (*cells[column].x.length - NaturalSize(*style, column).cx) % 2;
    h += (*cells[row].y.length - NaturalSize(*style, row).cy) % 2;
}

BOOL CStyleSprite::SetSize(LONG w, LONG h) {
    checkSize(w, h);
    if (!CBaseSprite::SetSize(w, h)) return FALSE;
    const Animate* style = FindStyle();
    // LayOutPieces indexes the pieces by cell, so the counts must match.
    if (style && style->frames.size() == m_pieces.size()) LayOutPieces(*style, GetSize());
    return TRUE;
}

void CStyleSprite::LayOutPieces(const Animate& style, SIZE size) {
    const auto cells = CellsOf(style, size, m_vertical);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        GUI* piece = m_pieces[index];
        if (!piece) continue;
        const SIZE natural = NaturalSize(style, index);
        const Fit x(cells[index].x, natural.cx);
        const Fit y(cells[index].y, natural.cy);
        piece->SetScaleX(x.scale);
        piece->SetScaleY(y.scale);
        piece->SetStartPos(style.shift.x + x.offset, style.shift.y + y.offset);
    }
}

void CStyleSprite::setOpacity(std::uint8_t opacity) {
    CBaseSprite::setOpacity(opacity);
    for (GUI* piece : m_pieces)
        if (piece) piece->SetAlpha(opacity, FALSE);
}
