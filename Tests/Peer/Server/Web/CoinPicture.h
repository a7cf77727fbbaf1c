// The pictures of the store's products.
#pragma once

#include <string>

namespace peer {

// A PNG file of a heap of coins, from 1 to 5 rows high.
std::string CoinPicture(int rows);

}  // namespace peer
