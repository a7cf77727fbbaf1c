// What the mahjong kinds share: their styles come from MahjongConfig.xml rather than from a Res, and they are placed at
// creation even with UnfixPos.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/DRQ/Mahjong/MahRecords.h"

// The four attributes that make up a tagMahParam.
struct MahStyleAttributes {
    BYTE group = 0;
    BYTE gather = 0;
    BOOL vertical = FALSE;
    BOOL backOrder = FALSE;

    static MahStyleAttributes Of(const tagMahParam& param) {
        return {param.GroupID, param.GatherID, param.VerArr != 0, param.BackOrder != 0};
    }
    tagMahParam Param() const { return {group, gather, vertical != FALSE, backOrder != FALSE}; }
};

// The node of a kind whose tiles are all of one style.
template <BYTE kDefaultGather>
class StyledMahCfg : public CCfg {
public:
    tagMahParam GetParam() const { return m_style.Param(); }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("GroupID", m_style.group, 1);
        list("GatherID", m_style.gather, kDefaultGather);
        list("VerArr", m_style.vertical, FALSE);
        list("BackOrder", m_style.backOrder, FALSE);
    }

private:
    MahStyleAttributes m_style;
};

// The node of a kind whose style follows from its seat.
class SeatedMahCfg : public CCfg {
public:
    BYTE GetGroupID() const { return m_group; }
    BYTE GetLocal() const { return m_seat; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("GroupID", m_group, 1);
        list("Local", m_seat, 1);
    }

private:
    BYTE m_group{};
    BYTE m_seat{};
};

template <class Control, class Node>
class MahBinder : public KindBinder<Control, Node> {
protected:
    BOOL MakeControl(GUI* parent) override { return this->MakeWithoutRes(parent); }
    void ArrangeCreated() override { this->ArrangeEx(); }

    // For a node that is a StyledMahCfg.
    void ApplyStyle(const layout::Changed& changed) {
        const tagMahParam param = this->Cfg().GetParam();
        if (changed("GroupID")) this->SetGroupID(param.GroupID);
        if (changed("GatherID")) this->SetGatherID(param.GatherID);
        if (changed("VerArr")) this->SetMahArr(param.VerArr);
        if (changed("BackOrder")) this->SetMahOrder(param.BackOrder);
    }

    // For a node that is a SeatedMahCfg.
    void ApplySeat(const layout::Changed& changed) {
        if (changed("GroupID")) this->SetGroupID(this->Cfg().GetGroupID());
        if (changed("Local")) this->SetLocal(this->Cfg().GetLocal());
    }
};

// For a widget that takes its size from its tiles: it goes back to its anchors whenever they have changed.
template <class Control, class Node>
class AnchoredMahBinder : public MahBinder<Control, Node> {
public:
    void OnArrange() override { this->Arrange(); }
};
