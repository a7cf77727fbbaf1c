// The base of every control and screen: a handle whose state lives in its sprite, with the hooks that the toolkit
// calls.
//
// A control is made with new, given a sprite by one of the creation operations, and attached with AppendChild. From
// its creation on the sprite owns it: one that is not attached dies at the end of the frame, and an attached one dies
// with its parent or after RemoveChild(child, TRUE). One removed with FALSE lives until it is attached again or
// deleted. Remember controls in a GuiPtr. Using a control that has no sprite is a programming error and aborts.
//
// Positions are pixels from the top-left of the parent ("start") or of the window ("world"). Durations are frames.
#pragma once

#include <source_location>
#include <string>

#include "Library/GUI/Basics/Geometry.h"
#include "Library/GUI/Basics/RuntimeClassInfo.h"
#include "Library/GUI/Commands.h"
#include "Library/GUI/GuiPtr.h"

class CBaseSprite;

namespace engine {
class Texture;
}

class GUI {
public:
    static const RuntimeClassInfo classGUI;
    static const RuntimeClassInfo* GetThisClassInfo() { return &classGUI; }
    virtual const RuntimeClassInfo* GetRuntimeClassInfo() const { return &classGUI; }

    GUI() = default;
    virtual ~GUI();
    GUI(const GUI&) = delete;
    GUI& operator=(const GUI&) = delete;

    // Creation. FALSE, with nothing made, when the animation or picture is unknown. Creating a control again detaches
    // it and gives it a fresh sprite without children.
    virtual BOOL Create(const char* caption, LONG w, LONG h, GUI* owner = nullptr, void* param = nullptr);
    // A side of 0 takes the animation's.
    virtual BOOL FromAnimate(const char* caption, const char* ani, LONG w = 0, LONG h = 0, GUI* owner = nullptr,
                             void* param = nullptr);
    virtual BOOL FromAnimateEx(const char* caption, const char* ani, UINT frame, UINT = 0, LONG w = 0, LONG h = 0,
                               GUI* owner = nullptr, void* param = nullptr);
    virtual BOOL FromTexture(const char* caption, const char* tex, LONG x, LONG y, LONG w, LONG h, GUI* owner = nullptr,
                             void* param = nullptr);
    virtual BOOL FromTexture(const char* caption, const char* tex, GUI* owner = nullptr, void* param = nullptr);
    // From a picture in the writable folder.
    virtual BOOL FromTextureEx(const char* caption, const char* path, LONG x, LONG y, LONG w, LONG h,
                               GUI* owner = nullptr, void* param = nullptr);
    virtual BOOL FromTextureEx(const char* caption, const char* path, GUI* owner = nullptr, void* param = nullptr);

    // Timed actions. Each answers an id for StopAction, and sends its UICMD_..._FINISHED unless it is stopped.
    virtual BOOL StopAction(UINT id);
    virtual UINT AutoMoveTo(LONG x, LONG y, UINT frames, UINT delay = 0);
    virtual UINT AutoSpeedUpMoveTo(LONG x, LONG y, UINT frames, UINT delay = 0);
    virtual UINT AutoSlowDownMoveTo(LONG x, LONG y, UINT frames, UINT delay = 0);
    virtual UINT AutoFaceIn(UINT frames, UINT delay = 0, BOOL recursive = FALSE);
    virtual UINT AutoFaceOut(UINT frames, UINT delay = 0, BOOL recursive = FALSE);
    virtual UINT AutoSizeTo(UINT frames, const SIZE& size, UINT delay = 0);
    virtual UINT AutoScaleTo(UINT frames, float sx, float sy, UINT delay = 0);
    virtual UINT AutoTwiceScaleTo(UINT frames1, float sx1, float sy1, UINT frames2, float sx2, float sy2,
                                  UINT delay = 0);
    virtual UINT AutoRotateTo(UINT frames, float degrees, UINT delay = 0);
    virtual UINT AutoJumpTo(UINT frames, const POINT& to, LONG height, int jumps, UINT delay = 0);
    virtual UINT AutoBezierTo(UINT frames, const POINT& c1, const POINT& c2, const POINT& to, UINT delay = 0);
    virtual UINT AutoTintTo(UINT frames, DWORD color, UINT delay = 0);
    virtual UINT AutoBlink(UINT frames, UINT times, UINT delay = 0);

    virtual LRESULT OnNotifyEvent(UINT /*code*/, WPARAM, LPARAM) { return 0; }
    // Called at every attach, with the parent's size.
    virtual BOOL OnCreate(LONG /*w*/, LONG /*h*/) { return TRUE; }
    // FALSE refuses the child.
    virtual BOOL OnAttachChild(GUI* /*child*/, LONG /*x*/, LONG /*y*/) { return TRUE; }
    // Called each frame, hidden or not. FALSE skips the children.
    virtual BOOL OnUpdate(float /*dt*/) { return TRUE; }
    // The three get the world rectangle. An OnRender that answers FALSE leaves the children undrawn.
    virtual void OnBeforeRender(LONG x, LONG y, LONG w, LONG h);
    virtual BOOL OnRender(LONG x, LONG y, LONG w, LONG h);
    virtual void OnAfterRender(LONG x, LONG y, LONG w, LONG h);
    // TRUE makes the values left in the arguments count.
    virtual BOOL OnMoving(LONG& /*x*/, LONG& /*y*/) { return FALSE; }
    virtual BOOL OnSizing(LONG& /*w*/, LONG& /*h*/) { return FALSE; }
    virtual void OnMove(LONG /*x*/, LONG /*y*/) {}
    virtual void OnSize(LONG /*w*/, LONG /*h*/) {}
    virtual void OnShow(BOOL) {}
    virtual void OnChildShow(GUI* /*child*/, BOOL) {}
    virtual void OnEnable(BOOL) {}
    virtual void OnCapture(BOOL) {}
    virtual void OnRemove(BOOL) {}
    virtual void OnAutoMoveFinish() {}
    virtual void OnAniPlayFinish() {}

    // Down and up reach every visible, capturing control wherever the touch is, in window coordinates. Enter, leave
    // and release reach the controls on the way to the one that was hit.
    virtual void OnCursorEnter() {}
    virtual void OnCursorLeave() {}
    virtual void OnCursorDown(UINT /*id*/, LONG /*x*/, LONG /*y*/) {}
    virtual void OnCursorUp(UINT /*id*/, LONG /*x*/, LONG /*y*/) {}
    virtual void OnCursorRelease(UINT /*id*/, LONG /*x*/, LONG /*y*/) {}
    // These reach the deepest control under the touch, in its own coordinates.
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    virtual void OnMouseMove(LONG /*x*/, LONG /*y*/) {}
    virtual void OnToucheMove(const POINT& /*previous*/, const POINT& /*current*/) {}
    virtual void OnMouseLButton(LONG /*x*/, LONG /*y*/, UINT /*state*/) {}
    // May change the world position that the drag proposes.
    virtual void OnDragTest(POINT*) {}
    virtual void OnDragging() {}
    virtual void OnDragDrop() {}

    virtual void OnGoAniFrame(LONG /*frame*/, LONG /*previous*/) {}
    virtual void OnPlayAniFrame(LONG, LONG) {}
    virtual void OnDetachAnimate() {}
    virtual void OnAttachAnimate(const char* /*ani*/, UINT /*frame*/, UINT, BOOL) {}
    virtual void OnAttachTexture(const char* /*tex*/, LONG, LONG, LONG, LONG, LONG, LONG, BYTE, DWORD, BOOL) {}

    virtual void OnKeyDown(UINT /*key*/, UINT /*flags*/) {}
    virtual void OnKeyUp(UINT /*key*/, UINT /*flags*/) {}
    virtual void OnChar(UINT /*character*/, UINT /*flags*/) {}

    virtual void OnChildDragTest(GUI* /*child*/, POINT*) {}
    virtual void OnChildDragging(GUI* /*child*/) {}
    virtual void OnChildDragDrop(GUI* /*child*/) {}
    virtual LRESULT OnChildCommand(GUI* /*sender*/, UINT /*code*/, WPARAM, LPARAM) { return 0; }
    virtual LRESULT OnCommand(GUI* /*sender*/, UINT /*code*/, WPARAM, LPARAM) { return 0; }

    // FALSE outside a scene.
    virtual BOOL SetKeyFocus();
    virtual void SetKeyEnable(BOOL enable);
    virtual BOOL IsKeyEnable();

    // Sounds, by resource key. Volumes run from 0 to 1.
    virtual UINT PlayEffect(const char* key, BOOL loop = FALSE);
    virtual void StopEffect(UINT id);
    virtual float GetEffectsVolume();
    virtual void SetEffectsVolume(float volume);
    virtual BOOL IsSilentEffect();
    virtual void PlayBackGroundMusic(const char* key, BOOL loop = FALSE);
    virtual void StopBackGroundMusic();
    virtual void PauseBackGroundMusic();
    virtual void ResumeBackGroundMusic();
    virtual float GetBackgroundMusicVolume();
    virtual void SetBackgroundMusicVolume(float volume);
    virtual BOOL IsSilentBackGroundMusic();

    // Flags and look. Colours are 0x00RRGGBB. Children do not inherit opacity.
    BOOL SetVisible(BOOL visible);
    BOOL IsVisible() const;
    BOOL IsRender() const;
    BOOL SetAlpha(BYTE alpha, BOOL recursive = FALSE);
    BYTE GetAlpha() const;
    BOOL SetUpdate(BOOL update);
    BOOL IsUpdate() const;
    BOOL SetCapture(BOOL capture);
    BOOL IsCapture() const;
    BOOL SetToolTip(BOOL toolTip);
    BOOL IsToolTip() const;
    BOOL SetDragDrop(BOOL dragDrop);
    BOOL IsDragDrop() const;
    BOOL IsDragging() const;
    BOOL SetFocus();
    BOOL IsFocus() const;
    BOOL SetColor(DWORD color);
    DWORD GetColor() const;
    // Answers the previous caption.
    std::string SetCaption(const char* caption);
    const char* GetCaption() const;
    BOOL SetFlipX(BOOL flip);
    BOOL SetFlipY(BOOL flip);
    BOOL SetScale(float scale);
    BOOL SetScaleX(float scale);
    BOOL SetScaleY(float scale);
    float GetScaleX() const;
    float GetScaleY() const;
    BOOL SetRotation(float degrees);
    float GetRotation() const;

    // Placement. A control without a parent stays where it is and reads (0, 0).
    BOOL SetStartPos(LONG x, LONG y);
    BOOL SetStartPos(const POINT& pos);
    POINT GetStartPos() const;
    LONG GetStartPosX() const;
    LONG GetStartPosY() const;
    BOOL SetWorldPos(LONG x, LONG y);
    BOOL SetWorldPos(const POINT& pos);
    POINT GetWorldPos() const;
    LONG GetWorldPosX() const;
    LONG GetWorldPosY() const;
    // A side below 1 keeps its length, unless OnSizing says otherwise.
    BOOL SetSize(LONG w, LONG h);
    SIZE GetSize() const;
    LONG GetGuiW() const;
    LONG GetGuiH() const;
    BOOL SetOffset(LONG dx, LONG dy);
    BOOL SetOffsetHorz(LONG dx);
    BOOL SetOffsetVert(LONG dy);
    BOOL SetReference(GUI* ref, HOR_ALIGN hor, VER_ALIGN ver, POINT offset = {});
    BOOL SetCenter(GUI* ref, LONG dx = 0, LONG dy = 0);
    BOOL SetCenterHorz(GUI* ref, LONG dx = 0);
    BOOL SetCenterVert(GUI* ref, LONG dy = 0);
    BOOL SetStartRect(LONG left, LONG top, LONG right, LONG bottom);
    RECT GetStartRect(RECT& rect) const;
    BOOL SetWorldRect(LONG left, LONG top, LONG right, LONG bottom);
    RECT GetWorldRect(RECT& rect) const;
    // What the control covers on screen once its own and its ancestors' scales are applied.
    BOOL SetWorldRectInScale(LONG left, LONG top, LONG right, LONG bottom);
    RECT GetWorldRectInScale(RECT& rect) const;
    // Null is the whole window.
    BOOL SetClipBound(const RECT* rect, const RECT* = nullptr);
    BOOL SetClipBound(LONG x, LONG y, LONG width, LONG height);

    // The tree. The last child is drawn last and offered touches first. The owner, which receives the control's
    // commands, is the parent unless another was named.
    void SetOwner(GUI* owner);
    GUI* GetOwner() const;
    GUI* GetParent() const;
    GUI* GetDescendantBySID(DWORD sid, BOOL recursive) const;
    GUI* GetChildByCaption(const char* caption) const;
    GUI* GetChildByIndex(UINT index) const;
    // Null asks for the first child, or for the last.
    GUI* GetNextChild(const GUI* child) const;
    GUI* GetPrevChild(const GUI* child) const;
    // 0 for a stranger too.
    LONG GetIndexByChild(const GUI* child) const;
    UINT GetChildTotal() const;
    BOOL BringToTop();
    BOOL BringToPre(GUI* sibling);
    BOOL BringToBottom();
    BOOL FindChild(const GUI* child, BOOL recursive = FALSE) const;
    BOOL AppendChild(GUI* child, LONG x = 0, LONG y = 0);
    BOOL InsertChild(GUI* child, LONG x, LONG y, GUI* ref, BOOL before = TRUE);
    BOOL InsertChildByIndex(GUI* child, LONG x, LONG y, UINT index, BOOL before = TRUE);
    BOOL InsertChildByCaption(GUI* child, LONG x, LONG y, const char* caption, BOOL before = TRUE);
    // With `del` the child dies after the scene's next update, so any handler may remove any control, itself included.
    GUI* RemoveChild(GUI* child, BOOL del);
    GUI* RemoveSelf(BOOL del);
    UINT RemoveChildByCaption(const char* caption, BOOL all, BOOL del);
    UINT RemoveAllChilds(BOOL del);
    void ReverseChilds();

    void Render();
    void RenderChilds();

    // Touch. Points and rectangles are in window coordinates.
    BOOL CancelDragging();
    BOOL TestPointIn(LONG x, LONG y) const;
    BOOL TestRectOverlap(const RECT* rect) const;
    GUI* GetHoverFocus() const;
    GUI* GetLButtonFocus() const;
    POINT GetCursorPos() const;
    LONG GetCursorPosX() const;
    LONG GetCursorPosY() const;

    // Shows or hides, at once or with a fade and a zoom. A control that fades out counts as visible until the end.
    BOOL SetRender(BOOL render, BOOL fade = FALSE, BOOL zoom = FALSE);
    BOOL SetFadeInFrame(UINT frames);
    BOOL SetFadeOutFrame(UINT frames);
    BOOL IsAutoMoving() const;

    // A path is a queue of relative steps, of which one is taken each frame.
    void AppendPathPoint(const POINT& step);
    void AppendPathPoint(LONG dx, LONG dy);
    void InsertPathPoint(const POINT& step);
    void InsertPathPoint(LONG dx, LONG dy);
    void ClearPathPoint();
    UINT CountPathPoint(POINT* end = nullptr) const;
    UINT FlushPathPoint();

    // Frame animations. `silent` leaves out the sound of the frame that the call itself shows.
    const char* GetResName() const;
    BOOL DetachAnimate();
    BOOL AttachAnimate(const char* ani, BOOL = FALSE);
    BOOL AttachAnimate(const char* ani, UINT frame, UINT, BOOL);
    BOOL AttachTexture(const char* tex, LONG x, LONG y, LONG w, LONG h, LONG = 0, LONG = 0, BYTE = 255, DWORD = 0,
                       BOOL = FALSE);
    void ReleaseUnusedTexture();
    // Tiles the frame's picture over the control instead of stretching it.
    BOOL SetFilling(BOOL filling);
    BOOL IsFilling() const;
    BOOL AdjustSizeByAni(BOOL = FALSE);
    LONG GetAniW(BOOL = FALSE) const;
    LONG GetAniH(BOOL = FALSE) const;
    UINT GetAniFrameTotal() const;
    LONG GetAniFrameFocus() const;
    void GoAniFrame(LONG frame, BOOL silent = FALSE, BOOL = FALSE);
    // After `repeat` passes the control hides and sends UICMD_ANI_FINISHED. Below 0 plays for ever, and 0 stops.
    void ReStartAni(LONG repeat, LONG step = 1, BOOL silent = FALSE, BOOL recursive = FALSE);
    void PlayAni(LONG repeat, LONG step = 1, BOOL silent = FALSE, BOOL recursive = FALSE);
    void StopAni(BOOL recursive = FALSE);
    void PauseAni(BOOL pause, BOOL recursive = FALSE);
    BOOL IsAniPlaying() const;
    BOOL IsAniPaused() const;

    // Commands are delivered at once. Each answers what the receiver does, or 1 when there is none.
    LRESULT SendChildCommand(UINT code, WPARAM w = 0, LPARAM l = 0);
    LRESULT SendNotifyEvent(UINT code, WPARAM w = 0, LPARAM l = 0);
    LRESULT SendCommand(GUI* target, UINT code, WPARAM w = 0, LPARAM l = 0);
    LRESULT PostCommand(GUI* target, UINT code, WPARAM w = 0, LPARAM l = 0);

    BOOL TestClassInfo(const RuntimeClassInfo* info) const;
    // Looks at the class and its direct base only.
    BOOL TestKindOf(const RuntimeClassInfo* info) const;
    // Whether `ancestor` is one of this control's.
    BOOL TestAncestorOf(const GUI* ancestor) const;

    CBaseSprite* GetSprite() const { return m_lpBaseSprite; }
    CBaseSprite* GetBaseSprite() const { return m_lpBaseSprite; }

    // Reads a resource index into the registry. FALSE only for an empty name.
    static BOOL LoadRes(const std::string& path);

    // A phone has no window to manage.
    void* GetGuiShell() const { return nullptr; }
    BOOL FrameworkDrag() { return FALSE; }
    BOOL FrameworkShow(BOOL, BOOL) { return FALSE; }
    BOOL FrameworkSize(LONG*, LONG*) { return FALSE; }
    BOOL FrameworkResize(LONG, LONG, LONG, LONG, BOOL) { return FALSE; }
    BOOL FrameworkMinimize() { return FALSE; }
    BOOL FrameworkMaximize() { return FALSE; }
    BOOL FrameworkRestore() { return FALSE; }
    BOOL FrameworkClose() { return FALSE; }
    BOOL FrameworkDestroy() { return FALSE; }

protected:
    // The common step of every creation operation. Takes over `sprite`, which comes straight from new, autoreleases it
    // and gives it the caption and the owner. An earlier sprite is dropped with its children, and ForgetParts runs.
    void AdoptSprite(CBaseSprite* sprite, const char* caption, GUI* owner);
    // The control is being created again, and every GuiPtr to its former descendants reads null by now. A class that
    // keeps lists or counts of its parts resets them here.
    virtual void ForgetParts() {}

    // The sprite; aborts, naming the caller, when there is none.
    CBaseSprite& RequireSprite(std::source_location caller = std::source_location::current()) const;

    CBaseSprite* m_lpBaseSprite = nullptr;

private:
    friend class CBaseSprite;
    friend class GuiWatch;

    // Null shows the whole texture.
    BOOL FromPicture(const char* caption, engine::Texture* texture, const RECT* region, GUI* owner);
    void ExpirePointers();

    mutable GuiWatch* m_firstWatch = nullptr;
};
