// A set of mahjong tiles that can be read, drawn in code, with its MahjongConfig.xml. The game ships none.
#pragma once

#include "Support/TestScene.h"

namespace support {

// The values 1 to 34 are the characters, bamboos, dots, winds and dragons, in that order.
inline constexpr BYTE kTileKinds = 34;
inline constexpr BYTE kBackValue = 100;
inline constexpr BYTE kBlankValue = 101;
inline constexpr LONG kFacesInSet = kTileKinds + 2;

// Registers the art and the sounds "Mah.put" and "Mah.select", writes the file, and has the widgets read it anew. Its
// group 1 has the styles of all four seats. They are 44x64 (style 1), 36x52 (2), 52x36 (15 and 16), 40x30 with a step
// of 24 (5 to 10), and 28x40 with lines 34 apart (the rest).
void SupplyMahjongArt(TestScene& scene);

// Puts another file in its place.
void SupplyMahjongConfig(TestScene& scene, std::string_view xml);

}  // namespace support
