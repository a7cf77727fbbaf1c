/*
 * Displays an integer through ten child controls that are made once and then switched to the
 * frames they need. CreateEx has to come first, because SetNumber passes over places that do not
 * exist. SetNumber turns the value into characters, gives each a frame, hides the leftover places
 * and sizes the control by what ArrangeNumber returns.
 */
#include "Library/GUI/Controls/Displays/uiNumber.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

GUI_DEFINE_CLASS(uiNumber, GUI);

namespace {

// In the order of a group's frames.
constexpr std::string_view kSymbols = "0123456789+-";
constexpr std::size_t kMostSymbols = 9;

}  // namespace

BOOL uiNumber::CreateEx(const char* animation) {
    for (auto& place : m_places) {
        // A call after a failed one makes just the places still missing.
        if (place) continue;
        auto digit = std::make_unique<GUI>();
        if (!digit->FromAnimate("数字", animation, 0, 0, this, nullptr)) return FALSE;
        place = digit.release();
        AppendChild(place.Get(), 0, 0);
        place->SetRender(FALSE, FALSE, FALSE);
    }
    return TRUE;
}

BOOL uiNumber::SetNumber(int value, BOOL withSign) {
    const std::string symbols = (withSign && value > 0 ? "+" : "") + std::to_string(value);
    // The sign takes a place too: 123456789 fits without a sign, but as +123456789 it has ten
    // symbols and is refused. Zero never gets a plus.
    if (symbols.size() > kMostSymbols || (value < 0 && !withSign)) return FALSE;

    for (std::size_t index = 0; index < m_places.size(); ++index) {
        GUI* place = m_places[index].Get();
        if (!place) continue;
        const bool used = index < symbols.size();
        // The frame is the group's start plus the symbol's position in kSymbols: in group 1 a 5 is
        // frame 12 + 5 = 17 and a minus 12 + 11 = 23.
        if (used)
            place->GoAniFrame(static_cast<LONG>(m_group * kSymbols.size() + kSymbols.find(symbols[index])), TRUE,
                              FALSE);
        place->SetRender(used, FALSE, FALSE);
    }
    // Must follow the loop, since ArrangeNumber counts the places that are shown.
    SetSize(ArrangeNumber(), GetGuiH());
    return TRUE;
}

// Hidden places are positioned as well, but only shown ones count for the width: three shown
// places, the first 20 wide, give 60. Without any place the result is 0.
LONG uiNumber::ArrangeNumber() {
    std::optional<LONG> firstWidth;
    LONG shown = 0;
    for (std::size_t index = 0; index < m_places.size(); ++index) {
        GUI* place = m_places[index].Get();
        if (!place) continue;
        if (!firstWidth) firstWidth = place->GetGuiW();
        place->SetStartPos(static_cast<LONG>(index) * place->GetGuiW(), 0);
        if (place->IsRender()) ++shown;
    }
    return firstWidth.value_or(0) * shown;
}

void uiNumber::OnSize(LONG, LONG) {
    ArrangeNumber();
}
