// The engine sprite behind a control. It holds all of the control's state, owns the control, and maps the toolkit's
// top-left coordinates onto the engine's centres. GUI.h says what the operations that both classes have do.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Library/GUI/GUI.h"
#include "Library/GUI/Sprite/SpriteEx.h"

namespace engine {
class BitmapLabel;
struct Touch;
}  // namespace engine

class CBaseScene;
struct AniFrame;

class CBaseSprite : public SpriteEx {
public:
    explicit CBaseSprite(GUI* gui = nullptr) : m_lpGui(gui) {}
    ~CBaseSprite() override;

    virtual BOOL SetFocus();
    virtual BOOL SetSize(LONG w, LONG h);
    virtual SIZE GetSize() const;
    virtual BOOL SetReference(GUI* ref, HOR_ALIGN hor, VER_ALIGN ver, POINT offset);
    virtual BOOL SetCenter(GUI* ref, LONG dx, LONG dy);
    virtual BOOL SetCenterHorz(GUI* ref, LONG dx) { return SetCenter(ref, dx, 0); }
    virtual BOOL SetCenterVert(GUI* ref, LONG dy) { return SetCenter(ref, 0, dy); }
    virtual BOOL DetachAnimate();
    virtual BOOL AttachAnimate(const char* ani, BOOL);
    virtual BOOL AttachAnimate(const char* ani, UINT frame, UINT, BOOL);
    virtual BOOL AttachTexture(const char* tex, LONG x, LONG y, LONG w, LONG h, LONG, LONG, BYTE, DWORD, BOOL);
    virtual void ReleaseUnusedTexture();
    virtual BOOL AdjustSizeByAni(BOOL) { return FALSE; }
    // One frame for this control and then for those below it.
    virtual BOOL OnUpdate(float dt);

    // Draws through the control's render hooks.
    void Draw() override;
    void DrawContent() override;
    // Whether the picture is stretched over the control. A sprite of text answers false, and is drawn 1:1.
    virtual bool StretchesPicture() const { return true; }

    // The tree.
    void SetGui(GUI* gui) { m_lpGui = gui; }
    GUI* GetGui() const { return m_lpGui; }
    void SetParent(GUI* parent) { m_lpParent = parent; }
    GUI* GetParent() const { return m_lpParent; }
    void SetOwner(GUI* owner) { m_lpOwner = owner; }
    GUI* GetOwner() const { return m_lpOwner; }
    // For the whole subtree.
    BOOL InitRootScene(CBaseScene* scene);
    void SetRootScene(CBaseScene* scene) { m_lpRootScene = scene; }
    CBaseScene* GetRootScene() const { return m_lpRootScene; }
    BOOL AppendChild(GUI* child, LONG x, LONG y);
    BOOL InsertChild(GUI* child, LONG x, LONG y, GUI* ref, BOOL before);
    BOOL InsertChildByIndex(GUI* child, LONG x, LONG y, UINT index, BOOL before);
    BOOL InsertChildByCaption(GUI* child, LONG x, LONG y, const char* caption, BOOL before);
    GUI* RemoveChild(GUI* child, BOOL del);
    GUI* RemoveSelf(BOOL del);
    UINT RemoveChildByCaption(const char* caption, BOOL all, BOOL del);
    UINT RemoveAllChilds(BOOL del);
    void ReverseChilds();
    BOOL BringToTop() { return BringToPre(nullptr); }
    BOOL BringToBottom();
    BOOL BringToPre(GUI* sibling);
    GUI* GetChildByCaption(const char* caption) const;
    GUI* GetChildByIndex(UINT index) const { return index < m_vctChilds.size() ? m_vctChilds[index] : nullptr; }
    GUI* GetNextChild(const GUI* child) const;
    GUI* GetPrevChild(const GUI* child) const;
    LONG GetIndexByChild(const GUI* child) const;
    UINT GetChildTotal() const { return static_cast<UINT>(m_vctChilds.size()); }
    BOOL FindChild(const GUI* child, BOOL recursive) const;
    GUI* GetDescendantBySID(DWORD, BOOL) const { return nullptr; }
    // Makes the drawing order that of the child list.
    void adjustChildrenZOrder();
    // Whether `target` is `node` or lies below it in the engine's tree.
    static BOOL checkChildNode(const engine::Node* node, const engine::Node* target);
    // Frees the controls that were removed for good. No operation of theirs may be running.
    static void ReleaseRemoved();
    // Leaves them to the autorelease pool instead, which is safe at any time.
    static void AutoreleaseRemoved();

    // Flags and look.
    BOOL SetVisible(BOOL visible);
    BOOL IsVisible() const { return m_bVisible; }
    BOOL IsRender() const { return m_bVisible; }
    BOOL SetAlpha(BYTE alpha, BOOL recursive);
    BYTE GetAlpha() const { return Opacity(); }
    BOOL SetColor(DWORD color);
    DWORD GetColor() const { return Tint().Rgb(); }
    BOOL SetCapture(BOOL capture);
    BOOL IsCapture() const { return m_bCapture; }
    BOOL IsFocus() const { return m_lpGui && ms_lpFocus == m_lpGui; }
    BOOL SetDragDrop(BOOL dragDrop) { return Store(m_bDragDrop, dragDrop); }
    BOOL IsDragDrop() const { return m_bDragDrop; }
    BOOL SetDragging(BOOL dragging) { return Store(m_bDragging, dragging); }
    BOOL IsDragging() const { return m_bDragging; }
    std::string SetCaption(const char* caption);
    const char* GetCaption() const { return m_strCaption.c_str(); }
    void setCaption(const std::string& caption) { m_strCaption = caption; }
    const std::string& getCaption() const { return m_strCaption; }

    // Kept for the caller; the toolkit reads none of these.
    BOOL SetKeyEnable(BOOL enable) { return Store(m_bKeyEnable, enable); }
    BOOL IsKeyEnable() const { return m_bKeyEnable; }
    BOOL SetUpdate(BOOL update) { return Store(m_bUpdate, update); }
    BOOL IsUpdate() const { return m_bUpdate; }
    BOOL SetHitTest(BOOL hitTest) { return Store(m_bHitTest, hitTest); }
    BOOL IsHitTest() const { return m_bHitTest; }
    BOOL SetToolTip(BOOL toolTip) { return Store(m_bToolTip, toolTip); }
    BOOL IsToolTip() const { return m_bToolTip; }
    void SetToolTips(const char* text);
    const char* GetToolTips() const { return m_strToolTips.c_str(); }
    LONG SetUserData(LONG value) { return m_lUserData = value; }
    LONG GetUserData() const { return m_lUserData; }

    // Placement.
    BOOL SetStartPos(LONG x, LONG y);
    BOOL SetStartPos(const POINT& pos) { return SetStartPos(pos.x, pos.y); }
    POINT GetStartPos() const;
    LONG GetStartPosX() const { return GetStartPos().x; }
    LONG GetStartPosY() const { return GetStartPos().y; }
    BOOL SetWorldPos(LONG x, LONG y);
    BOOL SetWorldPos(const POINT& pos) { return SetWorldPos(pos.x, pos.y); }
    POINT GetWorldPos() const;
    LONG GetWorldPosX() const { return GetWorldPos().x; }
    LONG GetWorldPosY() const { return GetWorldPos().y; }
    LONG GetGuiW() const { return WholePixels(ContentSize().width); }
    LONG GetGuiH() const { return WholePixels(ContentSize().height); }
    BOOL SetOffset(LONG dx, LONG dy);
    BOOL SetOffsetHorz(LONG dx) { return SetOffset(dx, 0); }
    BOOL SetOffsetVert(LONG dy) { return SetOffset(0, dy); }
    BOOL SetStartRect(LONG left, LONG top, LONG right, LONG bottom);
    RECT GetStartRect(RECT& rect) const;
    BOOL SetWorldRect(LONG left, LONG top, LONG right, LONG bottom);
    RECT GetWorldRect(RECT& rect) const;
    BOOL SetWorldRectInScale(LONG left, LONG top, LONG right, LONG bottom);
    RECT GetWorldRectInScale(RECT& rect) const;
    // The product of this sprite's scale and its ancestors'.
    engine::Vec2 WorldScale() const;
    // Only sets the box; glEnableEx makes it cut.
    BOOL SetClipBound(const RECT* rect);
    BOOL SetClipBound(LONG x, LONG y, LONG width, LONG height);
    // Puts the top-left corner back where it was last placed, after the engine's size has been changed directly.
    void refreshPos(BOOL recursive);
    // Writes the control's placement into the scene's hint label, if it has one. For debugging.
    void ShowGuiHint(const POINT& to) const;

    static SIZE WindowSize();
    static engine::Vec2 convertToUI(engine::Vec2 point, float height) { return {point.x, height - point.y}; }
    static engine::Vec2 convertToGL(engine::Vec2 point, float height) { return convertToUI(point, height); }
    static engine::Vec2 getPoint(const POINT& point);
    static POINT getPoint(engine::Vec2 point);
    static engine::Rect getRect(const RECT& rect);
    static RECT getRect(const engine::Rect& rect);

    // Touch. The cursor channel tells every control that takes part; the other finds the one that is hit, and answers
    // whether there was one.
    void CursorsBegan(const engine::Touch& touch);
    void CursorsEnded(const engine::Touch& touch);
    void CursorsCancelled(const engine::Touch&) {}
    BOOL TouchesBegan(const engine::Touch& touch);
    BOOL TouchesMoved(const engine::Touch& touch);
    BOOL TouchesEnded(const engine::Touch& touch);
    void TouchesCancelled(const engine::Touch&) {}
    BOOL IsMyTouch(const engine::Touch& touch) const;
    BOOL IsMyTouch(const engine::Vec2& point) const { return IsMyTouch(point, point); }
    BOOL IsMyTouch(const engine::Vec2& corner, const engine::Vec2& opposite) const;
    engine::Vec2 getUINodePosOfTouch(const engine::Touch& touch) const;
    static engine::Vec2 getUIWorldPosOfTouch(const engine::Touch& touch);
    static POINT GetCursorPos() { return getPoint(ms_pTouches); }
    static LONG GetCursorPosX() { return GetCursorPos().x; }
    static LONG GetCursorPosY() { return GetCursorPos().y; }
    BOOL CancelDragging();
    // Takes the control out of every role that a touch gave it.
    void ClearGuiRelating();
    // The scene's steps of a touch, which belong to no one control.
    static void LeaveControlsBehind(const engine::Touch& touch);
    static void FollowDrag(const engine::Touch& touch);
    static void CancelFocus(POINT where);
    static void EndDrag();

    // Timed actions.
    BOOL StopAction(UINT id);
    UINT AutoMoveTo(LONG x, LONG y, UINT frames, UINT delay);
    UINT AutoSpeedUpMoveTo(LONG x, LONG y, UINT frames, UINT delay);
    UINT AutoSlowDownMoveTo(LONG x, LONG y, UINT frames, UINT delay);
    UINT AutoFaceIn(UINT frames, UINT delay, BOOL recursive);
    UINT AutoFaceOut(UINT frames, UINT delay, BOOL recursive);
    UINT AutoSizeTo(UINT frames, const SIZE& size, UINT delay);
    UINT AutoScaleTo(UINT frames, float sx, float sy, UINT delay);
    UINT AutoTwiceScaleTo(UINT frames1, float sx1, float sy1, UINT frames2, float sx2, float sy2, UINT delay);
    UINT AutoRotateTo(UINT frames, float degrees, UINT delay);
    UINT AutoJumpTo(UINT frames, const POINT& to, LONG height, int jumps, UINT delay);
    UINT AutoBezierTo(UINT frames, const POINT& c1, const POINT& c2, const POINT& to, UINT delay);
    UINT AutoTintTo(UINT frames, DWORD color, UINT delay);
    UINT AutoBlink(UINT frames, UINT times, UINT delay);
    BOOL IsAutoMoving() const { return m_bAutoMoving; }
    BOOL SetRender(BOOL render, BOOL fade, BOOL zoom);
    BOOL SetFadeInFrame(UINT frames) { return Store(m_nFadeInFrame, frames); }
    BOOL SetFadeOutFrame(UINT frames) { return Store(m_nFadeOutFrame, frames); }
    static BYTE getFrequency() { return m_nFrequency; }
    static BOOL setFrequency(BYTE framesPerSecond) { return Store(m_nFrequency, framesPerSecond); }

    // Paths.
    void AppendPathPoint(const POINT& step) { m_vctPath.push_back(step); }
    void AppendPathPoint(LONG dx, LONG dy) { AppendPathPoint({dx, dy}); }
    void InsertPathPoint(const POINT& step) { m_vctPath.insert(m_vctPath.begin(), step); }
    void InsertPathPoint(LONG dx, LONG dy) { InsertPathPoint({dx, dy}); }
    void ClearPathPoint() { m_vctPath.clear(); }
    UINT CountPathPoint(POINT* end) const;
    UINT FlushPathPoint();

    // Frame animations.
    const char* GetResName() const { return m_strResName.c_str(); }
    void setResName(const std::string& ani) { m_strResName = ani; }
    const std::string& getResName() const { return m_strResName; }
    BOOL SetFilling(BOOL filling);
    BOOL IsFilling() const { return m_bFilling; }
    LONG GetAniW(BOOL) const;
    LONG GetAniH(BOOL) const;
    UINT GetAniFrameTotal() const;
    LONG GetAniFrameFocus() const { return m_nAniFrameFocus; }
    void GoAniFrame(LONG frame, BOOL silent, BOOL = FALSE);
    void ReStartAni(LONG repeat, LONG step, BOOL silent, BOOL recursive);
    void PlayAni(LONG repeat, LONG step, BOOL silent, BOOL recursive);
    void StopAni(BOOL recursive);
    void PauseAni(BOOL pause, BOOL recursive);
    BOOL IsAniPlaying() const { return m_bAniPlaying; }
    BOOL IsAniPaused() const { return m_bAniPaused; }

    // Sounds.
    static UINT PlayEffect(const char* key, BOOL loop);
    static void StopEffect(UINT id);
    static float GetEffectsVolume();
    static void SetEffectsVolume(float volume);
    static void PlayBackGroundMusic(const char* key, BOOL loop);
    static void StopBackGroundMusic();
    static void PauseBackGroundMusic();
    static void ResumeBackGroundMusic();
    static float GetBackgroundMusicVolume();
    static void SetBackgroundMusicVolume(float volume);

    // There is one touch at a time, so all scenes share its state. Positions are the window's, with y downward.
    static inline engine::Vec2 ms_pTouches;
    static inline GUI* ms_lpFocus = nullptr;
    static inline GUI* ms_lpDown = nullptr;
    // The controls on the way to the one that was pressed: 1 until the touch leaves them, then 0.
    static inline std::map<GUI*, BYTE> ms_mapCursors;
    static inline GUI* ms_lpDrag = nullptr;
    static inline engine::Vec2 ms_ptDragPos;
    static inline engine::Vec2 ms_ptDragWorldPos;
    static inline engine::BitmapLabel* ms_lpHint = nullptr;

protected:
    // Null once the control has been deleted or created again, which any hook or command may bring about.
    GUI* m_lpGui;

    // Calls a hook of the control, if it is still there.
    template <class... Parameters, class... Arguments>
    void Tell(void (GUI::*hook)(Parameters...), Arguments&&... arguments) {
        if (m_lpGui) (m_lpGui->*hook)(std::forward<Arguments>(arguments)...);
    }
    // Calls a hook of the parent with the control as its first argument, if both are still there.
    template <class... Parameters, class... Arguments>
    void TellParent(void (GUI::*hook)(GUI*, Parameters...), Arguments&&... arguments) {
        if (m_lpGui && m_lpParent) (m_lpParent.Get()->*hook)(m_lpGui, std::forward<Arguments>(arguments)...);
    }
    // Sends a command to the control's owner, if the control is still there.
    void Report(UINT code, WPARAM w = 0, LPARAM l = 0);

private:
    friend class GUI;

    using SpriteList = std::vector<engine::Ref<CBaseSprite>>;
    using CursorHook = void (GUI::*)(UINT, LONG, LONG);
    using TouchStep = BOOL (CBaseSprite::*)(const engine::Touch&);

    struct TimedAction {
        engine::Ref<engine::Action> action;
        bool isMove = false;
    };

    static constexpr UINT kNoAction = ~UINT{0};
    static constexpr UINT kDefaultFadeFrames = 30;

    template <class T>
    static BOOL Store(T& field, T value) {
        field = value;
        return TRUE;
    }

    // Visits the children that there are now and that are still there when their turn comes.
    template <class Visit>
    void ForEachChild(Visit visit) {
        for (CBaseSprite* child : SnapshotChildren()) {
            if (Holds(*child)) visit(*child);
        }
    }
    SpriteList SnapshotChildren() const;
    bool Holds(const CBaseSprite& child) const { return child.ParentNode() == this && child.m_lpGui; }
    CBaseSprite* ParentSprite() const;
    BOOL Attach(GUI* child, POINT pos, const GUI* ref, bool before);
    void Link(CBaseSprite& child, const GUI* ref, bool before);
    void Unlink(CBaseSprite& child);
    void Disown();
    void AbandonDescendants();

    void UpdateChildren(float dt);
    std::size_t FirstNotUpdated(std::uint64_t frame) const;
    // Every change to the child list goes through here, so that a running update walk sees that it moved.
    std::vector<GUI*>& ChangeChildren() {
        ++m_nChildChanges;
        return m_vctChilds;
    }
    void TakePathStep();

    engine::Vec2 CenterOf(POINT topLeft, LONG spaceHeight) const;
    POINT TopLeftOf(engine::Vec2 center, LONG spaceHeight) const;
    LONG ParentHeight() const;
    void PlaceCenter(engine::Vec2 center);

    bool TakesTouches() const { return m_lpGui && m_bVisible && m_bCapture; }
    void Broadcast(CursorHook hook, POINT where);
    bool OfferToChildren(TouchStep step, const engine::Touch& touch);
    void ReportButton(POINT where, UINT state);
    void ReportEnter();
    void ReportLeave();
    void TakeFocusOver(POINT where);

    UINT Start(engine::Action* change, UINT delay, std::function<void()> finish, bool isMove = false);
    UINT StartMove(engine::Action* move, UINT delay);
    void ReportFinished(UINT code, LPARAM l = 0);
    std::function<void()> Finishing(UINT code, LPARAM l = 0);
    void StopActionsOfSubtree();
    bool StopFadeOut();
    void StartZoom(bool showing);
    BOOL TurnHidingRound();

    const AniFrame* CurrentFrame() const;
    bool HasFrame(LONG frame) const;
    void BindAnimation(const char* ani);
    void ShowRegion(engine::Texture* texture, const RECT& region);
    void Play(LONG frame, LONG repeat, LONG step, BOOL silent);
    BOOL TestChangeFrame();
    void ChangeFrame();
    void updateTextureFrame();
    void Tile(engine::Texture* texture);

    static inline BYTE m_nFrequency = 60;
    // Each entry holds one reference.
    static inline std::vector<CBaseSprite*> ms_vctWillDeletes;
    // The frame that the outermost running update walk belongs to, and how deep the walks are nested now.
    static inline std::uint64_t ms_nUpdateFrame = 0;
    static inline int ms_nUpdateDepth = 0;

    std::vector<GUI*> m_vctChilds;
    // Counts the changes to m_vctChilds.
    std::uint32_t m_nChildChanges = 0;
    // The frame in which the parent's walk last updated this control.
    std::uint64_t m_nUpdatedFrame = 0;
    GuiPtr<GUI> m_lpParent;
    GuiPtr<GUI> m_lpOwner;
    CBaseScene* m_lpRootScene = nullptr;
    // The references that keep a removed control alive until it is attached again.
    LONG m_nRemoveRef = 0;

    std::string m_strCaption;
    std::string m_strToolTips;
    LONG m_lUserData = 0;
    BOOL m_bVisible = TRUE;
    BOOL m_bCapture = TRUE;
    BOOL m_bUpdate = TRUE;
    BOOL m_bKeyEnable = FALSE;
    BOOL m_bHitTest = FALSE;
    BOOL m_bToolTip = FALSE;
    BOOL m_bDragDrop = FALSE;
    BOOL m_bDragging = FALSE;

    POINT m_ptStartPos;
    std::vector<POINT> m_vctPath;

    std::string m_strResName;
    LONG m_nAniFrameFocus = 0;
    LONG m_nAniWaitCount = 0;
    LONG m_nAniRepeat = 0;
    LONG m_nAniRepeatCount = 0;
    LONG m_nAniPlayStep = 0;
    BOOL m_bAniPlaying = FALSE;
    BOOL m_bAniPaused = FALSE;
    BOOL m_bAniSilent = FALSE;
    BOOL m_bFilling = FALSE;
    BOOL m_bUpdateTex = FALSE;

    // Only those that still run.
    std::map<UINT, TimedAction> m_mapActions;
    UINT m_nNextActionId = 0;
    BOOL m_bAutoMoving = FALSE;
    // One of m_mapActions, or null.
    const engine::Action* m_pFadeOutAction = nullptr;
    UINT m_nFadeInFrame = kDefaultFadeFrames;
    UINT m_nFadeOutFrame = kDefaultFadeFrames;
    UINT m_nZoomAction = kNoAction;
    // The scale to come back to when the zoom is over.
    float m_fZoomScaleX = 1;
    float m_fZoomScaleY = 1;
};
