// A scrolling panel of item buttons cloned from a template, laid out in columns and optionally in pages, with a row of
// signs that marks the current page. The items take no touches: the panel hands them its own, so that a drag may start
// anywhere. A tap on an item reaches the owner as UICMD_BUTTON_CLICK with w 2 and l the item's index.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Library/GUI/Controls/Buttons/uiButton.h"
#include "Library/GUI/Controls/Scrolling/uiPanel.h"

class uiBrowse : public uiPanel {
public:
    GUI_DECLARE_CLASS(uiBrowse);

    // A row of signs for more pages would reach far beyond the screen, so the pages after these have none.
    static constexpr LONG kMostSigns = 100;

    // The templates stay where the layout put them, hidden. Null is ignored.
    void SetLPPanelBtn(uiButton* button);
    void SetLPPanelSign(GUI* sign);
    // A control that lies over some items, such as a sign on the viewport's edge. A touch that goes down on it, edges
    // included, while it is shown presses no item, though it still drags the panel. Null is ignored.
    void AddCover(GUI* cover);

    void SetDistanceX(LONG distance) { m_distanceX = distance; }
    void SetDistanceY(LONG distance) { m_distanceY = distance; }
    void SetStartXHor(LONG x) { m_startX = x; }
    void SetStartYVer(LONG y) { m_startY = y; }

    // A panel that makes its items only as they come into view makes the one asked for here.
    virtual GUI* GetButton(UINT index) const;
    virtual UINT GetButtonCount() const { return static_cast<UINT>(m_buttons.size()); }
    // The number of items in the first column; 0 when several items make only one column.
    UINT GetColCount() const;
    UINT GetRowCount() const;
    // Lights the sign of the current page.
    void SetPanelSign();

    void OnAutoMoveFinish() override;
    void OnMouseLeave() override;
    void OnMouseLButton(LONG x, LONG y, UINT state) override;
    void OnDragTest(POINT* position) override;

    virtual BOOL CreateButtons(UINT count);
    virtual BOOL CreateButton();
    virtual BOOL CreateSign();
    virtual BOOL Arrange();

protected:
    void ForgetParts() override;

    // The left edge of an item in the panel, whether or not it has been made; none for an item that is missing.
    virtual std::optional<LONG> ButtonLeft(UINT index) const;
    // Each item that has been made, in order, until `visit` answers true. Touches look for items only among these.
    virtual void VisitMadeButtons(const std::function<bool(UINT index, GUI& item)>& visit) const;

    // Where the items go, one column after another from the first item's place; empty for no items.
    std::vector<POINT> ColumnPlaces(UINT count, SIZE item);
    // Wide enough for the last column, in whole pages if there are any, and as high as the viewport.
    void FitToColumns(LONG lastColumn, SIZE item);
    // An item's button, from the template's animation and taking no touches; null when it cannot be made.
    std::unique_ptr<uiButton> MakeAnimatedButton() const;

    // These two work along either axis. Where the column or row after the one at `place` goes: one that would straddle
    // two pages goes to `start` on the second.
    LONG NextLine(LONG place, LONG distance, LONG itemLength, LONG start, LONG viewport) const;
    // Enough for the content and for the viewport, in whole pages if there are any.
    LONG WholeLength(LONG content, LONG viewport) const;
    // The same, up to kMostPixels.
    LONG LengthFor(LONG content, LONG viewport) const;

    std::vector<GuiPtr<GUI>> m_buttons;
    // Children of the viewport, so that they do not scroll.
    std::vector<GuiPtr<GUI>> m_signs;
    GuiPtr<uiButton> m_buttonTemplate;
    GuiPtr<GUI> m_signTemplate;
    // The pitch between columns and between the items of one, and the place of the first item of a page.
    LONG m_distanceX = 200;
    LONG m_distanceY = 300;
    LONG m_startX = 30;
    LONG m_startY = 0;

private:
    struct ItemHit {
        UINT index = 0;
        GUI* item = nullptr;
        POINT point;
    };

    bool AddAnimatedButton();
    void AddButton(std::unique_ptr<GUI> button);
    void PlaceSigns();
    void LightSign(UINT page);

    std::optional<ItemHit> ItemUnderTouch() const;
    bool IsCovered(POINT touch) const;
    void PressItem();
    bool ClickPressedItem();
    void ReleasePressedItem();

    std::vector<GuiPtr<GUI>> m_covers;
    GuiPtr<GUI> m_pressedItem;
    POINT m_worldPosAtPress;
};
