// A "Gui" node on loan from the pool, with all nodes below it. The pool lives at least as long as the loan, since a
// layout's controls can outlive the holder that built them.
#pragma once

#include "Library/DRQ/Layout/CBinder.h"
#include "Library/DRQ/Pools/CCfgRecycMng.h"

class CBinder::NodeLease {
public:
    NodeLease() {
        InitGuiCfg();
        m_node = CreateGUICfg("Gui");
    }
    ~NodeLease() {
        ReleaseGUICfg(m_node);
        DoneGuiCfg();
    }
    NodeLease(const NodeLease&) = delete;
    NodeLease& operator=(const NodeLease&) = delete;

    CCfg& Node() const { return *m_node; }

private:
    CCfg* m_node;
};
