/*
 * Adds lines one at a time until the maximum is reached, then recycles the oldest item for each
 * new line. InsertChat has CreateChat clone a new item and its line, or has ReuseOldestLine rotate
 * the ones there are; both leave the item to fill at the last index. m_lines runs parallel to
 * m_buttons, so the two must be resized and rotated together.
 */
#include "Library/DRQ/Panels/uiChatPanel.h"

#include <algorithm>

#include "Library/DRQ/Panels/PanelItems.h"

GUI_DEFINE_CLASS(uiChatPanel, uiBrowse);

void uiChatPanel::SetLPChatText(uiBMText* model) {
    gui::KeepHidden(m_textTemplate, model);
}

void uiChatPanel::SetLPEmotion(GUI* model) {
    gui::KeepHidden(m_emotionTemplate, model);
}

BOOL uiChatPanel::InsertChat(const char* text) {
    if (!text) return FALSE;
    // A maximum of 0 means no limit.
    if (MaxCount() != 0 && GetButtonCount() == MaxCount()) {
        ReuseOldestLine();
    } else if (!CreateChat()) {
        return FALSE;
    }
    // A reused slot whose line was never made still counts as the text being shown in turn.
    const UINT newest = GetButtonCount() - 1;
    if (uiBMText* line = GetTextChat(newest)) line->SetText(text);
    ArrangeButton(newest);
    return TRUE;
}

BOOL uiChatPanel::CreateChat() {
    if ((!m_textTemplate && !m_emotionTemplate) || !CreateButton()) return FALSE;
    GUI& item = *NewestItem();
    m_lines.resize(GetButtonCount());
    if (m_textTemplate) {
        m_lines.back() = gui::CloneText("Chat", *m_textTemplate, item, gui::PlacementOf(*m_textTemplate));
    } else {
        // The frame is the item's own index, so the third item shows frame 2.
        m_lines.back() = panel::ClonePicture("BrowseBtn", *m_emotionTemplate, GetButtonCount() - 1, item,
                                             gui::PlacementOf(*m_emotionTemplate));
    }
    return Arrange() && m_lines.back();
}

// Every item moves up one place, and the oldest takes the last.
void uiChatPanel::ReuseOldestLine() {
    // Copied before the rotation, which changes what each index refers to. With A, B and C at y 0,
    // 20 and 40, the order becomes B, C, A, and they then take 0, 20 and 40.
    std::vector<POINT> places;
    places.reserve(m_buttons.size());
    for (const GUI* item : m_buttons) places.push_back(item ? item->GetStartPos() : POINT{});
    m_lines.resize(m_buttons.size());
    std::ranges::rotate(m_buttons, m_buttons.begin() + 1);
    std::ranges::rotate(m_lines, m_lines.begin() + 1);
    for (UINT index = 0; index < GetButtonCount(); ++index) {
        if (GUI* item = GetButton(index)) item->SetStartPos(places[index]);
    }
}

uiBMText* uiChatPanel::GetTextChat(UINT index) const {
    return dynamic_cast<uiBMText*>(panel::PartAt(m_lines, index));
}

GUI* uiChatPanel::GetGuiEmotion(UINT index) const {
    return panel::PartAt(m_lines, index);
}

BOOL uiChatPanel::ArrangeButton(UINT index) {
    GUI* line = panel::PartAt(m_lines, index);
    panel::Realign(line, GetButton(index), m_textTemplate ? m_textTemplate.Get() : m_emotionTemplate.Get());
    return line != nullptr;
}

BOOL uiChatPanel::Arrange() {
    GUI* newest = NewestItem();
    if (!newest) return FALSE;
    // For a single item the index wraps around to the largest UINT, so this relies on GetButton
    // giving null there.
    const GUI* previous = GetButton(GetButtonCount() - 2);
    const POINT place = previous ? PlaceAfter(*previous, newest->GetSize()) : POINT{m_startX, m_startY};
    SettleItem(*newest, place, previous ? place.y + newest->GetGuiH() : 0);
    return TRUE;
}

// Also draws the separator that goes between the two items.
POINT uiChatPanel::PlaceAfter(const GUI& previous, const SIZE& item) {
    const SIZE viewport = ViewportSize();
    const POINT beside{previous.GetStartPosX() + m_distanceX, previous.GetStartPosY()};
    // An item must fit whole. With a start of 0, a distance of 100, items 90 wide and a viewport
    // of 320, x may reach 230: three items stand at 0, 100 and 200, and the fourth wraps.
    if (beside.x <= viewport.cx - item.cx) {
        // Drawn from the first row only, which gives one vertical line for each further column.
        if (m_emotionTemplate && beside.y == m_startY) CreateVerLine(beside.x, beside.y);
        return beside;
    }
    const POINT below{m_startX, NextLine(beside.y, m_distanceY, item.cy, m_startY, viewport.cy)};
    CreateHorLine(below.x, below.y);
    return below;
}

void uiChatPanel::ForgetParts() {
    GrowingPanel::ForgetParts();
    m_lines.clear();
}
