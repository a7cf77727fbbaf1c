/*
 * Gives the control a system-font sprite, either copied from another text control or empty, and
 * forwards the font name to it.
 */
#include "Library/GUI/Text/uiTextCtrl.h"

#include "Library/GUI/Text/Sprites/CTextSprite.h"

GUI_DEFINE_CLASS(uiTextCtrl, GUI);

BOOL uiTextCtrl::Create(const char* caption, LONG w, LONG h, GUI* owner, void* model) {
    const auto* control = static_cast<const GUI*>(model);
    // `model` is used as a GUI before its kind is known, so it must be null or a true GUI*.
    const bool copies = control && control->TestKindOf(uiTextCtrl::GetThisClassInfo());
    auto* sprite = new CTextSprite(this);
    // The cast to uiTextCtrl is reached only after the kind test. A copy that fails also ends in
    // the empty start, the one place where `w` and `h` are used.
    if (!copies || !sprite->initWithString(static_cast<const uiTextCtrl*>(control)->GetTextSprite()))
        sprite->initWithString("", CTextSprite::ToEngineSize({w, h}), engine::TextAlign::Center, kDefaultFont,
                               kDefaultFontSize);
    AdoptSprite(sprite, caption, owner);
    return TRUE;
}

const char* uiTextCtrl::GetFontName() const {
    return RequireSpriteAs<CTextSprite>().getFontName();
}

void uiTextCtrl::SetFontName(const char* name) {
    RequireSpriteAs<CTextSprite>().setFontName(name);
}

CTextSprite* uiTextCtrl::GetTextSprite() const {
    return dynamic_cast<CTextSprite*>(GetBaseSprite());
}
