// A pointer to a control that does not keep it alive and reads null once it has died. Controls belong to the tree, so
// whoever remembers one beyond the current call keeps it in a GuiPtr. It converts to and from a plain pointer.
#pragma once

#include <cstddef>

class GUI;

// One link in a control's list of the pointers to it.
class GuiWatch {
public:
    GuiWatch() = default;
    explicit GuiWatch(const GUI* control) { Watch(control); }
    GuiWatch(const GuiWatch& other) { Watch(other.m_control); }
    GuiWatch& operator=(const GuiWatch& other) {
        if (this != &other) Watch(other.m_control);
        return *this;
    }
    ~GuiWatch() { Watch(nullptr); }

    bool IsAlive() const { return m_control != nullptr; }
    void Watch(const GUI* control);

private:
    const GUI* m_control = nullptr;
    GuiWatch* m_previous = nullptr;
    GuiWatch* m_next = nullptr;
};

template <class T = GUI>
class GuiPtr {
public:
    GuiPtr() = default;
    GuiPtr(std::nullptr_t) {}
    GuiPtr(T* control) : m_object(control), m_watch(control) {}
    // For something that is no control itself but dies with one, such as another base of the control's class.
    GuiPtr(T* object, const GUI* control) : m_object(object), m_watch(control) {}

    T* Get() const { return m_watch.IsAlive() ? m_object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* m_object = nullptr;
    GuiWatch m_watch;
};
