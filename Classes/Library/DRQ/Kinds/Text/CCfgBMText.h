// "BMText": a text in the bitmap font.
#pragma once

#include "Library/DRQ/Kinds/Text/TextBinder.h"
#include "Library/GUI/Text/uiBMText.h"

class CBMTextCfg : public TextCfg {
protected:
    LONG DefaultFontSize() const override { return 24; }
};

class CCfgBMText : public TextBinder<uiBMText, CBMTextCfg> {
protected:
    BOOL MakeControl(GUI* parent) override { return MakeWithoutRes(parent, Cfg().GetSize()); }
};
