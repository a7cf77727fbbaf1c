// The groups into which the robot splits its hand. The search adds and removes them many times over, so they live in
// place, with room for whatever twenty cards can make.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "CardRules/Robot/RobotRecords.h"

// The answer to a question such as "the smallest pair", of which there may be none.
using MaybeSlot = std::optional<RobotSlot>;

template <class Entry, int kRoom>
class GroupList {
public:
    void Add(Entry entry) { m_entries.at(m_size++) = entry; }
    void RemoveLast() { --m_size; }

    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const Entry& operator[](int index) const { return m_entries[index]; }
    Entry* begin() { return m_entries.data(); }
    Entry* end() { return begin() + m_size; }
    const Entry* begin() const { return m_entries.data(); }
    const Entry* end() const { return begin() + m_size; }

private:
    std::array<Entry, kRoom> m_entries{};
    int m_size = 0;
};

// The ranks of the groups of one kind. The questions expect them in ascending order; their bounds are inclusive.
class SlotList : public GroupList<RobotSlot, robotslot::kCount> {
public:
    MaybeSlot LowestIn(RobotSlot low, RobotSlot high) const {
        const auto found = std::lower_bound(begin(), end(), low);
        return found != end() && *found <= high ? MaybeSlot(*found) : std::nullopt;
    }
    MaybeSlot HighestIn(RobotSlot low, RobotSlot high) const {
        const auto after = std::upper_bound(begin(), end(), high);
        return after != begin() && after[-1] >= low ? MaybeSlot(after[-1]) : std::nullopt;
    }
    MaybeSlot LowestAbove(RobotSlot slot) const { return LowestIn(slot + 1, robotslot::kBigJoker); }
    MaybeSlot HighestAbove(RobotSlot slot) const { return HighestIn(slot + 1, robotslot::kBigJoker); }
    MaybeSlot LowestUpTo(RobotSlot slot) const { return LowestIn(robotslot::kThree, slot); }
    MaybeSlot Lowest() const { return LowestUpTo(robotslot::kBigJoker); }
    MaybeSlot Highest() const { return HighestIn(robotslot::kThree, robotslot::kBigJoker); }
    bool Contains(RobotSlot slot) const { return LowestIn(slot, slot).has_value(); }
};

// Consecutive ranks: a straight, a double straight or the threes of a plane.
struct SlotRun {
    RobotSlot first = 0;
    int length = 0;

    RobotSlot Last() const { return first + length - 1; }
    bool Contains(RobotSlot slot) const { return slot >= first && slot <= Last(); }
};

// Lowest start first.
using RunList = GroupList<SlotRun, 4>;

// Planes and kickers are not groups: they are put together when a play is made.
struct HandGroups {
    SlotList singles;
    SlotList pairs;
    SlotList threes;
    SlotList bombs;
    RunList straights;
    RunList doubleStraights;
};
