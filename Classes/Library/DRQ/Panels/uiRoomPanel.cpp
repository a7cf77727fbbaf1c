/*
 * Builds tables, attaches seat buttons to them and gives each seat a name and a face.
 * SetTableCount runs the steps in an order that matters: CreateTables appends the tables,
 * CreateButtons attaches seats to those newest tables, Arrange places the tables, and FurnishSeats
 * clones names and faces onto the new seats. Seats, names and faces share one index, counted table
 * by table.
 */
#include "Library/DRQ/Panels/uiRoomPanel.h"

#include <algorithm>
#include <memory>

#include "Library/DRQ/Panels/PanelItems.h"

GUI_DEFINE_CLASS(uiRoomPanel, uiBrowse);

namespace {

template <class Control>
Control* TemplateOfSeat(const std::map<UINT, GuiPtr<Control>>& templates, UINT seat) {
    // With templates for seats 0 and 2, seat 1 gets that of seat 0. With one for seat 2 only, seat
    // 1 gets null.
    const auto found = templates.contains(seat) ? templates.find(seat) : templates.find(0);
    return found == templates.end() ? nullptr : found->second.Get();
}

template <class Control>
void KeepForSeat(std::map<UINT, GuiPtr<Control>>& templates, UINT seat, Control* model) {
    if (!model) return;
    model->SetRender(FALSE);
    // A later model for the same seat is hidden as well, but try_emplace leaves the stored one in
    // place.
    templates.try_emplace(seat, model);
}

// What stands on a table keeps its own size, and leaves the touches to the panel.
TemplatePlacement PlacementOnTable(const GUI& model) {
    const TemplatePlacement node = gui::PlacementOf(model);
    return {.capture = FALSE, .horAlign = node.horAlign, .verAlign = node.verAlign, .offset = node.offset};
}

}  // namespace

BOOL uiRoomPanel::OnCreate(LONG w, LONG h) {
    EnableScrollVer(FALSE);
    return uiBrowse::OnCreate(w, h);
}

void uiRoomPanel::SetLPTableBtn(UINT seat, uiButton* model) {
    KeepForSeat(m_seatTemplates, seat, model);
}

void uiRoomPanel::SetLPNameText(UINT seat, uiBMText* model) {
    // Not hidden yet: FurnishSeats does that for the stored names.
    if (model) m_nameTemplates.try_emplace(seat, model);
}

void uiRoomPanel::SetLPFace(UINT seat, GUI* model) {
    KeepForSeat(m_faceTemplates, seat, model);
}

void uiRoomPanel::SetLPTable(GUI* model) {
    gui::KeepHidden(m_tableTemplate, model);
}

void uiRoomPanel::SetTableCount(UINT seats, UINT tables) {
    m_seatCount = seats;
    m_tableCount = tables;
    // Taken before the new seats are added, so that FurnishSeats skips those already furnished.
    const UINT firstItem = GetButtonCount();
    CreateTables();
    CreateButtons(seats * tables);
    Arrange();
    FurnishSeats(firstItem);
}

void uiRoomPanel::CreateTables() {
    for (UINT table = 0; table < m_tableCount; ++table) {
        // A table without a template still takes a slot, because CreateButtons finds the newest
        // tables by counting back from the end.
        m_tables.emplace_back(
            m_tableTemplate ? panel::ClonePicture("Table", *m_tableTemplate, 0, *this, {.capture = FALSE, .offset = {}})
                            : nullptr);
    }
}

BOOL uiRoomPanel::CreateButtons(UINT count) {
    if (m_seatTemplates.empty() || m_seatCount == 0) return FALSE;
    const std::size_t firstTable = m_tables.size() - m_tableCount;
    bool complete = true;
    for (UINT index = 0; index < count; ++index) {
        // With 3 older tables, 2 new ones and 4 seats each, firstTable is 3, and index 5 goes to
        // table 3 + 5 / 4 = 4 as its seat 1.
        GUI* table = panel::PartAt(m_tables, firstTable + index / m_seatCount);
        const uiButton* model = TemplateOfSeat(m_seatTemplates, index % m_seatCount);
        auto seat = std::make_unique<uiButton>();
        if (table && model && seat->FromAnimate("BrowseBtn", model->GetResName(), nullptr)) {
            gui::AttachClone(seat.get(), *table, PlacementOnTable(*model));
            m_buttons.emplace_back(seat.release());
        } else {
            // The empty slot keeps the seats after it at their computed indexes, so users of the
            // list must expect null.
            m_buttons.emplace_back();
            complete = false;
        }
    }
    return complete;
}

void uiRoomPanel::FurnishSeats(UINT firstItem) {
    for (const auto& [seat, model] : m_nameTemplates) {
        if (model) model->SetRender(FALSE);
    }
    m_names.resize(GetButtonCount());
    m_faces.resize(GetButtonCount());
    for (UINT index = firstItem; index < GetButtonCount(); ++index) {
        GUI* item = GetButton(index);
        if (!item) continue;
        // Counted from the first new item. m_seatCount is not 0 here, since CreateButtons adds
        // nothing in that case.
        const UINT seat = (index - firstItem) % m_seatCount;
        if (uiBMText* name = TemplateOfSeat(m_nameTemplates, seat)) {
            m_names[index] = gui::CloneText("SiteText", *name, *item, PlacementOnTable(*name));
        }
        if (const GUI* face = TemplateOfSeat(m_faceTemplates, seat)) {
            m_faces[index] = panel::ClonePicture("Face", *face, 0, *item, PlacementOnTable(*face));
        }
    }
}

BOOL uiRoomPanel::Arrange() {
    // The first table's size stands for all of them, and without that table nothing is placed.
    const GUI* first = GetTable(0);
    if (!first) return FALSE;
    const SIZE viewport = ViewportSize();
    const SIZE size = first->GetSize();

    POINT place{m_startX, m_startY};
    for (GUI* table : m_tables) {
        if (table) table->SetStartPos(place);
        place.y += m_distanceY;
        // Columns fill downward. With a start of 0, a distance of 100, tables 90 high and a
        // viewport of 300, y 0, 100 and 200 fit under the limit of 210, and the fourth table opens
        // a new column.
        if (place.y > viewport.cy - size.cy) place = {place.x + m_distanceX, m_startY};
    }
    SetSize(std::max(place.x + size.cx, viewport.cx), viewport.cy);
    return TRUE;
}

uiBMText* uiRoomPanel::GetTextCtrl(UINT seat, UINT table) const {
    // With 4 seats a table, seat 1 of table 2 is at 1 + 2 * 4 = 9.
    return panel::PartAt(m_names, seat + std::size_t{table} * m_seatCount);
}

GUI* uiRoomPanel::GetFace(UINT seat, UINT table) const {
    return panel::PartAt(m_faces, seat + std::size_t{table} * m_seatCount);
}

GUI* uiRoomPanel::GetTable(UINT table) const {
    return panel::PartAt(m_tables, table);
}

void uiRoomPanel::ForgetParts() {
    uiBrowse::ForgetParts();
    m_names.clear();
    m_faces.clear();
    m_tables.clear();
    m_tableCount = 0;
    m_seatCount = 0;
    // Were these kept, new templates for the same seats would be ignored, as the first one given
    // wins.
    m_seatTemplates.clear();
    m_nameTemplates.clear();
    m_faceTemplates.clear();
}
