/*
 * Keeps released binders in one pool per kind and hands them out again, oldest first, before new
 * ones are made. The free functions share one manager, which lives from the first InitGuiBinder to
 * the matching last DoneGuiBinder; outside that span CreateGuiBinder gives null and
 * ReleaseGuiBinder FALSE.
 */
#include "Library/DRQ/Pools/CBinderRecycMng.h"

#include <utility>

namespace {

CBinderRecycMng* g_BinderRecycMng = nullptr;
int g_nBinderRecycCounter = 0;

}  // namespace

CBinder* CBinderRecyc::GetObject() {
    if (m_sleeping.empty()) return m_kind->makeBinder(nullptr);
    CBinder* used = m_sleeping.front();
    m_sleeping.pop_front();
    return m_kind->makeBinder(used);
}

void CBinderRecyc::RecycObject(CBinder* binder) {
    if (!binder) return;
    GUI& control = *binder->GetGui();
    control.SetAlpha(255, TRUE);
    control.SetRender(FALSE, FALSE, FALSE);
    control.RemoveSelf(FALSE);
    // The layout may end while the binder sleeps.
    binder->SetCfg(nullptr);
    binder->SetRoot(nullptr);
    binder->SetShell(nullptr);
    m_sleeping.emplace_back(binder);
}

void CBinderRecyc::ClearSleeps() {
    // The list is emptied before the deletes, so it never holds a deleted binder.
    for (CBinder* binder : std::exchange(m_sleeping, {})) delete binder;
}

CBinderRecycMng* CBinderRecycMng::CreateBinderRecycMng() {
    return new CBinderRecycMngEx;
}

CBinderRecycMng::CBinderRecycMng() {
    for (const layout::Kind& kind : layout::Kinds()) m_pools.emplace_back(kind);
}

CBinder* CBinderRecycMng::GetObject(const std::string& type) {
    for (CBinderRecyc& pool : m_pools) {
        if (pool.Kind().word == type) return pool.GetObject();
    }
    return nullptr;
}

BOOL CBinderRecycMng::ReleaseObject(CBinder* binder) {
    // RecycObject clears the cfg, so releasing a sleeping binder again stops here instead of
    // pooling it twice.
    if (!binder || !binder->GetCfg()) return FALSE;
    for (CBinderRecyc& pool : m_pools) {
        // Compares the exact class: a binder of a derived class does not match its base's pool.
        if (pool.Kind().binderClass != typeid(*binder)) continue;
        pool.RecycObject(binder);
        return TRUE;
    }
    return FALSE;
}

int InitGuiBinder() {
    if (g_nBinderRecycCounter == 0) g_BinderRecycMng = CBinderRecycMng::CreateBinderRecycMng();
    return ++g_nBinderRecycCounter;
}

int DoneGuiBinder() {
    // A surplus call must not take the counter below 0, or the next InitGuiBinder would create no
    // manager.
    if (g_nBinderRecycCounter == 0) return 0;
    if (--g_nBinderRecycCounter == 0) {
        CBinderRecycMng::ReleaseBinderRecycMng(std::exchange(g_BinderRecycMng, nullptr));
    }
    return g_nBinderRecycCounter;
}

CBinder* CreateGuiBinder(const std::string& type) {
    return g_BinderRecycMng ? g_BinderRecycMng->GetObject(type) : nullptr;
}

BOOL ReleaseGuiBinder(CBinder* binder) {
    return g_BinderRecycMng && g_BinderRecycMng->ReleaseObject(binder);
}
