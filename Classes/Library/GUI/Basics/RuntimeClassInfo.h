// The record by which a control tells its class and that class's direct base.
#pragma once

#include "Platform/Types.h"

struct RuntimeClassInfo {
    const char* className;
    UINT objectSize;
    // A root class names itself, so this is never null.
    const RuntimeClassInfo* baseClass;

    const char* GetClassName() const { return className; }
    const RuntimeClassInfo* GetBaseClassInfo() const { return baseClass; }
};

// In the public part of a control class: gives it the record `class<Name>` and the two operations that answer it.
#define GUI_DECLARE_CLASS(Name)                                    \
    static const RuntimeClassInfo class##Name;                     \
    static const RuntimeClassInfo* GetThisClassInfo() {            \
        return &class##Name;                                       \
    }                                                              \
    const RuntimeClassInfo* GetRuntimeClassInfo() const override { \
        return &class##Name;                                       \
    }                                                              \
    static_assert(true)

// In the class's source file.
#define GUI_DEFINE_CLASS(Name, Base) \
    constinit const RuntimeClassInfo Name::class##Name = {#Name, sizeof(Name), &Base::class##Base}
