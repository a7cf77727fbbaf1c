// The private state of the client's card level: whether it waits for a flight, and its one-shot timers.
#pragma once

#include <map>
#include <vector>

#include "Platform/Types.h"

class CCLCL {
public:
    void reset() { *this = {}; }

    void SetWaitingFlyEnd(bool waiting) { m_bWaitingFlyEnd = waiting; }
    bool IsWaitingFlyEnd() const { return m_bWaitingFlyEnd; }

    void SetTickTimer(LONG id, DWORD start, DWORD duration) { m_mapTickTimers[id] = {start, duration}; }
    void ClearTickTimer(LONG id) { m_mapTickTimers.erase(id); }
    // The timers that have run for longer than their duration, by ascending id.
    void GetTimeUps(DWORD now, std::vector<LONG>& ids) const {
        ids.clear();
        for (const auto& [id, tick] : m_mapTickTimers) {
            if (now - tick.start > tick.duration) ids.push_back(id);
        }
    }

private:
    struct TICK {
        DWORD start = 0;
        DWORD duration = 0;
    };

    bool m_bWaitingFlyEnd = false;
    std::map<LONG, TICK> m_mapTickTimers;
};
