// "Number": a number in digit pictures. Its Res names the digits, and is no picture of its own.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/GUI/Controls/Displays/uiNumber.h"

class CNumberCfg : public CCfg {};

class CCfgNumber : public KindBinder<uiNumber, CNumberCfg> {
protected:
    BOOL MakeControl(GUI* parent) override { return MakeWithoutRes(parent); }

    void ApplyAttributes(const layout::Changed& changed) override {
        if (changed.IsCreation()) CreateEx(Cfg().GetRes().c_str());
    }
};
