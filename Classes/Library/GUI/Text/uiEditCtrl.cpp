/*
 * Passes the input's calls to a CEditSprite, which keeps the content, the placeholder, the mask
 * and the caret. Create must come first, because the forwarding calls abort without that sprite. A
 * click leads through CanAttachWithIME to AttachWithIME, and SetNextEditCtrl links one edit's
 * sprite to another's.
 */
#include "Library/GUI/Text/uiEditCtrl.h"

#include "Library/GUI/Text/Sprites/CEditSprite.h"
#include "Platform/Text.h"

GUI_DEFINE_CLASS(uiEditCtrl, uiTextCtrl);

BOOL uiEditCtrl::Create(const char* caption, LONG w, LONG h, GUI* owner, void*) {
    auto* sprite = new CEditSprite(this);
    // Starts with an empty placeholder and aligned left, where a plain uiTextCtrl starts centred.
    sprite->initWithPlaceHolder("", CEditSprite::ToEngineSize({w, h}), engine::TextAlign::Left, kDefaultFont,
                                kDefaultFontSize);
    AdoptSprite(sprite, caption, owner);
    // Unlike uiTextCtrl::Create, this also sets the size of the control itself.
    SetSize(w, h);
    return TRUE;
}

void uiEditCtrl::OnMouseLButton(LONG, LONG, UINT state) {
    // Other mouse states are ignored, and the sprite is asked first, so a refusal means no attempt
    // to attach.
    if (state == kMouseClick && CanAttachWithIME()) AttachWithIME();
}

UINT uiEditCtrl::InsertText(const char* text) {
    RequireSpriteAs<CEditSprite>().insertText(text, static_cast<int>(platform::TextOf(text).size()));
    // This is the length now shown, not the number of characters taken in. The two can differ when
    // a mask or only the tail is shown.
    return GetTextLength();
}

UINT uiEditCtrl::SetText(const char* text, UINT) {
    RequireSpriteAs<CEditSprite>().setText(text);
    return GetTextLength();
}

void uiEditCtrl::SetPasswordChar(const char* symbol) {
    RequireSpriteAs<CEditSprite>().setPasswordChar(symbol);
}

const char* uiEditCtrl::GetPasswordChar() const {
    return RequireSpriteAs<CEditSprite>().getPasswordChar();
}

BOOL uiEditCtrl::HasEncryption() const {
    return RequireSpriteAs<CEditSprite>().getPassword();
}

BOOL uiEditCtrl::SetEncryption(BOOL on) {
    RequireSpriteAs<CEditSprite>().setPassword(on);
    return HasEncryption();
}

const char* uiEditCtrl::GetHolderText() const {
    return RequireSpriteAs<CEditSprite>().getPlaceHolder();
}

void uiEditCtrl::SetHolderText(const char* text) {
    RequireSpriteAs<CEditSprite>().setPlaceHolder(text);
}

DWORD uiEditCtrl::GetHolderTextColor() const {
    return RequireSpriteAs<CEditSprite>().getColorSpaceHolder();
}

DWORD uiEditCtrl::SetHolderTextColor(DWORD color) {
    RequireSpriteAs<CEditSprite>().setColorSpaceHolder(color);
    return GetHolderTextColor();
}

DWORD uiEditCtrl::SetCaretColor(DWORD color) {
    RequireSpriteAs<CEditSprite>().setCaretColor(color);
    // Echoes the argument, whereas SetHolderTextColor reads its value back from the sprite.
    return color;
}

BOOL uiEditCtrl::SetCaretOffsetX(LONG x) {
    RequireSpriteAs<CEditSprite>().setCaretOffsetX(x);
    return TRUE;
}

BOOL uiEditCtrl::SetCaretOffsetY(LONG y) {
    RequireSpriteAs<CEditSprite>().setCaretOffsetY(y);
    return TRUE;
}

BOOL uiEditCtrl::SetNextEditCtrl(uiEditCtrl* next) {
    // Null is tested before the kind is asked. Null or a control of another kind leaves the
    // earlier link in place, and the answer is TRUE either way. The link is made to the sprite, so
    // `next` must have been created by now.
    if (next && next->TestKindOf(GetThisClassInfo()))
        RequireSpriteAs<CEditSprite>().setNextEditSprite(next->GetEditSprite());
    return TRUE;
}

BOOL uiEditCtrl::CanAttachWithIME() {
    return RequireSpriteAs<CEditSprite>().canAttachWithIME();
}

BOOL uiEditCtrl::CanDetachWithIME() {
    return RequireSpriteAs<CEditSprite>().canDetachWithIME();
}

BOOL uiEditCtrl::AttachWithIME() {
    return RequireSpriteAs<CEditSprite>().attachWithIME();
}

BOOL uiEditCtrl::DetachWithIME() {
    return RequireSpriteAs<CEditSprite>().detachWithIME();
}

void uiEditCtrl::DeleteBackward() {
    RequireSpriteAs<CEditSprite>().deleteBackward();
}

// Answers null when there is no sprite of this kind, where the calls above would abort.
CEditSprite* uiEditCtrl::GetEditSprite() const {
    return dynamic_cast<CEditSprite*>(GetBaseSprite());
}
