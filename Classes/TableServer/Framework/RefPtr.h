// Shared ownership of a table's users, by a count inside the object. The count is not atomic: a table has one thread.
#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

// Starts at 0, so the creator puts a new object into a RefPtr at once.
class RefCount {
public:
    RefCount() = default;
    // A copy is a new object that nobody holds yet.
    RefCount(const RefCount&) {}
    RefCount& operator=(const RefCount&) { return *this; }
    virtual ~RefCount() = default;

    // Called when the last reference goes; deletes the object.
    virtual void OnDestroy();

    void UpRefs() { ++m_refs; }
    void DownRefs() {
        if (--m_refs == 0) OnDestroy();
    }

private:
    std::int32_t m_refs = 0;
};

// Handles compare and order as the pointers they convert to.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object) {
        if (m_object) m_object->UpRefs();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <std::derived_from<T> Derived>
    RefPtr(const RefPtr<Derived>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_object) m_object->DownRefs();
    }

    // The new reference is taken before the old one is dropped.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};
