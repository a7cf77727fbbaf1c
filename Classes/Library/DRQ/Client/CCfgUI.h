// Holds one built layout: its root binder, and the controls that exist only on demand.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Library/DRQ/Layout/CBinder.h"

class CCfgUI {
public:
    // A host skips a control that its layout lacks, so the only trace is a debug line with these words and the key.
    static constexpr const char* kMissingControl = "Missing control: ";

    static CCfgUI* CreateOneCfgUI();
    static void ReleaseOneCfgUI(CCfgUI* holder) { delete holder; }

    CCfgUI();
    virtual ~CCfgUI();
    CCfgUI(const CCfgUI&) = delete;
    CCfgUI& operator=(const CCfgUI&) = delete;

    virtual BOOL CreateCfgUI(const std::string& file, const std::string& key, GUI* parent);
    // Applies the overlay of a screen class, and in TV mode the "TV" overlay after it.
    virtual BOOL UpdateCfgUI(const std::string& file, const std::string& key, const std::string& id);
    // Forgets the layout. Its controls stay with the host, and report no more.
    virtual BOOL ReleaseCfgUI();
    virtual BOOL Arrange();
    // Creates the control if it is one that exists on demand.
    virtual GUI* FindGui(const std::string& key);
    virtual BOOL InitShell(IGameShell* shell);
    virtual BOOL InitGameView(IGameView* view);
    // Creates nothing.
    virtual GUI* GetCfgGui(const std::string& key);
    virtual int Invoke(UINT id, const char* data, UINT len);

    CBinder* GetBinder() const { return m_root; }

    void InsertAutoCfg(const std::string& key, const CBinder::AutoBinder& record) { m_onDemand[key] = record; }
    BOOL AutoCreateSelf(const std::string& key);
    BOOL AutoReleaseSelf(const std::string& key);

private:
    BinderPtr m_root;
    std::map<std::string, CBinder::AutoBinder> m_onDemand;
};
