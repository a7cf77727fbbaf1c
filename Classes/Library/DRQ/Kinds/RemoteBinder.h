// A kind with arrow keys of its own. It takes the remote control's keys from the navigator when it gains the focus, and
// hands them back on up and down.
#pragma once

#include "Library/DRQ/Kinds/KindBinder.h"
#include "Library/DRQ/Layout/uiTVTool.h"

template <class Binder>
class RemoteBinder : public Binder {
public:
    LRESULT OnCommand(GUI* sender, UINT cmd, WPARAM wparam, LPARAM lparam) override {
        if (cmd != UICMD_TV_FOCUS) return Binder::OnCommand(sender, cmd, wparam, lparam);
        lparam == kTVFocusLost ? HandKeysBack(kTVStay) : TakeKeys();
        return 0;
    }

    void OnKeyDown(UINT key, UINT) override {
        if (TakesKeys()) uiTVTool::DispatchKey(key, *this);
    }

    using Binder::OnKeyUp;
    virtual void OnKeyUp() { HandKeysBack(kTVMoveUp); }
    virtual void OnKeyDown() { HandKeysBack(kTVMoveDown); }
    virtual void OnKeyLeft() {}
    virtual void OnKeyRight() {}
    virtual void OnKeyOK() {}

protected:
    // Shows which of its parts the user is on.
    virtual void RefreshTVFocus() {}

    virtual void TakeKeys() {
        this->EnableTVToolKey(FALSE, kTVStay);
        this->SetKeyFocus();
        RefreshTVFocus();
    }

    virtual void HandKeysBack(LONG move) {
        this->SetKeyEnable(FALSE);
        this->EnableTVToolKey(TRUE, move);
    }

    bool TakesKeys() { return this->IsRender() && this->IsKeyEnable(); }
};
