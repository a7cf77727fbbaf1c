/*
 * Carries the bitmap-font calls to the sprite that Create attaches. Create must run first, since
 * the character calls go through RequireSpriteAs, which aborts without a CBMTextSprite.
 */
#include "Library/GUI/Text/uiBMText.h"

#include "Library/GUI/Text/Sprites/CBMTextSprite.h"

GUI_DEFINE_CLASS(uiBMText, GUI);

BOOL uiBMText::Create(const char* caption, LONG w, LONG h, GUI* owner, void* fontFile) {
    const auto* font = static_cast<const char*>(fontFile);
    auto* sprite = new CBMTextSprite(this);
    // The pointer is tested before its first byte is read, so null and an empty name both lead to
    // the default font.
    sprite->initWithString("", font && *font ? font : "Fonts/font.fnt", TextLayout::Left,
                           CBMTextSprite::ToEngineSize({w, h}));
    AdoptSprite(sprite, caption, owner);
    return TRUE;
}

DWORD uiBMText::GetCharColor(UINT index) const {
    return RequireSpriteAs<CBMTextSprite>().getCharColor(index);
}

DWORD uiBMText::SetCharColor(UINT index, DWORD color) {
    RequireSpriteAs<CBMTextSprite>().setCharColor(index, color);
    // Reads the colour back, so an index without a character answers 0 and not `color`.
    return GetCharColor(index);
}

float uiBMText::GetCharScale(UINT index) const {
    return RequireSpriteAs<CBMTextSprite>().getCharScale(index);
}

float uiBMText::SetCharScale(UINT index, float scale) {
    RequireSpriteAs<CBMTextSprite>().setCharScale(index, scale);
    return GetCharScale(index);
}

CBMTextSprite* uiBMText::GetTextSprite() const {
    return dynamic_cast<CBMTextSprite*>(GetBaseSprite());
}
