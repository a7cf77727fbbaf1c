#include "Library/GUI/Controls/Scrolling/uiBrowse.h"

#include <algorithm>
#include <cstdlib>

#include "Library/GUI/Controls/Lists/LayoutTemplate.h"
#include "Platform/Text.h"

GUI_DEFINE_CLASS(uiBrowse, uiPanel);

namespace {

constexpr const char* kButtonCaption = "BrowseBtn";
constexpr LONG kSignPitch = 40;
// A panel dragged further than this is being scrolled, not tapped.
constexpr LONG kTapSlack = 10;

bool BeyondTapSlack(const POINT& from, const POINT& to) {
    return std::abs(to.x - from.x) > kTapSlack || std::abs(to.y - from.y) > kTapSlack;
}

bool StrictlyInside(const RECT& box, const POINT& point) {
    return point.x > box.left && point.x < box.right && point.y > box.top && point.y < box.bottom;
}

RECT WorldBox(const GUI& control) {
    RECT box;
    return control.GetWorldRectInScale(box);
}

}  // namespace

void uiBrowse::SetLPPanelBtn(uiButton* button) {
    gui::KeepHidden(m_buttonTemplate, button);
}

void uiBrowse::SetLPPanelSign(GUI* sign) {
    gui::KeepHidden(m_signTemplate, sign);
}

void uiBrowse::AddCover(GUI* cover) {
    if (cover) m_covers.emplace_back(cover);
}

void uiBrowse::ForgetParts() {
    uiPanel::ForgetParts();
    m_buttons.clear();
    m_signs.clear();
    m_covers.clear();
    m_buttonTemplate = nullptr;
    m_signTemplate = nullptr;
}

GUI* uiBrowse::GetButton(UINT index) const {
    return index < m_buttons.size() ? m_buttons[index].Get() : nullptr;
}

UINT uiBrowse::GetColCount() const {
    const std::optional<LONG> first = ButtonLeft(0);
    if (!first) return 0;
    if (GetButtonCount() == 1) return 1;
    for (UINT index = 1; index < GetButtonCount(); ++index) {
        const std::optional<LONG> left = ButtonLeft(index);
        if (left && *left != *first) return index;
    }
    return 0;
}

std::optional<LONG> uiBrowse::ButtonLeft(UINT index) const {
    const GUI* button = uiBrowse::GetButton(index);
    return button ? std::optional(button->GetStartPosX()) : std::nullopt;
}

void uiBrowse::VisitMadeButtons(const std::function<bool(UINT index, GUI& item)>& visit) const {
    for (UINT index = 0; index < m_buttons.size(); ++index) {
        if (GUI* item = m_buttons[index].Get(); item && visit(index, *item)) return;
    }
}

UINT uiBrowse::GetRowCount() const {
    const UINT columnLength = GetColCount();
    return columnLength != 0 ? GetButtonCount() / columnLength + 1 : 0;
}

BOOL uiBrowse::CreateButtons(UINT count) {
    if (!m_buttonTemplate) return FALSE;
    m_buttonTemplate->SetRender(FALSE, FALSE, FALSE);
    for (UINT made = 0; made < count; ++made)
        if (!AddAnimatedButton()) return FALSE;
    return TRUE;
}

BOOL uiBrowse::CreateButton() {
    if (!m_buttonTemplate) return FALSE;
    m_buttonTemplate->SetRender(FALSE, FALSE, FALSE);
    if (!platform::TextOf(m_buttonTemplate->GetResName()).empty()) return AddAnimatedButton();

    auto plain = std::make_unique<GUI>();
    const SIZE size = m_buttonTemplate->GetSize();
    if (!plain->Create(kButtonCaption, size.cx, size.cy, nullptr, nullptr)) return FALSE;
    AddButton(std::move(plain));
    return TRUE;
}

std::unique_ptr<uiButton> uiBrowse::MakeAnimatedButton() const {
    if (!m_buttonTemplate) return nullptr;
    auto button = std::make_unique<uiButton>();
    if (!button->FromAnimate(kButtonCaption, m_buttonTemplate->GetResName(), nullptr)) return nullptr;
    button->SetCapture(FALSE);
    return button;
}

bool uiBrowse::AddAnimatedButton() {
    std::unique_ptr<uiButton> button = MakeAnimatedButton();
    if (!button) return false;
    AddButton(std::move(button));
    return true;
}

void uiBrowse::AddButton(std::unique_ptr<GUI> button) {
    button->SetCapture(FALSE);
    m_buttons.emplace_back(button.get());
    AppendChild(button.release(), 0, 0);
}

BOOL uiBrowse::Arrange() {
    GUI* first = uiBrowse::GetButton(0);
    if (!first) return FALSE;
    const SIZE item = first->GetSize();
    const std::vector<POINT> places = ColumnPlaces(static_cast<UINT>(m_buttons.size()), item);
    for (UINT index = 0; index < m_buttons.size(); ++index) {
        if (m_buttons[index]) m_buttons[index]->SetStartPos(places[index]);
    }
    FitToColumns(places.back().x, item);
    return TRUE;
}

std::vector<POINT> uiBrowse::ColumnPlaces(UINT count, SIZE item) {
    const SIZE viewport = ViewportSize();
    std::vector<POINT> places;
    places.reserve(count);
    POINT place{m_startX, m_startY};
    for (UINT index = 0; index < count; ++index) {
        if (index > 0) place.y += m_distanceY;
        if (index > 0 && place.y > viewport.cy - item.cy)
            place = POINT{NextLine(place.x, m_distanceX, item.cx, m_startX, viewport.cx), m_startY};
        places.push_back(place);
    }
    return places;
}

void uiBrowse::FitToColumns(LONG lastColumn, SIZE item) {
    const SIZE viewport = ViewportSize();
    SetSize(LengthFor(lastColumn + item.cx, viewport.cx), viewport.cy);
}

LONG uiBrowse::NextLine(LONG place, LONG distance, LONG itemLength, LONG start, LONG viewport) const {
    const LONG end = place + distance + itemLength;
    const bool straddles = IsPaged() && viewport > 0 && end % viewport < place % viewport;
    return straddles ? end / viewport * viewport + start : place + distance;
}

LONG uiBrowse::WholeLength(LONG content, LONG viewport) const {
    const LONG length = std::max(content, viewport);
    if (!IsPaged() || viewport <= 0) return length;
    return (length / viewport + (length % viewport != 0 ? 1 : 0)) * viewport;
}

// A control's side reads as kMostPixels at most, and one that is longer would be placed by a length that it does not
// have: the content beyond stays out of reach rather than carry the whole panel off the screen.
LONG uiBrowse::LengthFor(LONG content, LONG viewport) const {
    const LONG length = std::clamp(content, viewport, std::max(viewport, kMostPixels));
    if (!IsPaged() || viewport <= 0) return length;
    return std::min(WholeLength(length, viewport), std::max(kMostPixels / viewport, LONG{1}) * viewport);
}

BOOL uiBrowse::CreateSign() {
    GUI* viewport = GetParent();
    if (!viewport || !IsPaged() || !m_signTemplate) return FALSE;
    m_signTemplate->SetRender(FALSE, FALSE, FALSE);
    for (const auto& stale : m_signs)
        if (stale) stale->RemoveSelf(TRUE);
    m_signs.clear();

    const LONG pages = viewport->GetGuiW() > 0 ? std::min(ContentLength().cx / viewport->GetGuiW(), kMostSigns) : 0;
    for (LONG page = 0; page < pages; ++page) {
        auto sign = std::make_unique<GUI>();
        if (!sign->FromAnimate("BrowseSign", m_signTemplate->GetResName(), 0, 0, nullptr, nullptr)) return FALSE;
        sign->SetCapture(FALSE);
        m_signs.emplace_back(sign.get());
        viewport->AppendChild(sign.release(), 0, 0);
    }
    PlaceSigns();
    LightSign(0);
    return TRUE;
}

// The row is centred on the viewport and shifted by the template's position.
void uiBrowse::PlaceSigns() {
    if (m_signs.empty()) return;
    const LONG rowWidth = static_cast<LONG>(m_signs.size() - 1) * kSignPitch + m_signs.front()->GetGuiW();
    POINT offset = m_signTemplate->GetStartPos();
    offset.x -= rowWidth / 2;
    for (const auto& sign : m_signs) {
        sign->SetReference(GetParent(), HOR_ALIGN::CENTER_LEFT, VER_ALIGN::TOP_TOP, offset);
        offset.x += kSignPitch;
    }
}

void uiBrowse::SetPanelSign() {
    if (!GetParent() || !IsPaged() || !m_signTemplate) return;
    const LONG pageWidth = ViewportSize().cx;
    LightSign(pageWidth > 0 ? std::max(ContentBefore().x - GetStartPosX(), 0) / pageWidth : 0);
}

void uiBrowse::LightSign(UINT page) {
    for (UINT index = 0; index < m_signs.size(); ++index)
        if (m_signs[index]) m_signs[index]->GoAniFrame(index == page ? 1 : 0, FALSE, FALSE);
}

void uiBrowse::OnAutoMoveFinish() {
    SetPanelSign();
    uiPanel::OnAutoMoveFinish();
}

void uiBrowse::OnMouseLButton(LONG x, LONG y, UINT state) {
    if (state == kMouseDown) PressItem();
    if (state == kMouseUp && ClickPressedItem()) return;
    uiPanel::OnMouseLButton(x, y, state);
}

void uiBrowse::OnMouseLeave() {
    ReleasePressedItem();
    uiPanel::OnMouseLeave();
}

// The pressed item travels with the finger, so a slow scroll is told from a tap only by the whole way it has come.
void uiBrowse::OnDragTest(POINT* position) {
    uiPanel::OnDragTest(position);
    if (position && (BeyondTapSlack(GetWorldPos(), *position) || BeyondTapSlack(m_worldPosAtPress, *position)))
        ReleasePressedItem();
}

// An item that is not made is not in view, so no touch can reach it.
std::optional<uiBrowse::ItemHit> uiBrowse::ItemUnderTouch() const {
    const POINT touch = GetCursorPos();
    std::optional<ItemHit> hit;
    VisitMadeButtons([&](UINT index, GUI& item) {
        const RECT box = WorldBox(item);
        if (StrictlyInside(box, touch)) hit = ItemHit{index, &item, POINT{touch.x - box.left, touch.y - box.top}};
        return hit.has_value();
    });
    return hit;
}

// A cover takes every pixel that a touch on it would hit if it took touches itself, its edges included, so that a pixel
// beside a sign is the item's and a pixel of it is the sign's.
bool uiBrowse::IsCovered(POINT touch) const {
    return std::ranges::any_of(m_covers, [&](const GuiPtr<GUI>& cover) {
        return cover && cover->IsRender() && cover->TestPointIn(touch.x, touch.y);
    });
}

// A cover is judged where the finger went down. A tap on an item wobbles within its slack and may slide the row far
// enough to bring out a sign under the finger, and it is still a tap on the item. One that went down on a sign presses
// nothing, wherever it comes up.
void uiBrowse::PressItem() {
    ReleasePressedItem();
    if (IsCovered(GetCursorPos())) return;
    const auto hit = ItemUnderTouch();
    if (!hit) return;
    m_pressedItem = hit->item;
    m_worldPosAtPress = GetWorldPos();
    hit->item->OnMouseLButton(hit->point.x, hit->point.y, kMouseDown);
}

bool uiBrowse::ClickPressedItem() {
    const auto hit = ItemUnderTouch();
    if (!hit || !hit->item || hit->item != m_pressedItem) return false;
    hit->item->OnMouseLButton(hit->point.x, hit->point.y, kMouseUp);
    ReleasePressedItem();
    // A derived panel hears of the tap before the owner does.
    OnChildCommand(hit->item, UICMD_MOUSE_BUTTON, kMouseClick, hit->index);
    SendChildCommand(UICMD_BUTTON_CLICK, kMouseClick, hit->index);
    return true;
}

void uiBrowse::ReleasePressedItem() {
    GUI* item = m_pressedItem.Get();
    m_pressedItem = nullptr;
    if (item) item->OnMouseLeave();
}
