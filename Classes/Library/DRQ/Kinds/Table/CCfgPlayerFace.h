// "PlayerFace": the avatar of a seat. A tap also fills and opens the popup that all faces of the layout share.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/DRQ/Table/uiPlayerFace.h"

class CPlayerFaceCfg : public CCfg {
public:
    DWORD GetElapseTime() const { return m_elapseTime; }

protected:
    void ListAttributes(layout::Attributes& list) override { list.Color("ElapseTime", m_elapseTime, 1500); }

private:
    DWORD m_elapseTime{};
};

class CCfgPlayerFace : public KindBinder<uiPlayerFace, CPlayerFaceCfg> {
public:
    void OnMouseLButton(LONG x, LONG y, UINT state) override;

protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("ElapseTime")) SetElapseTime(Cfg().GetElapseTime());
    }

    void LinkParts() override;

private:
    // False, changing nothing, when the layout lacks any of the popup's parts.
    bool FillPopup();
};
