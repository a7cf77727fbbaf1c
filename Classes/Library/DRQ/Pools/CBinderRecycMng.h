// The pool of binders. It owns only those that sleep: one that is handed out belongs to the tree of controls.
#pragma once

#include <deque>
#include <string>

#include "Library/DRQ/Kinds/Kinds.h"
#include "Library/DRQ/Layout/CBinder.h"

// The binders of one kind.
class CBinderRecyc {
public:
    explicit CBinderRecyc(const layout::Kind& kind) : m_kind(&kind) {}
    ~CBinderRecyc() { ClearSleeps(); }
    CBinderRecyc(const CBinderRecyc&) = delete;
    CBinderRecyc& operator=(const CBinderRecyc&) = delete;

    const layout::Kind& Kind() const { return *m_kind; }
    // As new; the one that has slept longest, if any sleeps.
    CBinder* GetObject();
    // Hides the control and takes it out of its tree.
    void RecycObject(CBinder* binder);
    void ClearSleeps();

private:
    const layout::Kind* m_kind;
    std::deque<BinderPtr> m_sleeping;
};

class CBinderRecycMng {
public:
    static CBinderRecycMng* CreateBinderRecycMng();
    static void ReleaseBinderRecycMng(CBinderRecycMng* manager) { delete manager; }

    CBinderRecycMng();
    virtual ~CBinderRecycMng() = default;

    // Null for an unknown type word.
    virtual CBinder* GetObject(const std::string& type);
    // To the kind that made it. One without a node has no control yet, or sleeps already, and is refused.
    virtual BOOL ReleaseObject(CBinder* binder);

private:
    std::deque<CBinderRecyc> m_pools;
};

class CBinderRecycMngEx : public CBinderRecycMng {};

// The process's pool, which exists while it has users. Both answer the number of users.
int InitGuiBinder();
int DoneGuiBinder();
CBinder* CreateGuiBinder(const std::string& type);
BOOL ReleaseGuiBinder(CBinder* binder);
