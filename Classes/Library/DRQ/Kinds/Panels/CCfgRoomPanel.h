// "RoomPanel": the tables of a room, with templates for each seat.
#pragma once

#include "Library/DRQ/Kinds/Panels/BrowseBinder.h"
#include "Library/DRQ/Panels/uiRoomPanel.h"

class CRoomPanelCfg : public BrowseCfg {};

class CCfgRoomPanel : public BrowseBinder<uiRoomPanel, CRoomPanelCfg> {
protected:
    void LinkParts() override {
        constexpr UINT kMostSeats = 10;
        SetLPTable(FindPart("KW_ROOM_TABLE"));
        for (UINT seat = 0; seat < kMostSeats; ++seat) {
            const std::string number = std::to_string(seat);
            SetLPTableBtn(seat, FindPart<uiButton>("KW_TABLE_BTN_" + number));
            SetLPNameText(seat, FindPart<uiBMText>("KW_PLAYER_NAME_TEXT_" + number));
            SetLPFace(seat, FindPart("KW_PLAYER_FACE_" + number));
        }
    }
};
