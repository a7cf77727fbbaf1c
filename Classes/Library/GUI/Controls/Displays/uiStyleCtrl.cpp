/*
 * Wraps a style sprite that draws the frame, and forwards the style and the direction to it.
 * Before the sprite exists, SetVertical and IsVertical answer FALSE.
 */
#include "Library/GUI/Controls/Displays/uiStyleCtrl.h"

#include "Library/GUI/Controls/Displays/CStyleSprite.h"
#include "Library/GUI/Resources/CResMgr.h"

GUI_DEFINE_CLASS(uiStyleCtrl, GUI);

BOOL uiStyleCtrl::Create(const char* caption, LONG, LONG, GUI* owner, void*) {
    AdoptSprite(new CStyleSprite(this), caption, owner);
    return TRUE;
}

BOOL uiStyleCtrl::FromAnimate(const char* caption, const char* style, LONG, LONG, GUI* owner, void*) {
    // Tested before anything is created, so an unknown style leaves the control as it was.
    if (!CResMgr::instance()->getAniPath(style)) return FALSE;
    // The qualified call bypasses overrides in derived classes, so the base sprite is sure to be
    // the CStyleSprite that the next line uses without a null test.
    uiStyleCtrl::Create(caption, 0, 0, owner);
    GetStyleSprite()->setStyleRes(style);
    return TRUE;
}

BOOL uiStyleCtrl::SetVertical(BOOL vertical) {
    CStyleSprite* sprite = GetStyleSprite();
    if (sprite) sprite->setVertical(vertical);
    return sprite != nullptr;
}

BOOL uiStyleCtrl::IsVertical() const {
    const CStyleSprite* sprite = GetStyleSprite();
    return sprite && sprite->getVertical();
}

CStyleSprite* uiStyleCtrl::GetStyleSprite() const {
    return dynamic_cast<CStyleSprite*>(GetBaseSprite());
}
