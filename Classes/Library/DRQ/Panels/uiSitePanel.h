// The list of rooms, and of the store's products: each item bears a name, an info text and a hidden logo, cloned from
// the layout's templates.
#pragma once

#include <vector>

#include "Library/GUI/Controls/Scrolling/uiBrowse.h"
#include "Library/GUI/Text/uiBMText.h"

class uiSitePanel : public uiBrowse {
public:
    GUI_DECLARE_CLASS(uiSitePanel);

    void SetLPNameText(uiBMText* model) { m_nameTemplate = model; }
    void SetLPInfoText(uiBMText* model) { m_infoTemplate = model; }
    void SetLPMaxLogo(GUI* model);

    // Makes the items, unless there are some.
    void SetRoomCount(UINT count);
    // Aligns an item's parts again, for after their texts have changed.
    void ArrangeButton(UINT index);
    uiBMText* GetTextName(UINT index) const;
    uiBMText* GetTextInfo(UINT index) const;
    GUI* GetMaxLogo(UINT index) const;
    // Deletes the items and the page signs. The templates stay.
    void ClearSiteUI();

    BOOL OnCreate(LONG w, LONG h) override;

protected:
    void ForgetParts() override;

private:
    void ForgetItems();

    std::vector<GuiPtr<uiBMText>> m_names;
    std::vector<GuiPtr<uiBMText>> m_infos;
    std::vector<GuiPtr<GUI>> m_logos;
    UINT m_roomCount = 0;
    GuiPtr<uiBMText> m_nameTemplate;
    GuiPtr<uiBMText> m_infoTemplate;
    GuiPtr<GUI> m_logoTemplate;
};
