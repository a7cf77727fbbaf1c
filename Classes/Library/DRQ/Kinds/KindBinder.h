// The control that a layout makes for one kind: the kind's control class and a binder in one object. A kind overrides
// only the hooks in which it differs: MakeControl, ApplyAttributes and ArrangeCreated of CBinder, and LinkParts.
#pragma once

#include "Library/DRQ/Layout/CBinder.h"

template <class Control, class Node>
class KindBinder : public Control, public CBinder {
public:
    // Both bases have these. Unqualified they are the control's.
    using Control::GetParent;
    using Control::PlayAni;
    using Control::SetStartPos;

    GUI* GetGui() override { return this; }

    BOOL CreateSelf(CCfg* node, GUI* parent, GUI* before) override {
        return CreateInSteps(dynamic_cast<Node*>(node), parent, before);
    }

    BOOL CreateChildren() override {
        const BOOL created = CBinder::CreateChildren();
        if (GetCfg()) LinkParts();
        return created;
    }

    LRESULT OnChildCommand(GUI* sender, UINT cmd, WPARAM wparam, LPARAM lparam) override {
        const GuiPtr<GUI> self = GetGui();
        const GuiPtr<GUI> child = sender;
        CBinder::OnChildCommand(sender, cmd, wparam, lparam);
        // The host may have done away with either.
        return self && child.Get() == sender ? Control::OnChildCommand(sender, cmd, wparam, lparam) : 0;
    }

protected:
    Node& Cfg() const { return static_cast<Node&>(*GetCfg()); }

    // The children exist now. A composite kind finds its parts among them and hands them to its control.
    virtual void LinkParts() {}

    BOOL MakeWithoutRes(GUI* parent, SIZE size = {}) {
        return GetGui()->Create(Cfg().GetCaption().c_str(), size.cx, size.cy, parent, nullptr);
    }
};
