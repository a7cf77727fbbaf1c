// What a control does by itself: its life, its creation, its commands and its class record.
#include "Library/GUI/GUI.h"

#include <cstdlib>
#include <cstring>

#include "Engine/System/Log.h"
#include "Library/GUI/Resources/CResMgr.h"
#include "Library/GUI/Scene/CBaseScene.h"
#include "Library/GUI/Sprite/CBaseSprite.h"

GUI_DEFINE_CLASS(GUI, GUI);

namespace {

constexpr LRESULT kNoReceiver = 1;

// Compares names, not addresses, so two records with the same name count as one class. Only the
// second argument may be null.
bool SameClass(const RuntimeClassInfo* own, const RuntimeClassInfo* other) {
    return other && std::strcmp(own->GetClassName(), other->GetClassName()) == 0;
}

}  // namespace

GUI::~GUI() {
    // Comes first, so that each GuiPtr to this control already reads null while the sprite is
    // being let go.
    ExpirePointers();
    if (m_lpBaseSprite) m_lpBaseSprite->Disown();
}

// The loop ends because Watch(nullptr) takes the watch off the front of this list; one that stayed
// there would keep it running for ever.
void GUI::ExpirePointers() {
    while (m_firstWatch) m_firstWatch->Watch(nullptr);
}

// The default argument is evaluated at the call, so the log names the line that used the control
// and not this one.
CBaseSprite& GUI::RequireSprite(std::source_location caller) const {
    if (!m_lpBaseSprite) [[unlikely]] {
        engine::LogError("%s:%u: %s: m_lpBaseSprite is null; the control was never created", caller.file_name(),
                         caller.line(), caller.function_name());
        std::abort();
    }
    return *m_lpBaseSprite;
}

void GUI::AdoptSprite(CBaseSprite* sprite, const char* caption, GUI* owner) {
    CBaseSprite* earlier = m_lpBaseSprite;
    if (earlier) {
        // One of the old children may be the very control whose command led here, so the pool frees them later.
        earlier->Retain();
        earlier->Autorelease();
        earlier->AbandonDescendants();
        earlier->Disown();
    }
    m_lpBaseSprite = sprite;
    sprite->Autorelease();
    sprite->SetGui(this);
    sprite->SetCaption(caption);
    sprite->SetOwner(owner);
    // Runs last, when the fresh sprite is in place, and not at all on a first creation.
    if (earlier) ForgetParts();
}

BOOL GUI::Create(const char* caption, LONG w, LONG h, GUI* owner, void*) {
    AdoptSprite(new CBaseSprite, caption, owner);
    // Goes past SetSize, which would keep the present length for a side below 1; here a side of 0
    // is passed on as 0.
    m_lpBaseSprite->SetContentSize({float(w), float(h)});
    return TRUE;
}

BOOL GUI::FromAnimate(const char* caption, const char* ani, LONG w, LONG h, GUI* owner, void*) {
    // Looked up before the sprite is replaced, so an unknown animation leaves an earlier creation
    // as it was.
    if (!CResMgr::instance()->getAnimate(ani)) return FALSE;
    AdoptSprite(new CBaseSprite, caption, owner);
    m_lpBaseSprite->BindAnimation(ani);
    // SetSize leaves a side of 0 alone: 80 by 0 sets the width and keeps the animation's height.
    if (w != 0 || h != 0) SetSize(w, h);
    return TRUE;
}

BOOL GUI::FromAnimateEx(const char* caption, const char* ani, UINT frame, UINT, LONG w, LONG h, GUI* owner, void*) {
    if (!FromAnimate(caption, ani, w, h, owner, nullptr)) return FALSE;
    GoAniFrame(static_cast<LONG>(frame), TRUE);
    return TRUE;
}

BOOL GUI::FromTexture(const char* caption, const char* tex, LONG x, LONG y, LONG w, LONG h, GUI* owner, void*) {
    const RECT region{x, y, x + w, y + h};
    return FromPicture(caption, CResMgr::instance()->getTexture(tex), &region, owner);
}

BOOL GUI::FromTexture(const char* caption, const char* tex, GUI* owner, void*) {
    return FromPicture(caption, CResMgr::instance()->getTexture(tex), nullptr, owner);
}

BOOL GUI::FromTextureEx(const char* caption, const char* path, LONG x, LONG y, LONG w, LONG h, GUI* owner, void*) {
    const RECT region{x, y, x + w, y + h};
    return FromPicture(caption, CResMgr::instance()->getTextureFromPath(path), &region, owner);
}

BOOL GUI::FromTextureEx(const char* caption, const char* path, GUI* owner, void*) {
    return FromPicture(caption, CResMgr::instance()->getTextureFromPath(path), nullptr, owner);
}

BOOL GUI::FromPicture(const char* caption, engine::Texture* texture, const RECT* region, GUI* owner) {
    // Returns before AdoptSprite, so a failed lookup costs the control neither its earlier sprite
    // nor its children.
    if (!texture) return FALSE;
    AdoptSprite(new CBaseSprite, caption, owner);
    m_lpBaseSprite->ShowRegion(texture, region ? *region : RECT{0, 0, texture->Width(), texture->Height()});
    // Without a region SetSize gets zeros, which keep the lengths that the sprite already has.
    return region ? SetSize(region->Width(), region->Height()) : SetSize(0, 0);
}

BOOL GUI::LoadRes(const std::string& path) {
    return !path.empty() && CResMgr::instance()->parseXML(path.c_str());
}

BOOL GUI::SetKeyFocus() {
    if (!m_lpBaseSprite) return FALSE;
    // Happens before the scene is looked up, so a control outside a scene stays enabled for keys
    // although the answer is FALSE.
    SetKeyEnable(TRUE);
    CBaseScene* scene = m_lpBaseSprite->GetRootScene();
    if (!scene) return FALSE;
    scene->SetKeyFocus(this);
    return TRUE;
}

void GUI::SetOwner(GUI* owner) {
    if (m_lpBaseSprite) m_lpBaseSprite->SetOwner(owner);
}

GUI* GUI::GetOwner() const {
    return m_lpBaseSprite ? m_lpBaseSprite->GetOwner() : nullptr;
}

GUI* GUI::GetParent() const {
    return m_lpBaseSprite ? m_lpBaseSprite->GetParent() : nullptr;
}

LRESULT GUI::SendChildCommand(UINT code, WPARAM w, LPARAM l) {
    GUI* owner = GetOwner();
    return owner ? owner->OnChildCommand(this, code, w, l) : kNoReceiver;
}

LRESULT GUI::SendNotifyEvent(UINT code, WPARAM w, LPARAM l) {
    GUI* owner = GetOwner();
    return owner ? owner->OnNotifyEvent(code, w, l) : kNoReceiver;
}

LRESULT GUI::SendCommand(GUI* target, UINT code, WPARAM w, LPARAM l) {
    return target ? target->OnCommand(this, code, w, l) : kNoReceiver;
}

// Nothing is queued: the target's handler has finished when this returns, so two controls that
// post to each other from their handlers recurse.
LRESULT GUI::PostCommand(GUI* target, UINT code, WPARAM w, LPARAM l) {
    return SendCommand(target, code, w, l);
}

BOOL GUI::TestClassInfo(const RuntimeClassInfo* info) const {
    return SameClass(GetRuntimeClassInfo(), info);
}

// A class derived directly from uiPanel answers FALSE for GUI, because the search stops at
// uiPanel.
BOOL GUI::TestKindOf(const RuntimeClassInfo* info) const {
    return TestClassInfo(info) || SameClass(GetRuntimeClassInfo()->GetBaseClassInfo(), info);
}

// Starts at the parent, so a control is not its own ancestor. A null ancestor answers FALSE,
// because the loop ends before it would compare one.
BOOL GUI::TestAncestorOf(const GUI* ancestor) const {
    for (const GUI* parent = GetParent(); parent; parent = parent->GetParent()) {
        if (parent == ancestor) return TRUE;
    }
    return FALSE;
}
