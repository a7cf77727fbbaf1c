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
    }
    CreateSign();
    FollowView();
}

BOOL uiSitePanel::OnUpdate(float dt) {
    const BOOL result = uiBrowse::OnUpdate(dt);
    FollowView();
    return result;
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
    const LONG left = -GetStartPosX() - page;
    const LONG right = -GetStartPosX() + 2 * page;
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
    AppendChild(button.release(), m_places[index].x, m_places[index].y);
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

void uiSitePanel::ForgetItems() {
    m_items.clear();
    m_places.clear();
    m_nearView.reset();
    m_roomCount = 0;
}

void uiSitePanel::ForgetParts() {
    uiBrowse::ForgetParts();
    ForgetItems();
}
