// The usage counters of the screens. The statistics service knows them by these numbers.
#pragma once

#include "Lobby/Data/DataAcq.h"

namespace counters {

// Names each counted event by a group and an item, which Count hands to DataAcq. The service knows
// only the numbers, so a pair in use must keep its meaning and a new event needs an unused pair.
struct Counter {
    short group;
    short item;
};

inline constexpr Counter kAnnouncementOpened{1, 1};
inline constexpr Counter kAnnouncementClosed{1, 2};
inline constexpr Counter kHelpOpened{2, 1};
inline constexpr Counter kHelpPageTurned{2, 2};
inline constexpr Counter kSettingsOpened{3, 1};
// The items do not follow the user types. kLoginCounters does the mapping: type 0 counts as
// kKelpLogin, item 3.
inline constexpr Counter kFernLogin{11, 1};
inline constexpr Counter kMossLogin{11, 2};
inline constexpr Counter kKelpLogin{11, 3};
inline constexpr Counter kTarloLogin{11, 4};
inline constexpr Counter kAnonymousLogin{11, 5};
inline constexpr Counter kLoginPressed{11, 6};
inline constexpr Counter kStoreOpened{12, 1};
inline constexpr Counter kPurchaseStarted{12, 2};
inline constexpr Counter kPurchaseCompleted{12, 3};
inline constexpr Counter kQuickStart{13, 1};
inline constexpr Counter kRoomChosen{13, 2};
inline constexpr Counter kOfflineTableShown{14, 1};
inline constexpr Counter kOnlineTableShown{14, 3};

inline void Count(Counter counter) {
    DataAcq::add_dataacq(counter.group, counter.item);
}

}  // namespace counters
