// The pool of layout nodes. It owns every node that it has made, and lends them out.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Library/DRQ/Kinds/Kinds.h"
#include "Library/DRQ/Layout/CCfg.h"

// The nodes of one kind.
class CCfgRecyc {
public:
    explicit CCfgRecyc(const layout::Kind& kind) : m_kind(&kind) {}

    const layout::Kind& Kind() const { return *m_kind; }
    // As new; the one that has slept longest, if any sleeps.
    CCfg* GetObject();
    // False for a node that is not on loan from here.
    bool RecycObject(CCfg* node);
    void ClearSleeps() { m_sleeping.clear(); }
    void ClearActives() { m_active.clear(); }

private:
    const layout::Kind* m_kind;
    std::deque<std::unique_ptr<CCfg>> m_sleeping;
    std::unordered_map<const CCfg*, std::unique_ptr<CCfg>> m_active;
};

class CCfgRecycMng {
public:
    static CCfgRecycMng* CreateCfgRecycMng();
    static void ReleaseCfgRecycMng(CCfgRecycMng* manager) { delete manager; }

    CCfgRecycMng();
    virtual ~CCfgRecycMng();

    // Null for an unknown type word.
    virtual CCfg* GetObject(const std::string& type);
    // With the nodes below it. A node goes back to the kind that made it, whatever its Type has become.
    virtual BOOL ReleaseObject(CCfg* node);

private:
    std::deque<CCfgRecyc> m_pools;
};

class CCfgRecycMngEx : public CCfgRecycMng {};

// The process's pool, which exists while it has users. Both answer the number of users.
int InitGuiCfg();
int DoneGuiCfg();
CCfg* CreateGUICfg(const std::string& type);
BOOL ReleaseGUICfg(CCfg* node);
