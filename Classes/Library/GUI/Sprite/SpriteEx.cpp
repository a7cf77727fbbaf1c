#include "Library/GUI/Sprite/SpriteEx.h"

#include "Engine/Graphics/Canvas.h"

void SpriteEx::BeforeRender() {
    engine::canvas::PushTransform(ToParent());
}

void SpriteEx::Render() {
    DrawContent();
}

void SpriteEx::RenderChilds() {
    DrawChildren();
}

void SpriteEx::AfterRender() {
    engine::canvas::PopTransform();
}
