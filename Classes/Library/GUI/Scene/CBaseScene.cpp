/*
 * Connects the engine's scene events to a tree of controls. Init builds the root control and
 * attaches its sprite; from then on updates and touches go to that sprite, and keys to the control
 * that has the key focus. Cursor, drag and hint state is static in CBaseSprite and so shared
 * between scenes, which is why touches and the destructor tidy it up here.
 */
#include "Library/GUI/Scene/CBaseScene.h"

#include "Engine/Scene/Director.h"
#include "Library/GUI/Sprite/CBaseSprite.h"

namespace {

// The controls are updated before anything else in the scene.
constexpr int kUpdatePriority = -10;

bool IsInWindow(engine::Vec2 point) {
    const engine::Size window = engine::Director::Get().PictureSize();
    return engine::Rect{0, 0, window.width, window.height}.Contains(point);
}

}  // namespace

CBaseScene* CBaseScene::CreateScene() {
    return engine::MakeLayer<CBaseScene>();
}

CBaseScene::~CBaseScene() {
    // The root sprite must forget the scene before it is gone.
    if (CBaseSprite* root = RootSprite()) root->InitRootScene(nullptr);
    // Another scene may have set its own hint by now, and that one must stay.
    if (CBaseSprite::ms_lpHint == m_lpHintLabel) CBaseSprite::ms_lpHint = nullptr;
    // This may have been the last scene, with no update to come.
    CBaseSprite::AutoreleaseRemoved();
}

bool CBaseScene::Init() {
    if (!Layer::Init()) return false;
    EnableUpdates(kUpdatePriority);

    const SIZE window = CBaseSprite::WindowSize();
    GUI* root = CreateRootGui();
    if (!root || !root->Create("Root", window.cx, window.cy, nullptr, nullptr)) {
        // The root is not attached to anything yet, so it is deleted here. m_lpRootGui is still
        // null, which the destructor copes with.
        delete root;
        return false;
    }
    m_lpRootGui = root;
    CBaseSprite* sprite = root->GetSprite();
    AttachNode(sprite);
    sprite->SetPosition({float(window.cx) / 2, float(window.cy) / 2});
    sprite->SetRootScene(this);
    // Called only once the sprite is attached, centred and knows its scene, so OnCreate can rely
    // on all three.
    root->OnCreate(window.cx, window.cy);

    EnableTouches(true);
    EnableKeys(true);
    return true;
}

void CBaseScene::menuCloseCallback(engine::RefCounted*) {
    engine::Director::Get().End();
}

GUI* CBaseScene::CreateRootGui() {
    return new GUI;
}

CBaseSprite* CBaseScene::RootSprite() const {
    return m_lpRootGui ? m_lpRootGui->GetSprite() : nullptr;
}

void CBaseScene::OnTransitionFinished() {
    Layer::OnTransitionFinished();
    // The hint is switched only when the transition ends, and the caches are purged at the next
    // update.
    CBaseSprite::ms_lpHint = m_lpHintLabel;
    m_bPurgeCache = TRUE;
}

void CBaseScene::Update(float dt) {
    if (std::exchange(m_bPurgeCache, FALSE)) engine::Director::Get().PurgeCaches();
    // The Ref keeps the root sprite alive should a handler drop it during the update. Removed
    // controls are released only after the update is through.
    if (const engine::Ref<CBaseSprite> root = RootSprite()) root->OnUpdate(dt);
    CBaseSprite::ReleaseRemoved();
}

// Records the touch position for the handlers and returns a counted reference, so the root
// outlives whatever they do. Null means there is no root and the touch is dropped.
engine::Ref<CBaseSprite> CBaseScene::BeginRouting(const engine::Touch& touch) {
    CBaseSprite* root = RootSprite();
    if (root) CBaseSprite::ms_pTouches = touch.position;
    return root;
}

void CBaseScene::OnTouchBegan(const engine::Touch& touch) {
    const auto root = BeginRouting(touch);
    if (!root) return;
    root->CursorsBegan(touch);
    root->TouchesBegan(touch);
}

void CBaseScene::OnTouchMoved(const engine::Touch& touch) {
    const auto root = BeginRouting(touch);
    if (!root) return;
    CBaseSprite::LeaveControlsBehind(touch);
    CBaseSprite::FollowDrag(touch);
    root->TouchesMoved(touch);
}

void CBaseScene::OnTouchEnded(const engine::Touch& touch) {
    const auto root = BeginRouting(touch);
    if (!root) return;
    root->CursorsEnded(touch);
    // A release outside the window ends no touch on a control; it cancels the focus instead.
    if (IsInWindow(touch.position)) {
        root->TouchesEnded(touch);
    } else {
        CBaseSprite::CancelFocus(CBaseSprite::getPoint(touch.position));
    }
    // Cleared last, after the handlers above have run, and on both paths.
    CBaseSprite::ms_mapCursors.clear();
    CBaseSprite::EndDrag();
}

// The next touch, wherever it begins, must not go on dragging.
void CBaseScene::OnTouchCancelled(const engine::Touch& touch) {
    if (BeginRouting(touch)) CBaseSprite::EndDrag();
}

// Without a key focus the key is dropped.
void CBaseScene::OnKeyDown(int key, int flags) {
    if (m_lpKeyFocus) m_lpKeyFocus->OnKeyDown(key, flags);
}

void CBaseScene::OnKeyUp(int key, int flags) {
    if (m_lpKeyFocus) m_lpKeyFocus->OnKeyUp(key, flags);
}

void CBaseScene::OnChar(int codePoint, int flags) {
    if (m_lpKeyFocus) m_lpKeyFocus->OnChar(codePoint, flags);
}
