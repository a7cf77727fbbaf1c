// What the mahjong containers share. None of them redraws at once: a setter marks the widget dirty, and its next update
// rebuilds it and calls OnArrange, where a layout anchors it again.
#pragma once

#include <utility>

#include "Library/DRQ/Mahjong/Tile/MahUI.h"

template <class Base = GUI>
class MahWidget : public Base {
public:
    BOOL OnUpdate(float) override {
        UpdateMahUI();
        return TRUE;
    }

    // Does now what the next frame would. FALSE when there was nothing to draw with.
    BOOL UpdateMahUI() {
        if (!std::exchange(m_dirty, false)) return TRUE;
        const bool drawn = Rebuild();
        OnArrange();
        return drawn;
    }

    virtual void OnArrange() {}

protected:
    virtual bool Rebuild() = 0;

    void MarkDirty() { m_dirty = true; }

    // Answers whether the value was new.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        MarkDirty();
        return true;
    }

private:
    bool m_dirty = false;
};

// A container whose tiles are all of one style.
template <class Base = GUI>
class StyledMahWidget : public MahWidget<Base> {
public:
    explicit StyledMahWidget(tagMahParam param = {}) : m_param(param) { MahUI::LoadMahjongConfig(); }

    const tagMahParam* GetMahParam() const { return &m_param; }
    void SetMahParam(const tagMahParam* param) {
        if (param) SetParam(*param);
    }
    void GetParam(tagMahParam& param) const { param = m_param; }
    void SetParam(const tagMahParam& param) { Restyle(m_param, param); }

    BYTE GetGroupID() const { return m_param.GroupID; }
    void SetGroupID(BYTE group) { Restyle(m_param.GroupID, group); }
    BYTE GetGatherID() const { return m_param.GatherID; }
    void SetGatherID(BYTE gather) { Restyle(m_param.GatherID, gather); }
    BYTE GetMahArr() const { return m_param.VerArr; }
    void SetMahArr(BYTE vertical) { Restyle(m_param.VerArr, vertical); }
    BYTE GetMahOrder() const { return m_param.BackOrder; }
    void SetMahOrder(BYTE backOrder) { Restyle(m_param.BackOrder, backOrder); }

protected:
    virtual void OnParamChanged() {}

    // Null when MahjongConfig.xml does not define it.
    const tagMahGroupConfig* Group() const { return MahUI::GetmahGroupConfig(m_param.GroupID); }
    const tagMahGatherConfig* Style() const { return MahUI::GetMahGatherConfig(m_param.GroupID, m_param.GatherID); }

private:
    template <class T>
    void Restyle(T& field, const T& value) {
        if (this->Change(field, value)) OnParamChanged();
    }

    tagMahParam m_param;
};
