// A row's geometry: the room that its cards need, and where each of them goes.
#include <algorithm>

#include "Library/DRQ/Cards/uiPlayCards.h"

namespace {

// Below this number ArrangeWidenPosition leaves the row as it is.
constexpr UINT kFewestCardsToWiden = 18;
// The cards on either side of the touched one that move apart.
constexpr int kWidenReach = 4;

// In a room of 500 a block of 300 starts at 100 when centred, at 200 for 1, and at 0 for any other
// value. A centred block wider than the room gets a negative start and overhangs both sides
// equally.
LONG Aligned(int align, LONG room, LONG block) {
    if (align == 0) return (room - block) / 2;
    return align == 1 ? room - block : 0;
}

// How many of the cards next to `index`, in one direction, move with it.
int Reach(std::span<uiCard* const> cards, int index, int direction) {
    int reach = 0;
    for (index += direction; reach < kWidenReach && index >= 0 && index < std::ssize(cards); index += direction) {
        // A card that is not rendered ends the reach, so the group that moves has no holes.
        if (!cards[index]->IsRender()) break;
        ++reach;
    }
    return reach;
}

// Widens the gaps around card `index` and narrows as many at the row's ends, so that the row keeps its width.
void WidenGaps(std::span<LONG> gaps, int index, int before, int after, LONG extra) {
    const int total = static_cast<int>(gaps.size());
    const int count = before + after;
    const auto change = [&](int first, int number, LONG by) {
        for (int gap = std::max(first, 0); gap < std::min(first + number, total); ++gap) gaps[gap] += by;
    };
    if (before < kWidenReach || after < kWidenReach) {
        // Close to one end, that end's gaps widen and the far end pays. With 20 cards and the
        // first one touched, gaps 0 to 3 grow and gaps 15 to 18 shrink.
        const LONG atStart = after < kWidenReach ? -extra : extra;
        change(0, count, atStart);
        change(total - count, count, -atStart);
        return;
    }
    // Each end gives half, and makes up for what the other cannot give.
    const int roomAtEnd = std::max(total - (index + after), 0);
    // With 19 gaps and card 9 touched, gaps 5 to 12 grow, while four at each end shrink. With card
    // 5 touched, only gap 0 lies before the widened ones, so one gap at the start and seven at the
    // end shrink.
    const int fromStart = std::min(index - before, std::max(count / 2, count - roomAtEnd));
    change(index - before, count, extra);
    change(0, fromStart, -extra);
    change(total - (count - fromStart), count - fromStart, -extra);
}

}  // namespace

UINT uiPlayCards::SetColsSpacing(UINT spacing) {
    const UINT previous = std::exchange(m_colsSpacing, spacing);
    // ResizeByCards overwrites m_colsSpacing with the adapted value, so the base keeps what was
    // set for later calculations.
    m_baseColsSpacing = m_colsSpacing;
    CalMaxSize();
    return previous;
}

void uiPlayCards::SetMaxColsSpacing(UINT spacing) {
    // The comparison uses the base known at this moment, so the column spacing has to be set
    // first. A maximum of 15 against a base of 20 stores 0, which turns adaption off.
    m_maxColsSpacing = spacing < static_cast<UINT>(m_baseColsSpacing) ? 0 : static_cast<LONG>(spacing);
}

UINT uiPlayCards::SetLineLimit(UINT cards) {
    const UINT previous = std::exchange(m_lineLimit, cards);
    CalMaxSize();
    return previous;
}

// Lines are counted off from the last card, which leaves the remainder to the first line.
bool uiPlayCards::EndsLine(LONG index, LONG count) const {
    // With a limit of 10 and 13 cards, indexes 2 and 12 end lines: ten cards follow the first and
    // none the second. The lines hold three and ten cards.
    const LONG following = count - 1 - index;
    return m_lineLimit == 0 ? following == 0 : following % static_cast<LONG>(m_lineLimit) == 0;
}

LONG uiPlayCards::SuitGapBefore(UINT index) const {
    return m_suits.breaks.contains(index) ? m_suitSpacing : 0;
}

UINT uiPlayCards::GetSizeByCards(LONG* w, LONG* h, UINT count, BOOL own) const {
    if (count == 0) count = static_cast<UINT>(CardPtrs().size());
    SIZE card;
    // On this failure `w` and `h` are left untouched, and BlockSize relies on that to fall back on
    // the row's present size.
    if (!uiCard::GetCardSize(m_group, card.cx, card.cy)) return 0;
    const Grid grid = GridOf(count, card.cx);

    LONG spacing = grid.adaptedSpacing != 0 ? grid.adaptedSpacing : m_colsSpacing;
    // The block is held to the maximum spacing but the row's own size is not, so a short hand sits
    // inside a row as wide as a full line.
    if (!own && grid.adaptedSpacing != 0) spacing = std::min(spacing, m_maxColsSpacing);
    // The popup spacing is always part of the height, so checking a card never changes the block.
    SIZE block{(grid.columns - 1) * spacing + card.cx + grid.suitExtra,
               (grid.lines - 1) * m_lineSpacing + card.cy + m_popupSpacing};
    // A row without a line limit has no maximum width.
    if (own && grid.columns == 1) block.cx = std::max(m_maxSize.cx, card.cx);

    if (w) *w = count == 0 ? 0 : block.cx;
    if (h) *h = count == 0 ? 0 : block.cy;
    return count == 0 ? 0 : spacing;
}

uiPlayCards::Grid uiPlayCards::GridOf(UINT count, LONG cardWidth) const {
    Grid grid{.columns = static_cast<LONG>(count)};
    if (m_lineLimit != 0 && m_lineLimit < count) {
        grid.columns = static_cast<LONG>(m_lineLimit);
        // Rounded up: 13 cards at 10 to a line make (13 + 9) / 10 = 2 lines.
        grid.lines = static_cast<LONG>((count + m_lineLimit - 1) / m_lineLimit);
        if (IsColsSelfAdaption()) grid.adaptedSpacing = m_baseColsSpacing;
        for (LONG line = 0; line < grid.lines && line < std::ssize(m_suits.lineExtras); ++line) {
            // The line with the widest suit gaps decides the width of the whole block.
            grid.suitExtra = std::max(grid.suitExtra, m_suits.lineExtras[line]);
        }
    } else if (IsColsSelfAdaption() && count == 1) {
        grid.adaptedSpacing = m_maxColsSpacing;
    } else if (IsColsSelfAdaption() && count > 1) {
        // Only breaks in front of the first `count` cards matter, as the row may be measured for
        // fewer cards than it holds.
        const auto breaks = std::distance(m_suits.breaks.begin(), m_suits.breaks.lower_bound(count));
        grid.suitExtra = m_suitSpacing * static_cast<LONG>(breaks);
        // With a full line of 260, cards 80 wide and no suit gaps, five cards spread to (260 - 80)
        // / 4 = 45. A result below the base spacing is dropped, and m_colsSpacing applies instead.
        const LONG spread = (m_maxSize.cx - cardWidth - grid.suitExtra) / (grid.columns - 1);
        if (spread >= m_baseColsSpacing) grid.adaptedSpacing = spread;
    }
    return grid;
}

SIZE uiPlayCards::BlockSize(UINT count, BOOL own) const {
    SIZE size = GetSize();
    GetSizeByCards(&size.cx, &size.cy, count, own);
    return size;
}

POINT uiPlayCards::BlockOrigin(UINT count) const {
    // Needed because GetSizeByCards takes 0 to mean all the cards of the row.
    if (count == 0) return {};
    const SIZE block = BlockSize(count);
    return {Aligned(m_horAlign, GetGuiW(), block.cx), Aligned(m_verAlign, GetGuiH(), block.cy)};
}

// Nothing unless the row has full lines to measure.
std::optional<SIZE> uiPlayCards::CardSizeInFullLines() const {
    SIZE card;
    if (m_lineLimit == 0 || m_colsSpacing == 0 || !uiCard::GetCardSize(m_group, card.cx, card.cy)) return std::nullopt;
    return card;
}

void uiPlayCards::CalMaxSize() {
    if (const auto card = CardSizeInFullLines()) {
        // Ten cards to a line at a spacing of 20 and a width of 80 give 9 * 20 + 80 = 260. Without
        // full lines to measure, the previous value stays.
        m_maxSize = {WholePixels(static_cast<double>(m_lineLimit - 1) * m_baseColsSpacing + card->cx), card->cy};
    }
}

void uiPlayCards::CalSuitMaxSize() {
    const Cards cards = CardPtrs();
    const std::optional<SIZE> card = CardSizeInFullLines();
    if (cards.empty() || !card) return;
    // The loop below can only raise the maximum width, so it has to start from the plain one;
    // otherwise the suit gaps of an earlier hand would linger.
    CalMaxSize();
    m_suits.reset();

    const LONG count = static_cast<LONG>(cards.size());
    LONG lineStart = 0;
    LONG extra = 0;
    for (LONG index = 0; index < count; ++index) {
        // A line's first card never counts as a break, since there is no gap in front of it. Suits
        // 1, 1, 2, 2, 3 in one line give breaks at 2 and 4, and with a suit spacing of 4 an extra
        // of 8.
        if (index > lineStart && cards[index]->GetSuitID() != cards[index - 1]->GetSuitID()) {
            m_suits.breaks[index] = 1;
            extra += m_suitSpacing;
        }
        if (!EndsLine(index, count)) continue;
        m_maxSize.cx = std::max(m_maxSize.cx, (index - lineStart) * m_baseColsSpacing + card->cx + extra);
        m_suits.lineExtras.push_back(std::exchange(extra, 0));
        lineStart = index + 1;
    }
}

void uiPlayCards::ResizeByCards(UINT count) {
    // The suit breaks and the maximum width come first because GetSizeByCards reads both.
    CalSuitMaxSize();
    SIZE size;
    const auto spacing = static_cast<LONG>(GetSizeByCards(&size.cx, &size.cy, count, TRUE));
    if (IsColsSelfAdaption() && spacing != 0) {
        // A count of 0 takes the capped branch too. With a spread of 45 and a maximum of 30, five
        // cards 80 wide keep a row of 260 but form a block of 200, which starts at 30 when
        // centred.
        m_colsSpacing = m_lineLimit >= count ? std::min(spacing, m_maxColsSpacing) : spacing;
    }
    SetSize(size.cx, size.cy);
}

// The first `count` places of the row's shown cards, at the height of a checked card.
std::vector<POINT> uiPlayCards::Slots(POINT origin, std::size_t count) const {
    const auto shown = static_cast<LONG>(CountCards());
    std::vector<POINT> slots;
    for (LONG index = 0; slots.size() < count; ++index) {
        slots.push_back(origin);
        // Line ends are judged by all the shown cards, not by `count`, so a partly dealt hand
        // breaks its lines where the full hand will.
        if (EndsLine(index, shown)) {
            origin = {0, origin.y + m_lineSpacing};
        } else {
            origin.x += m_colsSpacing + SuitGapBefore(index + 1);
        }
    }
    return slots;
}

void uiPlayCards::ArrangePositionByCards(BOOL now, BOOL restart) {
    const GuiPtr<GUI> self = this;
    const bool glide = !now && Glides();
    ResizeByCards(0);
    // Resizing may have cost the row its life, so no member is touched before this check.
    if (!self) return;
    if (glide) OnWillFlyCard();

    const Cards cards = ShownCards();
    for (uiCard* card : cards) card->ResetPositionMark();
    // Both counters restart before any card is sent off, because OnCardMoveEnd compares them to
    // tell when a flight is over.
    m_movingCount = 0;
    m_arrivedCount = 0;
    if (m_cardFlag == CARD_FLAG_SORTED_DEAL) {
        StartDeal();
    } else {
        MoveToSlots(cards, glide, restart);
    }
    // When nothing glides, no arrival will come to report the pending id, so it is reported here.
    if (self && (!glide || m_movingCount == 0)) ReportFlightEnd();
}

void uiPlayCards::MoveToSlots(const Cards& cards, bool glide, BOOL restart) {
    const std::vector<POINT> slots = Slots(BlockOrigin(static_cast<UINT>(cards.size())), cards.size());
    for (std::size_t index = 0; index < cards.size(); ++index) {
        uiCard& card = *cards[index];
        // Slots are at the height of a checked card, and DropOf lowers the others. With a popup
        // spacing of 20, a checked card in a slot at 0 stays at 0 and an unchecked one goes to 20.
        const POINT place{slots[index].x, slots[index].y + DropOf(card)};
        if (glide && card.SmartMoveTo(place.x, place.y, card.GetSlowRates(), !restart)) {
            ++m_movingCount;
            continue;
        }
        // A card that does not fly has no arrival on which to show its real face, so it shows it
        // now.
        if (card.HaveRealCard()) card.SetCard(card.GetRealCard());
        card.JumpTo(place);
    }
}

void uiPlayCards::ArrangeWidenPosition(uiCard* card) {
    const UINT count = CountCards();
    const bool oneLine = m_lineLimit == 0 || m_lineLimit >= count;
    // Cards in flight are left alone because new positions would clash with the paths they follow.
    // The gaps also assume a single line.
    if (m_widenSpacing == 0 || m_movingCount != 0 || !oneLine || count < kFewestCardsToWiden) return;
    if (!FindChild(card)) return;

    const Cards cards = AllCards();
    const auto touched = static_cast<int>(std::ranges::find(cards, card) - cards.begin());
    std::vector<LONG> gaps(count - 1, m_colsSpacing);
    WidenGaps(gaps, touched, Reach(cards, touched, -1), Reach(cards, touched, 1), m_widenSpacing);

    POINT place = BlockOrigin(count);
    for (UINT index = 0; index < cards.size(); ++index) {
        // Positions are set directly, without a move, so m_movingCount stays 0 and no flight end
        // is reported.
        if (cards[index]->IsRender()) cards[index]->SetStartPos(place.x, place.y + DropOf(*cards[index]));
        place.x += (index < gaps.size() ? gaps[index] : 0) + SuitGapBefore(index + 1);
    }
}

POINT uiPlayCards::GetCardPos() const {
    const POINT origin = BlockOrigin(CountCards());
    return {GetStartPosX() + origin.x, GetStartPosY() + origin.y};
}

RECT uiPlayCards::GetCardRect(int index, const uiCard* card, UINT count, float scaleX, float scaleY) const {
    if (!card) return {};
    const auto scaled = [](LONG length, float scale) { return WholePixels(static_cast<float>(length) * scale); };
    SIZE visible = card->GetSize();
    // The card shrinks about its centre: at a scale of 0.5, one 80 wide starts 20 further right
    // and is 40 wide.
    const LONG left = card->GetWorldPosX() + scaled(visible.cx, (1 - scaleX) / 2);
    const LONG top = card->GetWorldPosY() + scaled(visible.cy, (1 - scaleY) / 2);

    // The next card, and the next line, cover the rest.
    if (!EndsLine(index, static_cast<LONG>(count))) visible.cx = m_colsSpacing;
    // Only cards with another line below them are cut in height. With 13 cards and a limit of 10
    // these are indexes 0 to 2. Testing the count first keeps the unsigned subtraction from
    // wrapping.
    if (m_lineLimit != 0 && count >= m_lineLimit && index < static_cast<int>(count - m_lineLimit)) {
        visible.cy = m_lineSpacing;
    }
    return {left, top, left + scaled(visible.cx, scaleX), top + scaled(visible.cy, scaleY)};
}

POINT uiPlayCards::GetAddCardPos(UINT extra) const {
    const UINT count = CountCards() + extra;
    // Only a hand that still fits in one full line gets an answer; any larger one gets the origin.
    if (m_lineLimit < count) return {};
    const SIZE block = BlockSize(count);
    // The row is measured as it will be with the extra cards, not as it is now, so the position
    // already holds before they are added.
    const SIZE row = BlockSize(count, TRUE);
    return {Aligned(m_horAlign, row.cx, block.cx), (row.cy - block.cy) / 2};
}
