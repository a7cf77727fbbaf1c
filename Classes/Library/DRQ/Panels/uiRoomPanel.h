// The tables of a room. Its items are the seats, table by table, each with a name and a face.
#pragma once

#include <map>
#include <vector>

#include "Library/GUI/Controls/Scrolling/uiBrowse.h"
#include "Library/GUI/Text/uiBMText.h"

class uiRoomPanel : public uiBrowse {
public:
    GUI_DECLARE_CLASS(uiRoomPanel);

    // A seat keeps the first template that it is given, and without one uses that of seat 0. Null is ignored.
    void SetLPTableBtn(UINT seat, uiButton* model);
    void SetLPNameText(UINT seat, uiBMText* model);
    void SetLPFace(UINT seat, GUI* model);
    void SetLPTable(GUI* model);

    // Each call adds its tables to those there are.
    void SetTableCount(UINT seats, UINT tables);
    uiBMText* GetTextCtrl(UINT seat, UINT table) const;
    GUI* GetFace(UINT seat, UINT table) const;
    GUI* GetTable(UINT table) const;

    BOOL OnCreate(LONG w, LONG h) override;
    // Puts the seats on the newest tables.
    BOOL CreateButtons(UINT count) override;
    // Places the tables, which carry their seats along.
    BOOL Arrange() override;

protected:
    void ForgetParts() override;

private:
    void CreateTables();
    void FurnishSeats(UINT firstItem);

    std::vector<GuiPtr<uiBMText>> m_names;
    std::vector<GuiPtr<GUI>> m_faces;
    std::vector<GuiPtr<GUI>> m_tables;
    UINT m_tableCount = 0;
    UINT m_seatCount = 0;
    std::map<UINT, GuiPtr<uiButton>> m_seatTemplates;
    std::map<UINT, GuiPtr<uiBMText>> m_nameTemplates;
    std::map<UINT, GuiPtr<GUI>> m_faceTemplates;
    GuiPtr<GUI> m_tableTemplate;
};
