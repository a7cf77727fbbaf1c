// The list of rooms, and of the store's products: each item bears a name, an info text and a hidden logo, cloned from
// the layout's templates.
//
// A game may list tens of thousands of rooms, so an item is made only when it comes near the view: the page in view
// and one on either side. Those that scroll further away are dropped, and made and filled again when they come back,
// so that drawing, updating and lettering cost what one page costs. An item that a caller reaches through a getter is
// made then, and kept until the items are cleared, for the caller may hold it or have added to it.
//
// Such a row is also far longer than a control can be, so the panel is a stretch of it, in whole pages, which moves
// along when the view comes near either of its ends. A caller that moves the panel moves it within the stretch.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "Library/GUI/Controls/Scrolling/uiBrowse.h"
#include "Library/GUI/Text/uiBMText.h"

class uiSitePanel : public uiBrowse {
public:
    GUI_DECLARE_CLASS(uiSitePanel);

    // Fills an item's parts through the getters, each time the item is made and when RefillItem asks. The items it
    // reaches so are not kept for it.
    using Filler = std::function<void(UINT index)>;

    void SetLPNameText(uiBMText* model) { m_nameTemplate = model; }
    void SetLPInfoText(uiBMText* model) { m_infoTemplate = model; }
    void SetLPMaxLogo(GUI* model);
    // Before SetRoomCount, to fill the items that it makes.
    void SetItemFiller(Filler filler) { m_filler = std::move(filler); }

    // Lays out the items, unless there are some, and makes those near the view.
    void SetRoomCount(UINT count);
    // Aligns an item's parts again, for after their texts have changed. An item that is not made has nothing to align.
    void ArrangeButton(UINT index);
    // Fills an item that is made again; one that is not is filled when it is made.
    void RefillItem(UINT index);
    GUI* GetButton(UINT index) const override;
    UINT GetButtonCount() const override { return static_cast<UINT>(m_places.size()); }
    uiBMText* GetTextName(UINT index) const;
    uiBMText* GetTextInfo(UINT index) const;
    GUI* GetMaxLogo(UINT index) const;
    // Deletes the items and the page signs. The templates stay.
    void ClearSiteUI();

    BOOL OnCreate(LONG w, LONG h) override;
    BOOL OnUpdate(float dt) override;
    void OnMouseLButton(LONG x, LONG y, UINT state) override;

protected:
    void ForgetParts() override;
    POINT ContentBefore() const override { return {m_stretchStart, 0}; }
    SIZE ContentLength() const override;
    std::optional<LONG> ButtonLeft(UINT index) const override;
    void VisitMadeButtons(const std::function<bool(UINT index, GUI& item)>& visit) const override;

private:
    struct Item {
        GuiPtr<GUI> button;
        GuiPtr<uiBMText> name;
        GuiPtr<uiBMText> info;
        GuiPtr<GUI> logo;
        bool kept = false;
    };
    // The first item near the view and the one after the last.
    struct Span {
        UINT first = 0;
        UINT end = 0;
        bool operator==(const Span&) const = default;
    };

    // Making an item on demand changes nothing that a caller could see: to it the item was there all along.
    Item* Reach(UINT index) const { return const_cast<uiSitePanel*>(this)->Reach(index); }
    Item* Reach(UINT index);
    Item* Make(UINT index);
    void Fill(UINT index);
    void FollowView();
    Span NearView();
    void FollowWithStretch();
    void MoveStretch(LONG start);
    void DropItems();
    void ForgetItems();

    std::map<UINT, Item> m_items;
    // Of every item, made or not.
    std::vector<POINT> m_places;
    SIZE m_itemSize;
    // How much of the row lies before the panel's stretch of it, and after. A caller may size the stretch.
    LONG m_stretchStart = 0;
    LONG m_afterStretch = 0;
    std::optional<Span> m_nearView;
    Filler m_filler;
    std::optional<UINT> m_filling;
    UINT m_roomCount = 0;
    GuiPtr<uiBMText> m_nameTemplate;
    GuiPtr<uiBMText> m_infoTemplate;
    GuiPtr<GUI> m_logoTemplate;
};
