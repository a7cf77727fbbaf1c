// "Crop": clips its children to its rectangle.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/GUI/Controls/Containers/uiCrop.h"

class CCropCfg : public CCfg {};

class CCfgCrop : public KindBinder<uiCrop, CCropCfg> {
protected:
    void ArrangeCreated() override { ArrangeEx(); }
};
