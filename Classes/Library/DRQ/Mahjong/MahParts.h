// How the mahjong widgets come by their child controls.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Library/GUI/GUI.h"

namespace mahjong {

// Null on a failure. Unless it is attached, the control dies with the frame.
template <class Part>
Part* MakePart(const char* caption, LONG side) {
    auto part = std::make_unique<Part>();
    return part->Create(caption, side, side) ? part.release() : nullptr;
}

// Fills an empty slot with a new child, and answers whether the slot holds one.
template <class Part>
bool EnsurePart(GUI& parent, GuiPtr<Part>& slot, const char* caption, LONG side, BOOL capture) {
    if (slot) return true;
    Part* part = MakePart<Part>(caption, side);
    if (!parent.AppendChild(part)) return false;
    part->SetCapture(capture);
    slot = part;
    return true;
}

// A new child that shows an animation. Null when that is unknown.
inline GUI* AddPicture(GUI& parent, const char* caption, const std::string& animation) {
    auto picture = std::make_unique<GUI>();
    const bool added = picture->FromAnimate(caption, animation.c_str()) && parent.AppendChild(picture.get());
    return added ? picture.release() : nullptr;
}

// Children that were taken out of a container, kept to be used again. They die with the list.
template <class Part>
class SpareList {
public:
    explicit SpareList(const char* caption) : m_caption(caption) {}
    ~SpareList() { Clear(); }
    SpareList(const SpareList&) = delete;
    SpareList& operator=(const SpareList&) = delete;

    // The spare that has waited longest, or else a new one.
    Part* Take(GUI* owner) {
        Part* part = nullptr;
        for (; !part && !m_spares.empty(); m_spares.pop_front()) part = m_spares.front();
        if (!part) part = MakePart<Part>(m_caption, 1);
        if (part) part->SetOwner(owner);
        return part;
    }

    void Keep(Part* part) {
        if (!part) return;
        part->RemoveSelf(FALSE);
        m_spares.emplace_back(part);
    }

    // For parts that hold tiles of their own: empties each, and then the vector.
    void KeepEmptied(std::vector<Part*>& parts) {
        for (Part* part : std::exchange(parts, {})) {
            part->DeleteAllMahjongs();
            Keep(part);
        }
    }

    void Clear() {
        for (Part* part : std::exchange(m_spares, {})) delete part;
    }

private:
    const char* m_caption;
    std::deque<GuiPtr<Part>> m_spares;
};

}  // namespace mahjong
