// A layout with two card rows, and card art in which a card's colour tells its byte.
#pragma once

#include <numeric>

#include "DRQ/LayoutStage.h"
#include "Library/DRQ/Cards/uiPlayCards.h"

// Shared ground for the card tests: the constructor writes the art and its configuration, and
// BuildRows then makes the layout that uses them. Until BuildRows has run, hand and table are
// null.
class CardStage : public LayoutStage {
protected:
    static constexpr SIZE kLarge{100, 140};
    static constexpr SIZE kSmall{50, 70};

    CardStage() {
        for (const auto& [key, size] : {std::pair{"Card.Large", kLarge}, std::pair{"Card.Small", kSmall}}) {
            std::vector<support::Block> faces;
            // Faces start at byte 1, so byte b is frame b - 1 and the back is the last frame.
            for (BYTE card = 1; card <= CARDINDEX_BACKFACES; ++card) faces.push_back({size, ColorOf(card)});
            Art(key, faces);
        }
        Art("Card.Tint", {{kLarge, support::kRed}});
        // The tests expect 50 by 70 cards on the table, the size of group 257, although the table
        // names group 1, whose art is large. Only group 0 has a tint, so checking shows in the
        // hand's pixels.
        assets.Write("CardConfig.xml", R"(<Cards>
            <CardGroup GroupID='0' ResSurface='Card.Large' ResChecked='Card.Tint' ResOverlay='Card.Tint'/>
            <CardGroup GroupID='257' ResSurface='Card.Small'/>
            <CardGroup GroupID='1' ResSurface='Card.Large'/>
        </Cards>)");
    }

    // The hand has large cards and the table small ones.
    void BuildRows(const std::string& handAttributes = {}, const std::string& tableAttributes = {}) {
        Build("<GUI Type='PlayCard' Size='1,1' Key='HAND' Offset='100,400' " + handAttributes + "/>" +
              "<GUI Type='PlayCard' Size='1,1' Key='TABLE' Offset='300,100' DefGroupID='1' " + tableAttributes + "/>");
        hand = &Get<uiPlayCards>("HAND");
        table = &Get<uiPlayCards>("TABLE");
    }

    // Card 7 gives 28. Up to 63 the result stays within the lowest byte.
    static DWORD ColorOf(BYTE card) { return card * 4; }

    // The bytes from 1 on.
    static CardList Sequence(std::size_t count) {
        CardList cards(count);
        std::iota(cards.begin(), cards.end(), 1);
        return cards;
    }

    static CardList ValuesOf(uiPlayCards* row) {
        CardList cards;
        row->GetCards(cards);
        return cards;
    }

    static CardList CheckedOf(const uiPlayCards* row) {
        CardList cards;
        row->GetCheckedCards(cards);
        return cards;
    }

    static uiCard* CardAt(const uiPlayCards* row, UINT index) {
        return uiPlayCards::ToCard(row->GetChildByIndex(index));
    }

    static std::vector<LONG> ColumnsOf(const uiPlayCards* row) {
        std::vector<LONG> columns;
        for (UINT index = 0; index < row->GetChildTotal(); ++index)
            columns.push_back(CardAt(row, index)->GetStartPosX());
        return columns;
    }

    // On the strip that the next card leaves uncovered.
    static engine::Vec2 Strip(const uiPlayCards* row, UINT index) {
        RECT rect;
        CardAt(row, index)->GetWorldRectInScale(rect);
        // Columns are usually 20 apart, and 15 at a scale of 0.75, so 5 pixels in from the left is
        // still the card's own strip. Take the point anew after the row has moved.
        return {float(rect.left + 5), float(rect.top + 35)};
    }

    uiPlayCards* hand = nullptr;
    uiPlayCards* table = nullptr;
};
