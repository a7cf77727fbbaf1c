// An engine sprite whose drawing comes in four steps, so that a control can put its own between them.
#pragma once

#include "Engine/Scene/Sprite.h"

class SpriteEx : public engine::Sprite {
public:
    // Enters the sprite's own space.
    virtual void BeforeRender();
    // Draws the sprite itself.
    virtual void Render();
    // Draws every engine child, controls and plain nodes alike.
    virtual void RenderChilds();
    // Leaves the sprite's own space.
    virtual void AfterRender();
};
