#include "Library/DRQ/Panels/uiSitePanel.h"

#include <algorithm>
#include <utility>

#include "Library/DRQ/Panels/PanelItems.h"

GUI_DEFINE_CLASS(uiSitePanel, uiBrowse);

namespace {

uiBMText* CloneText(const char* caption, uiBMText* model, GUI& item) {
    return model ? gui::CloneText(caption, *model, item, gui::PlacementOf(*model)) : nullptr;
}

GUI* CloneLogo(const GUI* model, GUI& item) {
    GUI* logo = model ? panel::ClonePicture("MaxLogo", *model, 0, item, gui::PlacementOf(*model)) : nullptr;
    if (logo) logo->SetRender(FALSE);
    return logo;
}

void Hide(GUI* model) {
    if (model) model->SetRender(FALSE);
}

}  // namespace

BOOL uiSitePanel::OnCreate(LONG w, LONG h) {
    EnableScrollVer(FALSE);
    SetScrollSizeStyle(kScrollPaged);
    return uiBrowse::OnCreate(w, h);
}

void uiSitePanel::SetLPMaxLogo(GUI* model) {
    gui::KeepHidden(m_logoTemplate, model);
}

// The places follow from the size of one button, so that no item need be made to lay them out.
void uiSitePanel::SetRoomCount(UINT count) {
    if (m_roomCount != 0) return;
    m_roomCount = count;
    Hide(m_buttonTemplate);
    Hide(m_nameTemplate);
    Hide(m_infoTemplate);
    const std::unique_ptr<uiButton> sample = count != 0 ? MakeAnimatedButton() : nullptr;
    if (sample) {
        m_itemSize = sample->GetSize();
        m_places = ColumnPlaces(count, m_itemSize);
        FitToColumns(m_places.back().x, m_itemSize);
        m_afterStretch = WholeLength(m_places.back().x + m_itemSize.cx, ViewportSize().cx) - GetGuiW();
    }
    CreateSign();
    FollowView();
}

SIZE uiSitePanel::ContentLength() const {
    return {m_stretchStart + GetGuiW() + m_afterStretch, GetGuiH()};
}

BOOL uiSitePanel::OnUpdate(float dt) {
    const BOOL result = uiBrowse::OnUpdate(dt);
    if (!IsDragging() && !IsSettling()) FollowWithStretch();
    FollowView();
    return result;
}

// Before the item under the finger is pressed and the drag notes where the panel starts from.
void uiSitePanel::OnMouseLButton(LONG x, LONG y, UINT state) {
    if (state == kMouseDown) {
        StopSettling();
        FollowWithStretch();
        FollowView();
    }
    uiBrowse::OnMouseLButton(x, y, state);
}

// Only at rest or as a finger goes down, for a drag and a settling move each go from a place that they noted. Neither
// takes the view far from where the stretch last followed it: a finger crosses the screen at most, and a settling move
// goes a page, or ten steps of a fling in a row without pages. A quarter of the stretch is far more than any of these.
void uiSitePanel::FollowWithStretch() {
    const LONG page = ViewportSize().cx;
    if (m_places.empty() || page <= 0) return;
    const LONG stretch = GetGuiW();
    const LONG view = -GetStartPosX();
    const LONG margin = stretch / 4;
    const bool nearStart = m_stretchStart > 0 && view < margin;
    const bool nearEnd = m_afterStretch > 0 && view + page > stretch - margin;
    if (!nearStart && !nearEnd) return;

    // The view goes to the middle of the stretch, or as near to it as the ends of the row let it.
    const LONG row = ContentLength().cx;
    const LONG longest = LengthFor(row, page);
    const LONG middle = (m_stretchStart + view - longest / 2) / page * page;
    MoveStretch(std::clamp(middle, LONG{0}, row - longest));
}

// Nothing moves on the screen: the panel goes one way by as much as its items go the other.
void uiSitePanel::MoveStretch(LONG start) {
    const LONG moved = start - m_stretchStart;
    if (moved == 0) return;
    const POINT at = GetStartPos();
    const LONG row = ContentLength().cx;
    const SIZE viewport = ViewportSize();
    m_stretchStart = start;
    SetSize(LengthFor(row - start, viewport.cx), viewport.cy);
    m_afterStretch = row - start - GetGuiW();
    for (const auto& [index, item] : m_items) {
        if (item.button) item.button->SetStartPos(m_places[index].x - start, m_places[index].y);
    }
    SetStartPos(at.x + moved, at.y);
}

// The view moves by a drag, a settling move or a caller; whichever it was, the items follow before the frame is drawn.
void uiSitePanel::FollowView() {
    const Span near = NearView();
    if (m_nearView == near) return;
    m_nearView = near;
    std::erase_if(m_items, [&](auto& entry) {
        auto& [index, item] = entry;
        if (item.kept || (index >= near.first && index < near.end)) return false;
        if (item.button) item.button->RemoveSelf(TRUE);
        return true;
    });
    for (UINT index = near.first; index < near.end; ++index) Make(index);
}

// The columns run rightwards, so the items of a stretch of the panel lie together in the list.
uiSitePanel::Span uiSitePanel::NearView() {
    const LONG page = ViewportSize().cx;
    const LONG view = m_stretchStart - GetStartPosX();
    const LONG left = view - page;
    const LONG right = view + 2 * page;
    const auto first =
        std::ranges::partition_point(m_places, [&](POINT place) { return place.x + m_itemSize.cx <= left; });
    const auto end = std::ranges::partition_point(m_places, [&](POINT place) { return place.x < right; });
    const auto indexOf = [&](auto place) { return static_cast<UINT>(place - m_places.begin()); };
    return {indexOf(first), std::max(indexOf(first), indexOf(end))};
}

uiSitePanel::Item* uiSitePanel::Reach(UINT index) {
    Item* item = Make(index);
    if (item && m_filling != index) item->kept = true;
    return item;
}

uiSitePanel::Item* uiSitePanel::Make(UINT index) {
    if (index >= m_places.size()) return nullptr;
    if (const auto made = m_items.find(index); made != m_items.end()) return &made->second;

    std::unique_ptr<uiButton> button = MakeAnimatedButton();
    if (!button) return nullptr;
    GUI& shown = *button;
    AppendChild(button.release(), m_places[index].x - m_stretchStart, m_places[index].y);
    Item& item = m_items[index];
    item.button = &shown;
    item.name = CloneText("SiteName", m_nameTemplate, shown);
    item.info = CloneText("SiteInfo", m_infoTemplate, shown);
    item.logo = CloneLogo(m_logoTemplate, shown);
    Fill(index);
    return &item;
}

void uiSitePanel::Fill(UINT index) {
    if (!m_filler) return;
    const std::optional<UINT> outer = std::exchange(m_filling, index);
    m_filler(index);
    m_filling = outer;
}

void uiSitePanel::RefillItem(UINT index) {
    if (m_items.contains(index)) Fill(index);
}

void uiSitePanel::ArrangeButton(UINT index) {
    const auto made = m_items.find(index);
    if (made == m_items.end()) return;
    const Item& item = made->second;
    panel::Realign(item.name, item.button, m_nameTemplate);
    panel::Realign(item.info, item.button, m_infoTemplate);
    panel::Realign(item.logo, item.button, m_logoTemplate);
}

GUI* uiSitePanel::GetButton(UINT index) const {
    const Item* item = Reach(index);
    return item ? item->button.Get() : nullptr;
}

uiBMText* uiSitePanel::GetTextName(UINT index) const {
    const Item* item = Reach(index);
    return item ? item->name.Get() : nullptr;
}

uiBMText* uiSitePanel::GetTextInfo(UINT index) const {
    const Item* item = Reach(index);
    return item ? item->info.Get() : nullptr;
}

GUI* uiSitePanel::GetMaxLogo(UINT index) const {
    const Item* item = Reach(index);
    return item ? item->logo.Get() : nullptr;
}

std::optional<LONG> uiSitePanel::ButtonLeft(UINT index) const {
    return index < m_places.size() ? std::optional(m_places[index].x) : std::nullopt;
}

void uiSitePanel::VisitMadeButtons(const std::function<bool(UINT index, GUI& item)>& visit) const {
    for (const auto& [index, item] : m_items) {
        if (item.button && visit(index, *item.button)) return;
    }
}

void uiSitePanel::ClearSiteUI() {
    DropItems();
    for (GUI* sign : std::exchange(m_signs, {})) {
        if (sign) sign->RemoveSelf(TRUE);
    }
    ForgetItems();
}

void uiSitePanel::DropItems() {
    for (const auto& [index, item] : std::exchange(m_items, {})) {
        if (item.button) item.button->RemoveSelf(TRUE);
    }
}

// A list whose stretch had moved along starts again from its first page, for the place of the view in it lies beyond
// where the panel can be put.
void uiSitePanel::ForgetItems() {
    m_items.clear();
    m_places.clear();
    m_nearView.reset();
    m_roomCount = 0;
    m_afterStretch = 0;
    if (std::exchange(m_stretchStart, 0) != 0) SetStartPos(0, GetStartPosY());
}

void uiSitePanel::ForgetParts() {
    uiBrowse::ForgetParts();
    ForgetItems();
}
