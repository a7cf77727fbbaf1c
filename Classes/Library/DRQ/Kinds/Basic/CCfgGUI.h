// "Gui": a plain control, with a picture if it has a Res. Every layout's root is one.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"

class CGUICfg : public CCfg {};

class CCfgGUI : public KindBinder<GUI, CGUICfg> {
protected:
    void ArrangeCreated() override { ArrangeEx(); }
};
