// The row's animations. Each watches one tile, and goes on when that tile has landed or faded.
#include <algorithm>

#include "Library/DRQ/Mahjong/Rows/HandMahUI.h"
#include "Library/GUI/Basics/TickCount.h"

namespace {

constexpr UINT kDealBatch = 4;
constexpr UINT kDealFrames = 12;
constexpr LONG kDealPauseFrames = 30;
// Goes with kDealPauseFrames: that one delays the tiles and this one their sound, so change both
// together. They match at 60 frames a second.
constexpr DWORD kDealPauseMs = 500;
constexpr DWORD kSortPauseMs = 500;
constexpr UINT kSortFrames = 20;
constexpr UINT kLastTileFrames = 40;
constexpr UINT kJokerFrames = 20;
constexpr LONG kJokerDropHeight = 50;

// Forgets a moment once it lies more than `wait` back, and answers TRUE that one time.
bool TakeIfPast(std::optional<DWORD>& moment, DWORD wait) {
    // The unsigned difference is read as signed, so a moment may lie in the future and the tick
    // count may wrap. A moment of 1500 with no wait gives -500 at tick 1000, and is taken from
    // 1501 on.
    if (!moment || static_cast<LONG>(GetTickCount() - *moment - wait) <= 0) return false;
    moment.reset();
    return true;
}

}  // namespace

void HandMahUI::StopMahMoving() {
    for (MahUI* tile : m_tiles) tile->StopMoving();
}

void HandMahUI::ForgetFlights() {
    m_watched = nullptr;
    m_nextBatch.reset();
    m_jokerCount = 0;
    m_jokerStage = JokerStage::None;
    if (std::exchange(m_jokersTookCapture, false)) SetCapture(TRUE);
}

void HandMahUI::RunFlightTimers() {
    if (TakeIfPast(m_sortStart, kSortPauseMs)) {
        SendChildCommand(UICMD_HAND_MAH_FLY_END, reinterpret_cast<WPARAM>(this), mahjong::kSortPauseOver);
    }
    if (TakeIfPast(m_putDownTime, 0)) PlaySound(GetPutDownEffect());
}

void HandMahUI::OnWatchedTileReport(UINT code) {
    if (code == UICMD_MOVE_FINISHED && m_nextBatch) {
        FlyNext4Mah(*m_nextBatch);
    } else if (code == UICMD_FADE_FINISHED && m_jokerStage != JokerStage::None) {
        // m_watched stays the same joker through both stages, so its first finished fade starts
        // the landing and its second ends the flight.
        FlyJokerMah(m_jokerStage == JokerStage::Vanishing ? JokerStage::Landing : JokerStage::Done);
    }
}

void HandMahUI::DropTiles(UINT first, UINT end, UINT frames, LONG delay) {
    for (UINT index = first; index < end; ++index) m_tiles[index]->FlyMah(frames, kDropHeight, MahUI::kFadeIn, delay);
    m_watched = m_tiles[end - 1];
    m_nextBatch = end;
}

void HandMahUI::FlyTakeFirstMahs() {
    for (MahUI* tile : m_tiles) tile->SetRender(FALSE);
    if (GetMahCount() >= kDealBatch) FlyNext4Mah(0);
}

// Called again as each batch lands. With 14 tiles the batches start at 0, 4, 8 and 12, the last
// has two tiles, and the call with 14 ends the flight. Sorts and single drops end here too, as
// their next batch lies past the last tile.
void HandMahUI::FlyNext4Mah(UINT first) {
    if (first >= GetMahCount()) {
        // Cleared before the report, so that a flight the owner starts in answer is not wiped.
        m_nextBatch.reset();
        m_watched = nullptr;
        SendChildCommand(UICMD_HAND_MAH_FLY_END, reinterpret_cast<WPARAM>(this), mahjong::kTilesLanded);
        return;
    }
    const bool pauses = first > 0 || GetMahCount() < kDealBatch;
    DropTiles(first, std::min(first + kDealBatch, GetMahCount()), kDealFrames, pauses ? kDealPauseFrames : 0);
    m_putDownTime = GetTickCount() + (pauses ? kDealPauseMs : 0);
}

void HandMahUI::FlySortMahs(BYTE step) {
    // Only starts the clock: when it runs out the owner gets kSortPauseOver, and the drop waits
    // for a call with kSortDrop.
    if (step == kSortPause) m_sortStart = GetTickCount();
    if (step == kSortDrop && !m_tiles.empty()) {
        DropTiles(0, GetMahCount(), kSortFrames, 0);
        m_putDownTime = GetTickCount();
    }
}

void HandMahUI::FlyLastMah() {
    if (!m_tiles.empty()) DropTiles(GetMahCount() - 1, GetMahCount(), kLastTileFrames, 0);
}

BOOL HandMahUI::FlyJokerMah(const std::vector<TMAH_C>& tiles) {
    if (tiles.size() != m_tiles.size()) return FALSE;
    std::vector<BYTE> unclaimed;
    for (const TMAH_C& record : tiles) {
        if (record.joker == TMAH_C::kJoker) unclaimed.push_back(record.value);
    }

    std::vector<MahUI*> order;
    UINT jokers = 0;
    for (MahUI* tile : m_tiles) {
        // Matched by value, not by index, and each record is used once. Tiles 3, 7, 5, 7 with one
        // joker record of 7 become 7, 3, 5, 7.
        const auto joker = std::ranges::find(unclaimed, tile->GetMah().value);
        if (joker == unclaimed.end()) {
            order.push_back(tile);
            continue;
        }
        unclaimed.erase(joker);
        tile->SetJoker(TMAH_C::kJoker);
        order.insert(order.begin() + jokers++, tile);
    }
    if (order == m_tiles) return TRUE;

    m_tiles = std::move(order);
    // The order has changed, so there is at least one joker, and the flight has a tile to watch.
    m_jokerCount = jokers;
    // During an earlier joker flight capture is already off, so the old flag must be kept.
    m_jokersTookCapture = m_jokersTookCapture || IsCapture();
    SetCapture(FALSE);
    FlyJokerMah(JokerStage::Vanishing);
    return TRUE;
}

void HandMahUI::FlyJokerMah(JokerStage stage) {
    m_jokerStage = stage;
    if (stage == JokerStage::Vanishing) {
        for (MahUI* joker : std::span(m_tiles).first(m_jokerCount)) {
            joker->FlyMah(kJokerFrames, 0, MahUI::kFadeOut, 0);
            m_watched = joker;
        }
    } else if (stage == JokerStage::Landing) {
        LandJokers();
    } else {
        ForgetFlights();
        SetCapture(TRUE);
    }
}

// The other tiles make room first, and then the jokers drop into it.
void HandMahUI::LandJokers() {
    for (MahUI* tile : std::span(m_tiles).subspan(m_jokerCount)) SlideHome(*tile, kJokerFrames);
    for (MahUI* joker : std::span(m_tiles).first(m_jokerCount)) {
        joker->StopMoving();
        SendToBack(*joker);
        joker->SetStartPos(PlaceOf(*joker));
        // The delay equals the length of the slides above, so a joker starts to fall as the others
        // come to rest.
        joker->FlyMah(kJokerFrames, kJokerDropHeight, MahUI::kFadeIn, kJokerFrames);
    }
}
