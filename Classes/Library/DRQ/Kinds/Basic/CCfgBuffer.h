// "Buffer": packs its children into a row or a column. The anchors are applied after the packing, so it holds only for
// children that have UnfixPos, and the packed size only when the buffer has it.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/GUI/Controls/Containers/uiBuffer.h"

class CBufferCfg : public CCfg {
public:
    LONG GetDistanceX() const { return m_distanceX; }
    LONG GetDistanceY() const { return m_distanceY; }

protected:
    void ListAttributes(layout::Attributes& list) override {
        list("DisX", m_distanceX, 0);
        list("DisY", m_distanceY, 0);
    }

private:
    LONG m_distanceX{};
    LONG m_distanceY{};
};

class CCfgBuffer : public KindBinder<uiBuffer, CBufferCfg> {
public:
    BOOL Arrange() override {
        uiBuffer::Arrange();
        return CBinder::Arrange();
    }

protected:
    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed("DisX")) SetDistanceX(Cfg().GetDistanceX());
        if (changed("DisY")) SetDistanceY(Cfg().GetDistanceY());
    }
};
