// Event records as the bytes that Invoke carries.
#pragma once

#include <cstring>
#include <span>
#include <string_view>

#include "Library/DRQ/Client/ClientInterface.h"
#include "Library/DRQ/Client/Events.h"
#include "Platform/Text.h"

namespace layout {

inline constexpr int kEventDone = 0;
inline constexpr int kEventFailed = -1;

// A record for the control with that key; a key that is too long is cut.
template <class Record>
Record EventFor(std::string_view key) {
    Record record;
    platform::CopyText(record.key, key);
    return record;
}

inline event::EventSetEnabled SetEnabledEvent(std::string_view key, BOOL enabled) {
    auto record = EventFor<event::EventSetEnabled>(key);
    record.enabled = enabled;
    return record;
}

inline event::EventReStartAni ReStartAniEvent(std::string_view key, LONG repeat, LONG frameStep, BOOL silent) {
    auto record = EventFor<event::EventReStartAni>(key);
    record.repeat = repeat;
    record.frameStep = frameStep;
    record.silent = silent;
    return record;
}

// To a view or to a shell, which may write its answer into the record.
template <class Record>
int SendEvent(auto& receiver, IClientUnknown* sender, Record& record) {
    return receiver.Invoke(sender, Record::kId, reinterpret_cast<const char*>(&record), sizeof record);
}

inline bool IsTerminated(std::span<const char> field) {
    return std::memchr(field.data(), '\0', field.size()) != nullptr;
}

// The sender's own record, so that answers reach it. Null when the bytes are too few or the key is not terminated.
template <class Record>
Record* ReceiveEvent(const char* data, UINT len) {
    static_assert(alignof(Record) == 1, "a record may lie at any address");
    auto* record = reinterpret_cast<Record*>(const_cast<char*>(data));
    return record && len >= sizeof(Record) && IsTerminated(record->key) ? record : nullptr;
}

}  // namespace layout
