#include "Library/DRQ/Pools/CCfgRecycMng.h"

namespace {

CCfgRecycMng* g_CfgRecycMng = nullptr;
int g_nCfgRecycCounter = 0;

}  // namespace

CCfg* CCfgRecyc::GetObject() {
    if (m_sleeping.empty()) m_sleeping.push_back(m_kind->makeNode());
    CCfg* node = m_sleeping.front().get();
    m_active.emplace(node, std::move(m_sleeping.front()));
    m_sleeping.pop_front();
    node->Reset();
    return node;
}

bool CCfgRecyc::RecycObject(CCfg* node) {
    auto loan = m_active.extract(node);
    if (loan) m_sleeping.push_back(std::move(loan.mapped()));
    return !loan.empty();
}

CCfgRecycMng* CCfgRecycMng::CreateCfgRecycMng() {
    return new CCfgRecycMngEx;
}

CCfgRecycMng::CCfgRecycMng() {
    for (const layout::Kind& kind : layout::Kinds()) m_pools.emplace_back(kind);
}

CCfgRecycMng::~CCfgRecycMng() {
    for (CCfgRecyc& pool : m_pools) {
        pool.ClearSleeps();
        pool.ClearActives();
    }
}

CCfg* CCfgRecycMng::GetObject(const std::string& type) {
    for (CCfgRecyc& pool : m_pools) {
        if (pool.Kind().word == type) return pool.GetObject();
    }
    return nullptr;
}

BOOL CCfgRecycMng::ReleaseObject(CCfg* node) {
    if (!node) return FALSE;
    node->ReleaseChildren();
    for (CCfgRecyc& pool : m_pools) {
        if (pool.RecycObject(node)) return TRUE;
    }
    return FALSE;
}

int InitGuiCfg() {
    if (g_nCfgRecycCounter == 0) g_CfgRecycMng = CCfgRecycMng::CreateCfgRecycMng();
    return ++g_nCfgRecycCounter;
}

int DoneGuiCfg() {
    if (g_nCfgRecycCounter == 0) return 0;
    if (--g_nCfgRecycCounter == 0) {
        CCfgRecycMng::ReleaseCfgRecycMng(std::exchange(g_CfgRecycMng, nullptr));
    }
    return g_nCfgRecycCounter;
}

CCfg* CreateGUICfg(const std::string& type) {
    return g_CfgRecycMng ? g_CfgRecycMng->GetObject(type) : nullptr;
}

BOOL ReleaseGUICfg(CCfg* node) {
    return g_CfgRecycMng && g_CfgRecycMng->ReleaseObject(node);
}
