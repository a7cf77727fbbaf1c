// The engine layer that hosts one tree of controls: it updates the tree each frame and feeds it touches and keys.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Library/GUI/GUI.h"

namespace engine {
class BitmapLabel;
}

class CBaseScene : public engine::Layer {
public:
    // Autoreleased; null when it cannot be initialised. engine::MakeLayer does the same for a derived scene.
    static CBaseScene* CreateScene();
    ~CBaseScene() override;

    // Creates the root control, as large as the window, and switches touches and keys on.
    bool Init() override;
    // Ends the app.
    virtual void menuCloseCallback(engine::RefCounted* sender);
    // The root control, made with new and not yet created.
    virtual GUI* CreateRootGui();

    GUI* GetRootGui() const { return m_lpRootGui; }
    void SetKeyFocus(GUI* control) { m_lpKeyFocus = control; }
    GUI* GetKeyFocus() const { return m_lpKeyFocus; }

    void Update(float dt) override;
    void OnTransitionFinished() override;
    void OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch& touch) override;
    void OnKeyDown(int key, int flags) override;
    void OnKeyUp(int key, int flags) override;
    void OnChar(int codePoint, int flags) override;

protected:
    GuiPtr<GUI> m_lpKeyFocus;
    GuiPtr<GUI> m_lpRootGui;
    BOOL m_bPurgeCache = FALSE;
    // A scene that wants CBaseSprite::ShowGuiHint to show something sets this.
    engine::BitmapLabel* m_lpHintLabel = nullptr;

private:
    CBaseSprite* RootSprite() const;
    engine::Ref<CBaseSprite> BeginRouting(const engine::Touch& touch);
};
