// The sprite's life, its flags, and the walks that update and draw the tree.
#include "Library/GUI/Sprite/CBaseSprite.h"

#include <algorithm>

#include "Engine/Graphics/Canvas.h"
#include "Platform/Text.h"

CBaseSprite::~CBaseSprite() {
    ClearGuiRelating();
    m_vctChilds.clear();
    if (GUI* control = std::exchange(m_lpGui, nullptr)) {
        control->m_lpBaseSprite = nullptr;
        delete control;
    }
}

// The control lets go of its sprite, which then lives only as long as the pool or a running walk holds it.
void CBaseSprite::Disown() {
    const engine::Ref<CBaseSprite> self = this;
    ClearGuiRelating();
    if (CBaseSprite* parent = ParentSprite()) parent->Unlink(*this);
    if (engine::Node* layer = ParentNode()) layer->DetachNode(this);
    m_lpGui = nullptr;
    for (; m_nRemoveRef > 0; --m_nRemoveRef) Release();
}

// To everyone else the descendants are dead from now on, though they are freed later.
void CBaseSprite::AbandonDescendants() {
    for (GUI* child : m_vctChilds) {
        CBaseSprite& sprite = *child->GetSprite();
        sprite.AbandonDescendants();
        sprite.ClearGuiRelating();
        sprite.m_lpParent = nullptr;
        sprite.m_lpOwner = nullptr;
        child->ExpirePointers();
    }
}

void CBaseSprite::Report(UINT code, WPARAM w, LPARAM l) {
    if (m_lpGui) m_lpGui->SendChildCommand(code, w, l);
}

BOOL CBaseSprite::OnUpdate(float dt) {
    if (m_bAniPlaying && TestChangeFrame()) ChangeFrame();
    if (!m_lpGui) return FALSE;
    if (m_lpGui->OnUpdate(dt)) UpdateChildren(dt);
    if (m_bUpdateTex) {
        m_bAniSilent = TRUE;
        updateTextureFrame();
        m_bUpdateTex = FALSE;
    }
    if (!m_vctPath.empty()) TakePathStep();
    return TRUE;
}

// Goes by index, without a copy of the list, because it runs for every control in every frame. A child may remove,
// add or reorder its siblings while it updates; then the walk goes on from the first child that has not had its turn in
// this frame, wherever it stands now, so that none is skipped or updated twice, and one that joins meanwhile is updated
// in the frame it joins.
void CBaseSprite::UpdateChildren(float dt) {
    if (m_vctChilds.empty()) return;
    if (ms_nUpdateDepth++ == 0) ++ms_nUpdateFrame;
    const std::uint64_t frame = ms_nUpdateFrame;
    for (std::size_t index = 0; m_lpGui && index < m_vctChilds.size();) {
        const std::uint32_t changes = m_nChildChanges;
        const engine::Ref<CBaseSprite> sprite = m_vctChilds[index]->GetSprite();
        if (sprite->m_nUpdatedFrame != frame) {
            sprite->m_nUpdatedFrame = frame;
            sprite->OnUpdate(dt);
        }
        index = changes == m_nChildChanges ? index + 1 : FirstNotUpdated(frame);
    }
    --ms_nUpdateDepth;
}

std::size_t CBaseSprite::FirstNotUpdated(std::uint64_t frame) const {
    const auto waiting = std::ranges::find_if(
        m_vctChilds, [frame](const GUI* child) { return child->GetSprite()->m_nUpdatedFrame != frame; });
    return static_cast<std::size_t>(waiting - m_vctChilds.begin());
}

void CBaseSprite::Draw() {
    if (!IsShown() || !m_lpGui) return;

    // The canvas is in the parent's space already, which saves a walk up the tree.
    const POINT pos = TopLeftOf(engine::canvas::CurrentTransform().Apply(Position()), WindowSize().cy);
    const LONG w = GetGuiW();
    const LONG h = GetGuiH();
    m_lpGui->OnBeforeRender(pos.x, pos.y, w, h);
    if (m_lpGui && m_lpGui->OnRender(pos.x, pos.y, w, h)) RenderChilds();
    if (m_lpGui) {
        m_lpGui->OnAfterRender(pos.x, pos.y, w, h);
    } else {
        AfterRender();
    }
}

void CBaseSprite::DrawContent() {
    const engine::Size picture{Region().width, Region().height};
    if (!CurrentTexture() || picture.width <= 0 || picture.height <= 0) return;

    const engine::Size size = ContentSize();
    if (size == picture || !StretchesPicture()) {
        Sprite::DrawContent();
        return;
    }
    engine::canvas::PushTransform({{size.width / picture.width, 0}, {0, size.height / picture.height}, {}});
    Sprite::DrawContent();
    engine::canvas::PopTransform();
}

BOOL CBaseSprite::SetVisible(BOOL visible) {
    m_bVisible = visible != FALSE;
    SetShown(m_bVisible);
    Tell(&GUI::OnShow, visible);
    TellParent(&GUI::OnChildShow, visible);
    return TRUE;
}

BOOL CBaseSprite::SetAlpha(BYTE alpha, BOOL recursive) {
    setOpacity(alpha);
    if (recursive) {
        for (GUI* child : m_vctChilds) child->SetAlpha(alpha, TRUE);
    }
    return TRUE;
}

BOOL CBaseSprite::SetColor(DWORD color) {
    SetTint(engine::Color::FromRgb(color));
    return TRUE;
}

BOOL CBaseSprite::SetCapture(BOOL capture) {
    m_bCapture = capture != FALSE;
    Tell(&GUI::OnCapture, capture);
    return TRUE;
}

BOOL CBaseSprite::SetFocus() {
    ms_lpFocus = m_lpGui;
    return TRUE;
}

std::string CBaseSprite::SetCaption(const char* caption) {
    return std::exchange(m_strCaption, std::string(platform::TextOf(caption)));
}

void CBaseSprite::SetToolTips(const char* text) {
    m_strToolTips = platform::TextOf(text);
}
