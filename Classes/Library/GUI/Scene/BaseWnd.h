// A framework window: makes a scene of controls under an engine node, and tells itself when the root control is ready.
#pragma once

#include "Library/GUI/Basics/RuntimeClassInfo.h"

class CBaseScene;
class GUI;

class BaseWnd {
public:
    static const RuntimeClassInfo classBaseWnd;
    static const RuntimeClassInfo* GetThisClassInfo() { return &classBaseWnd; }
    virtual const RuntimeClassInfo* GetRuntimeClassInfo() const { return &classBaseWnd; }

    virtual ~BaseWnd() = default;

    virtual const char* GetWindowClassName() const { return nullptr; }
    virtual BOOL OnFrameworkLoad(GUI* /*root*/) { return TRUE; }
    virtual BOOL OnFrameworkInit(GUI* /*root*/) { return TRUE; }
    virtual BOOL OnFrameworkShow(GUI* /*root*/) { return TRUE; }
    virtual BOOL OnFrameworkExit(GUI* /*root*/) { return TRUE; }

    // `parent` is an engine::Node, which then owns the scene. Null without a parent.
    CBaseScene* Create(void* parent);
    BOOL Resize(LONG, LONG, LONG, LONG, BOOL, BOOL) { return TRUE; }
    BOOL Destroy() { return TRUE; }
};
