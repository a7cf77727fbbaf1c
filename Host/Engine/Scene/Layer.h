// A node as large as the picture that takes touches and keys while it is in the running scene.
#pragma once

#include "Engine/Input/InputEvent.h"
#include "Engine/Scene/Node.h"

namespace engine {

// The one finger, or the mouse with its left button down. In pixels from the picture's top-left corner, y downward;
// a touch that began inside may move and end outside.
struct Touch {
    Vec2 position;
    Vec2 previous;
};

class Layer : public Node {
public:
    Layer();
    ~Layer() override;

    // The second step of construction, in which virtual calls work. False means that the layer cannot be used.
    virtual bool Init() { return true; }

    // Both are off at first.
    bool TakesTouches() const { return m_takesTouches; }
    void EnableTouches(bool enabled) { m_takesTouches = enabled; }
    bool TakesKeys() const { return m_takesKeys; }
    void EnableKeys(bool enabled) { m_takesKeys = enabled; }

    virtual void OnTouchBegan(const Touch&) {}
    virtual void OnTouchMoved(const Touch&) {}
    virtual void OnTouchEnded(const Touch&) {}
    virtual void OnTouchCancelled(const Touch&) {}

    // The key is one of engine::key; the flags are always 0. Back and menu have only their own calls.
    virtual void OnKeyDown(int /*key*/, int /*flags*/) {}
    virtual void OnKeyUp(int /*key*/, int /*flags*/) {}
    virtual void OnChar(int /*codePoint*/, int /*flags*/) {}
    virtual void OnBackKey() {}
    virtual void OnMenuKey() {}

    void OnEnter() override;
    void OnExit() override;

    // The layers of the running scene, in the order they entered.
    static std::vector<Ref<Layer>> AllOnStage();

private:
    bool m_takesTouches = false;
    bool m_takesKeys = false;
};

// A new, initialised layer that the pool holds; null when its Init fails.
template <class T>
T* MakeLayer() {
    T* layer = new T;
    if (!static_cast<Layer*>(layer)->Init()) {
        delete layer;
        return nullptr;
    }
    layer->Autorelease();
    return layer;
}

}  // namespace engine
