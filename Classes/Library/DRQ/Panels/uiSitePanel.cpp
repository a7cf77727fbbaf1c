#include "Library/DRQ/Panels/uiSitePanel.h"

#include <utility>

#include "Library/DRQ/Panels/PanelItems.h"

GUI_DEFINE_CLASS(uiSitePanel, uiBrowse);

namespace {

std::vector<GuiPtr<uiBMText>> CloneTexts(const char* caption, uiBMText* model, const std::vector<GuiPtr<GUI>>& items) {
    std::vector<GuiPtr<uiBMText>> texts;
    if (!model) return texts;
    model->SetRender(FALSE);
    for (GUI* item : items) {
        texts.emplace_back(item ? gui::CloneText(caption, *model, *item, gui::PlacementOf(*model)) : nullptr);
    }
    return texts;
}

std::vector<GuiPtr<GUI>> CloneLogos(const GUI* model, const std::vector<GuiPtr<GUI>>& items) {
    std::vector<GuiPtr<GUI>> logos;
    if (!model) return logos;
    for (GUI* item : items) {
        GUI* logo = item ? panel::ClonePicture("MaxLogo", *model, 0, *item, gui::PlacementOf(*model)) : nullptr;
        if (logo) logo->SetRender(FALSE);
        logos.emplace_back(logo);
    }
    return logos;
}

void DeleteAll(const std::vector<GuiPtr<GUI>>& controls) {
    for (GUI* control : controls) {
        if (control) control->RemoveSelf(TRUE);
    }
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

void uiSitePanel::SetRoomCount(UINT count) {
    if (m_roomCount != 0) return;
    m_roomCount = count;
    CreateButtons(count);
    Arrange();
    m_names = CloneTexts("SiteName", m_nameTemplate, m_buttons);
    m_infos = CloneTexts("SiteInfo", m_infoTemplate, m_buttons);
    m_logos = CloneLogos(m_logoTemplate, m_buttons);
    CreateSign();
}

void uiSitePanel::ArrangeButton(UINT index) {
    panel::Realign(GetTextName(index), GetButton(index), m_nameTemplate);
    panel::Realign(GetTextInfo(index), GetButton(index), m_infoTemplate);
    panel::Realign(GetMaxLogo(index), GetButton(index), m_logoTemplate);
}

uiBMText* uiSitePanel::GetTextName(UINT index) const {
    return panel::PartAt(m_names, index);
}

uiBMText* uiSitePanel::GetTextInfo(UINT index) const {
    return panel::PartAt(m_infos, index);
}

GUI* uiSitePanel::GetMaxLogo(UINT index) const {
    return panel::PartAt(m_logos, index);
}

void uiSitePanel::ClearSiteUI() {
    DeleteAll(std::exchange(m_buttons, {}));
    DeleteAll(std::exchange(m_signs, {}));
    ForgetItems();
}

void uiSitePanel::ForgetItems() {
    m_names.clear();
    m_infos.clear();
    m_logos.clear();
    m_roomCount = 0;
}

void uiSitePanel::ForgetParts() {
    uiBrowse::ForgetParts();
    ForgetItems();
}
