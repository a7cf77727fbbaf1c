/*
 * Builds announcements of up to three texts by cloning hidden templates onto a new item, and
 * stacks the items downward. InsertAnnounce has CreateAnnounce make the texts, record them with
 * the item's size and settle the item through Arrange, and then aligns the texts. Two lists run
 * parallel to the items, and the recorded heights decide where the next item goes.
 */
#include "Library/DRQ/Panels/uiAnnouncePanel.h"

#include "Library/DRQ/Panels/PanelItems.h"

GUI_DEFINE_CLASS(uiAnnouncePanel, uiBrowse);

namespace {

// As wide as its template and as tall as its text.
uiBMText* MakeText(const char* caption, uiBMText* model, GUI& item, const char* text) {
    uiBMText* clone = model ? gui::CloneText(caption, *model, item, gui::PlacementOf(*model)) : nullptr;
    if (!clone) return nullptr;
    clone->SetDimensions({model->GetDimensions().cx, 0});
    clone->SetText(text ? text : "");
    return clone;
}

LONG HeightWithOffset(const uiBMText* text, const uiBMText* model) {
    // A text that was not made takes no room.
    return text && model ? text->GetGuiH() + gui::PlacementOf(*model).offset.y : 0;
}

}  // namespace

void uiAnnouncePanel::SetLPAnnounceText_Head(uiBMText* model) {
    gui::KeepHidden(m_templates.head, model);
}

void uiAnnouncePanel::SetLPAnnounceText_Info(uiBMText* model) {
    gui::KeepHidden(m_templates.info, model);
}

void uiAnnouncePanel::SetLPAnnounceText_End(uiBMText* model) {
    gui::KeepHidden(m_templates.end, model);
}

BOOL uiAnnouncePanel::InsertAnnounce(const char* head, const char* info, const char* end) {
    // An end text alone is refused. The texts are aligned last, once the item has its final
    // height.
    return (head || info) && CreateAnnounce(head, info, end) && ArrangeButton(GetButtonCount() - 1);
}

BOOL uiAnnouncePanel::CreateAnnounce(const char* head, const char* info, const char* end) {
    if ((!m_templates.head && !m_templates.info) || !CreateButton()) return FALSE;
    GUI& item = *NewestItem();
    // An announcement that lacks a text its template asks for is not recorded, and the item stays as far as it got.
    const auto make = [&](GuiPtr<uiBMText>& slot, const char* caption, uiBMText* model, const char* text) {
        slot = MakeText(caption, model, item, text);
        // Without a template the slot may stay null; with one, a null is a failure.
        return !model || slot;
    };
    AnInfo entry;
    if (!make(entry.head, "AnnounceHead", m_templates.head, head) ||
        !make(entry.info, "AnnounceInfo", m_templates.info, info) ||
        !make(entry.end, "AnnounceEnd", m_templates.end, end)) {
        return FALSE;
    }
    // With a head of 20 at offset 5, an info of 40 at offset 10 and an end of 15, the item is 25 +
    // 50 + 15 = 90 high.
    const LONG height = HeightWithOffset(entry.head, m_templates.head) +
                        HeightWithOffset(entry.info, m_templates.info) + (entry.end ? entry.end->GetGuiH() : 0);
    // Growing to the item count leaves empty entries for items that were not recorded, so an index
    // means the same in both lists and among the items.
    m_entries.resize(GetButtonCount());
    m_sizes.resize(GetButtonCount());
    m_entries.back() = entry;
    m_sizes.back() = {item.GetGuiW(), height};
    item.SetSize(item.GetGuiW(), height);
    return Arrange();
}

AnInfo uiAnnouncePanel::GetTextAnnounce(UINT index) const {
    return index < m_entries.size() ? m_entries[index] : AnInfo{};
}

BOOL uiAnnouncePanel::ArrangeButton(UINT index) {
    GUI* item = GetButton(index);
    if (!item) return FALSE;
    const AnInfo entry = GetTextAnnounce(index);
    panel::Realign(entry.head, item, m_templates.head);
    panel::Realign(entry.info, item, m_templates.info);
    // The info text starts beneath the head and the head's own offset.
    if (entry.info && m_templates.info) entry.info->SetOffsetVert(HeightWithOffset(entry.head, m_templates.head));
    panel::Realign(entry.end, item, m_templates.end);
    return TRUE;
}

LONG uiAnnouncePanel::GetStartPosByIndex(UINT index) const {
    // An index equal to the count is allowed and gives the place after the last item. From a start
    // of 10, with heights 30 and 50 and a distance of 5, index 1 gives 45 and index 2 gives 100.
    if (index > m_sizes.size()) return 0;
    LONG y = m_startY;
    for (UINT earlier = 0; m_sizes.size() > 1 && earlier < index; ++earlier) y += m_sizes[earlier].cy + m_distanceY;
    return y;
}

BOOL uiAnnouncePanel::Arrange() {
    GUI* newest = NewestItem();
    if (!newest) return FALSE;
    const UINT count = GetButtonCount();
    const POINT place{m_startX, GetStartPosByIndex(count - 1)};
    if (count > 1) CreateHorLine(place.x, place.y);
    // With a single entry GetStartPosByIndex adds no heights, so the content's end is taken from
    // the item itself.
    SettleItem(*newest, place, count > 1 ? GetStartPosByIndex(count) : place.y + newest->GetGuiH());
    return TRUE;
}

void uiAnnouncePanel::ForgetParts() {
    GrowingPanel::ForgetParts();
    m_entries.clear();
    m_sizes.clear();
}
