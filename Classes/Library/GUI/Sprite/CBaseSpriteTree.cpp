// The child list. Every control in it has a sprite, which is an engine child of this one.
#include <algorithm>

#include "Library/GUI/Sprite/CBaseSprite.h"
#include "Platform/Text.h"

// The copy holds counted references, so a walk over it survives handlers that add or remove
// children.
CBaseSprite::SpriteList CBaseSprite::SnapshotChildren() const {
    SpriteList sprites;
    sprites.reserve(m_vctChilds.size());
    for (const GUI* child : m_vctChilds) sprites.emplace_back(child->GetSprite());
    return sprites;
}

// Unlike m_lpParent, this is null for a control that only waits to be freed.
CBaseSprite* CBaseSprite::ParentSprite() const {
    return dynamic_cast<CBaseSprite*>(ParentNode());
}

// Passes the scene on to the whole subtree; Unlink uses it with null to take a branch out of its
// scene.
BOOL CBaseSprite::InitRootScene(CBaseScene* scene) {
    m_lpRootScene = scene;
    for (const GUI* child : m_vctChilds) child->GetSprite()->InitRootScene(scene);
    return TRUE;
}

BOOL CBaseSprite::AppendChild(GUI* child, LONG x, LONG y) {
    // A null reference is not in the list, so Link puts the child at the end.
    return Attach(child, {x, y}, nullptr, true);
}

// The reference must be a direct child. A null one, as from an unknown caption, fails here, where
// Attach alone would append.
BOOL CBaseSprite::InsertChild(GUI* child, LONG x, LONG y, GUI* ref, BOOL before) {
    return FindChild(ref, FALSE) && Attach(child, {x, y}, ref, before);
}

BOOL CBaseSprite::InsertChildByIndex(GUI* child, LONG x, LONG y, UINT index, BOOL before) {
    return InsertChild(child, x, y, GetChildByIndex(index), before);
}

BOOL CBaseSprite::InsertChildByCaption(GUI* child, LONG x, LONG y, const char* caption, BOOL before) {
    return InsertChild(child, x, y, GetChildByCaption(caption), before);
}

// TRUE also comes back when OnAttachChild refuses, so it does not prove that the child is in the
// list.
BOOL CBaseSprite::Attach(GUI* child, POINT pos, const GUI* ref, bool before) {
    if (!m_lpGui || !child || !child->GetSprite()) return FALSE;
    // Holds the child while it changes parents and while handlers run.
    const engine::Ref<CBaseSprite> sprite = child->GetSprite();
    // A control cannot go into itself or into one of its descendants, which would close the tree
    // into a ring.
    if (checkChildNode(sprite, this)) return FALSE;

    sprite->InitRootScene(m_lpRootScene);
    if (!m_lpGui->OnAttachChild(child, pos.x, pos.y)) return TRUE;
    // The hook may have cost either side its control, so both are checked again.
    if (!m_lpGui || !sprite->m_lpGui) return FALSE;

    if (CBaseSprite* earlierParent = sprite->ParentSprite()) {
        earlierParent->RemoveChild(child, FALSE);
        // Removal from the earlier parent has cleared the scene of the whole branch, so it is set
        // a second time.
        sprite->InitRootScene(m_lpRootScene);
    }
    // Comes before SetStartPos, which does nothing without a parent node.
    Link(*sprite, ref, before);
    // RemoveChild without deletion keeps one reference for the detached child. With the new parent
    // in place it is given back, also after the removal just above.
    if (sprite->m_nRemoveRef > 0) {
        --sprite->m_nRemoveRef;
        sprite->Release();
    }
    sprite->m_lpParent = m_lpGui;
    // An owner set beforehand is kept, but RemoveChild without deletion clears it, so a child
    // moved between parents gets the new one.
    if (!sprite->m_lpOwner) sprite->m_lpOwner = m_lpGui;
    sprite->SetStartPos(pos);
    // Told last, with parent, owner and place settled, and with the size of this parent. The hooks
    // of the move may have cleared the control, hence the test.
    if (sprite->m_lpGui) child->OnCreate(GetGuiW(), GetGuiH());
    return TRUE;
}

void CBaseSprite::Link(CBaseSprite& child, const GUI* ref, bool before) {
    const auto place = std::ranges::find(m_vctChilds, ref);
    if (place == m_vctChilds.end()) {
        ChangeChildren().push_back(child.m_lpGui);
        // After removals the count alone would put the newcomer under older siblings.
        const int topmost = Children().empty() ? 0 : Children().back()->Z();
        AttachNode(&child, std::max(static_cast<int>(m_vctChilds.size()), topmost));
        return;
    }
    // Until the list is reordered, a child inserted before another is drawn after it.
    const int z = static_cast<int>(place - m_vctChilds.begin()) + 1;
    // ChangeChildren must return m_vctChilds itself, since place points into it. Inserting before
    // the second of two children lists the newcomer second, yet its depth is 2, the same as when
    // inserted after.
    ChangeChildren().insert(before ? place : place + 1, child.m_lpGui);
    AttachNode(&child, z);
}

// The caller must hold the child.
void CBaseSprite::Unlink(CBaseSprite& child) {
    std::erase(ChangeChildren(), child.m_lpGui);
    child.InitRootScene(nullptr);
    child.ClearGuiRelating();
    child.StopActionsOfSubtree();
    // Comes last, since the engine's reference to the child may go with it.
    DetachNode(&child);
}

// A control that is not a direct child is handed back unchanged. Null means that it was queued for
// deletion and should no longer be used.
GUI* CBaseSprite::RemoveChild(GUI* child, BOOL del) {
    if (!FindChild(child, FALSE)) return child;

    CBaseSprite& sprite = *child->GetSprite();
    // Taken before Unlink, which needs a held child. The reference then passes to the deletion
    // queue or, without deletion, is counted in m_nRemoveRef for a later Attach.
    sprite.Retain();
    Unlink(sprite);
    if (del) {
        // The release waits for the queue to be emptied, so a control may be removed from within
        // one of its own handlers.
        ms_vctWillDeletes.push_back(&sprite);
        return nullptr;
    }
    ++sprite.m_nRemoveRef;
    sprite.m_lpParent = nullptr;
    sprite.m_lpOwner = nullptr;
    return child;
}

// Null comes back both for a control without a parent and for one queued for deletion.
GUI* CBaseSprite::RemoveSelf(BOOL del) {
    return m_lpParent ? m_lpParent->RemoveChild(m_lpGui, del) : nullptr;
}

UINT CBaseSprite::RemoveChildByCaption(const char* caption, BOOL all, BOOL del) {
    UINT removed = 0;
    // The search starts again after every removal, because the list has changed and a handler may
    // have changed it too.
    while (GUI* child = GetChildByCaption(caption)) {
        RemoveChild(child, del);
        ++removed;
        if (!all) break;
    }
    return removed;
}

UINT CBaseSprite::RemoveAllChilds(BOOL del) {
    // Counted first, as the loop leaves nothing to count.
    const UINT removed = GetChildTotal();
    while (!m_vctChilds.empty()) RemoveChild(m_vctChilds.front(), del);
    return removed;
}

// A dying control may remove others, so the queue can grow while it is emptied.
void CBaseSprite::ReleaseRemoved() {
    while (!ms_vctWillDeletes.empty()) {
        // The queue is swapped for an empty one before the releases, so additions made by a dying
        // control do not disturb the running loop and are met on the next round.
        for (CBaseSprite* sprite : std::exchange(ms_vctWillDeletes, {})) sprite->Release();
    }
}

void CBaseSprite::AutoreleaseRemoved() {
    // A single pass, unlike ReleaseRemoved: sprites queued after the swap wait for the next call.
    for (CBaseSprite* sprite : std::exchange(ms_vctWillDeletes, {})) sprite->Autorelease();
}

void CBaseSprite::ReverseChilds() {
    std::ranges::reverse(ChangeChildren());
    adjustChildrenZOrder();
}

BOOL CBaseSprite::BringToBottom() {
    CBaseSprite* parent = ParentSprite();
    if (!parent) return FALSE;
    std::vector<GUI*>& siblings = parent->ChangeChildren();
    std::erase(siblings, m_lpGui);
    // The front of the list gets depth 0 from adjustChildrenZOrder and is drawn beneath its
    // siblings.
    siblings.insert(siblings.begin(), m_lpGui);
    parent->adjustChildrenZOrder();
    return TRUE;
}

BOOL CBaseSprite::BringToPre(GUI* sibling) {
    CBaseSprite* parent = ParentSprite();
    if (!parent) return FALSE;
    std::vector<GUI*>& siblings = parent->ChangeChildren();
    std::erase(siblings, m_lpGui);
    // The search follows the erasure, so the position fits the shortened list: with A, B, C,
    // bringing A before C gives B, A, C. An unknown sibling, or the control itself, is not found
    // and puts it at the end.
    siblings.insert(std::ranges::find(siblings, sibling), m_lpGui);
    parent->adjustChildrenZOrder();
    return TRUE;
}

// Makes each depth equal to the place in the list, which also settles the depths that Link gave to
// inserted children.
void CBaseSprite::adjustChildrenZOrder() {
    int z = 0;
    for (const GUI* child : m_vctChilds) child->GetSprite()->SetZ(z++);
}

GUI* CBaseSprite::GetChildByCaption(const char* caption) const {
    if (!caption) return nullptr;
    // Direct children are searched in list order, so among equal captions the first one wins.
    const auto found = std::ranges::find_if(
        m_vctChilds, [&](const GUI* child) { return child->GetSprite()->m_strCaption == caption; });
    return found == m_vctChilds.end() ? nullptr : *found;
}

GUI* CBaseSprite::GetNextChild(const GUI* child) const {
    if (!child) return GetChildByIndex(0);
    const auto found = std::ranges::find(m_vctChilds, child);
    // The distance to the end is 1 for the last child and 0 for one not found, and both give null.
    return m_vctChilds.end() - found > 1 ? found[1] : nullptr;
}

GUI* CBaseSprite::GetPrevChild(const GUI* child) const {
    const auto found = std::ranges::find(m_vctChilds, child);
    // Null is not in the list, so the search ends behind the last child and found[-1] is that last
    // child. An empty list is caught by the first test.
    if (found == m_vctChilds.begin() || (child && found == m_vctChilds.end())) return nullptr;
    return found[-1];
}

// A control that is not in the list gives 0, the same as the first child; FindChild tells the two
// apart.
LONG CBaseSprite::GetIndexByChild(const GUI* child) const {
    const auto found = std::ranges::find(m_vctChilds, child);
    return found == m_vctChilds.end() ? 0 : static_cast<LONG>(found - m_vctChilds.begin());
}

BOOL CBaseSprite::FindChild(const GUI* child, BOOL recursive) const {
    return std::ranges::any_of(
        m_vctChilds, [&](const GUI* own) { return own == child || (recursive && own->FindChild(child, TRUE)); });
}

// Walks up from target, which counts as its own ancestor, so the answer is TRUE when both are the
// same node.
BOOL CBaseSprite::checkChildNode(const engine::Node* node, const engine::Node* target) {
    for (; target; target = target->ParentNode()) {
        if (target == node) return TRUE;
    }
    return FALSE;
}
