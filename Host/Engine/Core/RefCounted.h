// Shared ownership of nodes, actions and textures, for the one thread that the game runs on.
#pragma once

#include <utility>

namespace engine {

// A new object has one reference, its maker's. Autorelease hands that one to the pool, which lets go of it when the
// frame ends, so an object that nobody retained by then dies. An object that only the pool holds may be deleted.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    void Retain() { ++m_references; }
    void Release();
    void Autorelease();
    int ReferenceCount() const { return m_references; }

    // The director does this at the end of every update.
    static void DrainPool();

private:
    int m_references = 1;
    int m_pooled = 0;
};

// A new object that the pool holds.
template <class T, class... Args>
T* Make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->Autorelease();
    return object;
}

// A pointer that holds a reference for as long as it points.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object) {
        if (m_object) m_object->Retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~Ref() {
        if (m_object) m_object->Release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    // Takes over the maker's reference, so that the object never goes through the pool.
    static Ref Adopt(T* fresh) {
        Ref ref;
        ref.m_object = fresh;
        return ref;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

}  // namespace engine
