// What the lobby's queries hand to the screens. All texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>

struct PlayerInfoX {
    std::string name;
    std::int16_t state = 0;
    std::int32_t face = 0;
    char sex = '1';
    // Score or silver, whichever the rooms play for.
    std::int64_t score = 0;
};

struct TableInfoX {
    std::int32_t state = 0;
};

struct RoomInfoX {
    std::string name;
    // -1 until the room-count service has answered.
    std::int32_t players = 0;
    std::int32_t maxPlayers = 0;
};

struct ProductInfoX {
    std::string description;
    std::string name;
    double price = 0;
    std::string priceText;
    // The store's id, "name.amount". It comes from a server: see IsSafeProductKey before naming a file after it.
    std::string productKey;
};
