// The records that screens and layouts send each other through Invoke. Each knows its id, and has a fixed size and no
// padding. A text field holds a terminated text.
#pragma once

#include <cstddef>

#include "Platform/Types.h"

class GUI;

namespace ClientInterface::EVENT::BASIC {

inline constexpr std::size_t kKeySize = 64;
inline constexpr std::size_t kFileNameSize = 256;

enum EventId : UINT {
    EVENT_CHILDCMD = 1,
    EVENT_LOADRES = 7,
    EVENT_CREATECFGGUI = 8,
    EVENT_GETCFGGUI = 9,
    EVENT_UPDATECFGGUI = 10,
    EVENT_ONSIZE = 11,
    EVENT_WINDOWPROCESS = 12,
    EVENT_ARRANGE = 15,
    EVENT_ARRANGEEX = 17,
    EVENT_SETTVKEYFOCUS = 361,
};

#pragma pack(push, 1)

// An event about the control with this key.
template <EventId Id>
struct KeyedEvent {
    static constexpr EventId kId = Id;
    char key[kKeySize] = {};
};

// From the layout to its host.

struct EventChildCmd : KeyedEvent<EVENT_CHILDCMD> {
    UINT cmd = 0;
    UINT wparam = 0;
    UINT lparam = 0;
};

struct EventOnSize : KeyedEvent<EVENT_ONSIZE> {};

struct EventWindowProcess : KeyedEvent<EVENT_WINDOWPROCESS> {
    UINT msg = 0;
    UINT wparam = 0;
    UINT lparam = 0;
    BOOL handled = FALSE;
};

// From the host, about the layout itself.

struct EventLoadRes {
    static constexpr EventId kId = EVENT_LOADRES;
    char files[3][kFileNameSize] = {};
    char key[kKeySize] = {};
};

struct EventCreateCfgGui {
    static constexpr EventId kId = EVENT_CREATECFGGUI;
    char file[kFileNameSize] = {};
    char key[kKeySize] = {};
};

struct EventUpdateCfgGui {
    static constexpr EventId kId = EVENT_UPDATECFGGUI;
    char file[kFileNameSize] = {};
    char key[kKeySize] = {};
    char screenClass[kKeySize + 1] = {};
};

// For these three the empty key means the root.
struct EventGetCfgGui : KeyedEvent<EVENT_GETCFGGUI> {
    GUI* gui = nullptr;
};
struct EventArrange : KeyedEvent<EVENT_ARRANGE> {};
struct EventArrangeEx : KeyedEvent<EVENT_ARRANGEEX> {};

struct EventSetTVKeyFocus : KeyedEvent<EVENT_SETTVKEYFOCUS> {};

#pragma pack(pop)

static_assert(sizeof(EventChildCmd) == 76 && sizeof(EventOnSize) == 64 && sizeof(EventWindowProcess) == 77);
static_assert(sizeof(EventLoadRes) == 832 && sizeof(EventCreateCfgGui) == 320 && sizeof(EventUpdateCfgGui) == 385);
static_assert(sizeof(EventGetCfgGui) == kKeySize + sizeof(void*));

}  // namespace ClientInterface::EVENT::BASIC

namespace event = ClientInterface::EVENT::BASIC;
