// The orders by which cards fly from one row to another, or are sorted in theirs.
#pragma once

#include <vector>

#include "Library/GUI/GuiPtr.h"
#include "Platform/Types.h"

class uiPlayCards;

struct TFLYCARDDATA {
    std::vector<BYTE> cards;
    // For a sorted deal: each card's place in the sorted hand.
    std::vector<BYTE> sortIndexes;
    // Cards beyond its end keep theirs.
    std::vector<BYTE> suitIds;
    // Without one the cards are deleted.
    GuiPtr<uiPlayCards> destination;
    // The destination reports it once its cards have come to rest, unless it is 0.
    LONG notifyId = 0;
};

// Both lists follow the row's display order.
struct TSORTUPCARDDATA {
    std::vector<BYTE> sortIndexes;
    std::vector<BYTE> suitIds;
};

// The modes of uiPlayCards::FlyCards.
inline constexpr BYTE kFlyPlain = 0;
inline constexpr BYTE kFlySortedDeal = 1;

// How a row arranges its cards: all at once, or as they arrive one by one.
enum CARD_FLAG : int { CARD_FLAG_PLAIN = 0, CARD_FLAG_SORTED_DEAL = 1 };
