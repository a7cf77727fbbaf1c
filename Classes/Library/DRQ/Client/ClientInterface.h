// How a screen and its layout talk. The screen (the shell) obtains a view, attaches it to its own control, and from
// then on the two exchange the numbered records of Events.h. Invoke answers 0, or -1 for a failure.
#pragma once

#include "Platform/Types.h"

inline constexpr int kNoResultPointer = -4;

class IClientUnknown {
public:
    // Adds a reference and stores the object in `result`. 0 on success.
    virtual int QueryInterface(void** result) = 0;
    virtual int Release() = 0;
    virtual int AddRef() = 0;

protected:
    ~IClientUnknown() = default;
};

class IGameView : public IClientUnknown {
public:
    // `parent` is the GUI* under which the layout is built.
    virtual BOOL Create(void* parent) = 0;
    virtual int Invoke(IClientUnknown* shell, UINT id, const char* data, UINT len) = 0;

protected:
    ~IGameView() = default;
};

// Its QueryInterface stores the object as an IGameShell*.
class IGameShell : public IClientUnknown {
public:
    virtual int Invoke(IClientUnknown* view, UINT id, const char* data, UINT len) = 0;

protected:
    ~IGameShell() = default;
};

// Stores a new IGameView* that holds one reference.
extern "C" int CreateClientInterfaceEx(void** result);
