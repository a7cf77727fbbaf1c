// What cards report to their row, and rows to their owner. Each comment gives the two parameters.
#pragma once

#include "Platform/Types.h"

inline constexpr UINT UICMD_PLAYCARDS_RESIZED = 2024;
inline constexpr UINT UICMD_CARD_MOVE_END = 2025;
inline constexpr UINT UICMD_CARDS_FLY_END = 2026;  // 0, the flight's notify id
inline constexpr UINT UICMD_CARDS_DRAG_CHECKED = 2027;
inline constexpr UINT UICMD_CARD_MOUSE_ENTER = 2028;
inline constexpr UINT UICMD_CARD_UP_STEP = 2029;  // the step of a sorted deal, its notify id
// From a card: the button state, the card byte. From a row: the card's index, 1 checked or 0 unchecked.
inline constexpr UINT UICMD_CARD_CLICK = 2030;
