// Pictures, frame animations and sounds. The sprite keeps only keys, since a later index may replace an animation.
#include <filesystem>

#include "Engine/Audio/Audio.h"
#include "Engine/System/Files.h"
#include "Library/GUI/Resources/CResMgr.h"
#include "Library/GUI/Sprite/CBaseSprite.h"
#include "Platform/Text.h"

namespace audio = engine::audio;

namespace {

// The pointer from instance() is dereferenced unchecked, so the manager must exist before a sprite
// looks up a picture or a sound.
CResMgr& Registry() {
    return *CResMgr::instance();
}

}  // namespace

// The frame is looked up afresh by key and index at every call, and callers must expect null.
// While Play starts frame 0 the focus is briefly -1, which the cast turns into the largest UINT.
const AniFrame* CBaseSprite::CurrentFrame() const {
    return Registry().getAniFrame(GetResName(), static_cast<UINT>(m_nAniFrameFocus));
}

// An unknown animation counts as one without frames, which makes HasFrame refuse every index.
UINT CBaseSprite::GetAniFrameTotal() const {
    const Animate* animation = Registry().getAnimate(GetResName());
    return animation ? static_cast<UINT>(animation->frames.size()) : 0;
}

LONG CBaseSprite::GetAniW(BOOL) const {
    const AniFrame* frame = CurrentFrame();
    return frame ? frame->textureRange.Width() : 0;
}

LONG CBaseSprite::GetAniH(BOOL) const {
    const AniFrame* frame = CurrentFrame();
    return frame ? frame->textureRange.Height() : 0;
}

// Also makes the region's size the control's.
void CBaseSprite::ShowRegion(engine::Texture* texture, const RECT& region) {
    SetTiled(false);
    ShowTexture(texture, getRect(region));
}

// The region has the control's size and not the texture's, so the size that ShowRegion would
// change stays as it is here.
void CBaseSprite::Tile(engine::Texture* texture) {
    SetTiled(true);
    ShowTexture(texture, {0, 0, ContentSize().width, ContentSize().height});
}

BOOL CBaseSprite::AttachTexture(const char* tex, LONG x, LONG y, LONG w, LONG h, LONG, LONG, BYTE, DWORD, BOOL) {
    engine::Texture* texture = Registry().getTexture(tex);
    if (!texture) return FALSE;
    // The animation's key goes once the texture is known, so a call that fails leaves the present
    // animation untouched.
    m_strResName.clear();
    // The region is given by its edges: x 10, y 20, w 30 and h 40 become 10, 20, 40, 60.
    ShowRegion(texture, {x, y, x + w, y + h});
    // ShowRegion has already changed the content size, but SetSize also consults OnSizing, puts
    // the top-left corner back and tells OnSize.
    SetSize(w, h);
    return TRUE;
}

void CBaseSprite::ReleaseUnusedTexture() {
    engine::textures::PurgeUnused();
}

// TRUE comes back for an unknown key as well, so it does not tell whether a picture was found.
BOOL CBaseSprite::AttachAnimate(const char* ani, BOOL) {
    BindAnimation(ani);
    return TRUE;
}

BOOL CBaseSprite::AttachAnimate(const char* ani, UINT frame, UINT, BOOL) {
    BindAnimation(ani);
    // For frame 0 this tells OnGoAniFrame but draws nothing, since BindAnimation has just made it
    // the focus. Another frame is drawn with its offset and sound, and one out of range leaves
    // frame 0 showing.
    GoAniFrame(static_cast<LONG>(frame), FALSE);
    return TRUE;
}

BOOL CBaseSprite::DetachAnimate() {
    m_strResName.clear();
    // The empty region would shrink the control to nothing, so its size is saved here and put back
    // afterwards.
    const engine::Size size = ContentSize();
    ShowRegion(nullptr, {});
    SetContentSize(size);
    return TRUE;
}

// Shows frame 0 without its offset and its sound.
void CBaseSprite::BindAnimation(const char* ani) {
    // The key is kept even if no frame or texture is found for it; the old picture then stays.
    m_strResName = platform::TextOf(ani);
    m_nAniFrameFocus = 0;
    m_nAniWaitCount = 0;
    const AniFrame* frame = CurrentFrame();
    engine::Texture* texture = frame ? Registry().getTexture(frame->textureKey.c_str()) : nullptr;
    if (!texture) return;

    ShowRegion(texture, frame->textureRange);
    setOpacity(static_cast<BYTE>(frame->alpha));
    SetScale({frame->scaleX, frame->scaleY});
    // The control takes the size of the animation, not that of the region just shown. A side below
    // 1 keeps its current length, as SetSize decides.
    const SIZE size = Registry().getAnimate(GetResName())->size;
    SetSize(size.cx, size.cy);
}

// Draws the frame in focus. Without a frame or a texture it leaves the old picture and skips the
// sound and the offset too.
void CBaseSprite::updateTextureFrame() {
    const AniFrame* frame = CurrentFrame();
    engine::Texture* texture = frame ? Registry().getTexture(frame->textureKey.c_str()) : nullptr;
    if (!texture) return;

    if (m_bFilling) {
        Tile(texture);
    } else {
        // Regions may differ in size from frame to frame. Restoring the content size keeps the
        // control's own size through the animation.
        const engine::Size size = ContentSize();
        ShowRegion(texture, frame->textureRange);
        SetContentSize(size);
    }
    setOpacity(static_cast<BYTE>(frame->alpha));
    SetScale({frame->scaleX, frame->scaleY});
    if (!m_bAniSilent) PlayEffect(frame->effectKey.c_str(), FALSE);
    // Last, because the move hooks may load an index that replaces the frame.
    SetOffset(frame->offset.x, frame->offset.y);
}

// Returns TRUE only for a real change, and compares truth values, so 1 and 2 count as the same.
// The picture is not redrawn here; m_bUpdateTex merely marks it as due.
BOOL CBaseSprite::SetFilling(BOOL filling) {
    if (bool(filling) == bool(m_bFilling)) return FALSE;
    m_bFilling = filling != FALSE;
    m_bUpdateTex = TRUE;
    return TRUE;
}

bool CBaseSprite::HasFrame(LONG frame) const {
    // The cast covers both ends with one comparison: -1 becomes the largest UINT and fails like an
    // index past the end.
    return static_cast<UINT>(frame) < GetAniFrameTotal();
}

// An index out of range is ignored without a notice. Going to the frame already in focus tells the
// hook and restarts the wait, but does not draw, move or sound again.
void CBaseSprite::GoAniFrame(LONG frame, BOOL silent, BOOL) {
    if (!HasFrame(frame)) return;
    const LONG previous = m_nAniFrameFocus;
    m_bAniSilent = silent;
    // The hook runs before the focus moves, so it still finds the old frame there, and a focus
    // that it sets itself is overwritten below.
    Tell(&GUI::OnGoAniFrame, frame, previous);
    m_nAniFrameFocus = frame;
    m_nAniWaitCount = 0;
    if (frame != previous) updateTextureFrame();
}

// The playing state is set even if the frame does not exist. OnGoAniFrame hears frame - 1 as the
// previous frame, whichever was shown: starting at 0 reports -1.
void CBaseSprite::Play(LONG frame, LONG repeat, LONG step, BOOL silent) {
    SetVisible(TRUE);
    m_bAniPlaying = TRUE;
    m_bAniPaused = FALSE;
    m_nAniRepeat = repeat;
    m_nAniRepeatCount = 0;
    m_nAniPlayStep = step;
    if (!HasFrame(frame)) return;
    // Coming from the frame before makes this one apply even when it is the one shown.
    m_nAniFrameFocus = frame - 1;
    GoAniFrame(frame, silent);
}

// Continues from the frame in focus, where ReStartAni begins at 0. A repeat of 0 means stop, and a
// negative one plays without end, since ChangeFrame counts passes from 1 upward.
void CBaseSprite::PlayAni(LONG repeat, LONG step, BOOL silent, BOOL recursive) {
    if (repeat == 0) return StopAni(recursive);
    Play(m_nAniFrameFocus, repeat, step, silent);
    if (recursive) ForEachChild([&](CBaseSprite& child) { child.PlayAni(repeat, step, silent, TRUE); });
}

void CBaseSprite::ReStartAni(LONG repeat, LONG step, BOOL silent, BOOL recursive) {
    if (repeat == 0) return StopAni(recursive);
    Play(0, repeat, step, silent);
    if (recursive) ForEachChild([&](CBaseSprite& child) { child.ReStartAni(repeat, step, silent, TRUE); });
}

void CBaseSprite::StopAni(BOOL recursive) {
    m_bAniPlaying = FALSE;
    m_bAniPaused = TRUE;
    // A sprite that was on another frame gets the offset and the sound of frame 0 here; one
    // without an animation is left alone.
    GoAniFrame(0, FALSE);
    m_nAniRepeatCount = 0;
    if (recursive) ForEachChild([](CBaseSprite& child) { child.StopAni(TRUE); });
}

// The focus and the wait count stay, so a resumed frame waits out what was left. Lifting the pause
// does not start a stopped sprite, because TestChangeFrame also needs m_bAniPlaying.
void CBaseSprite::PauseAni(BOOL pause, BOOL recursive) {
    m_bAniPaused = pause != FALSE;
    if (recursive) ForEachChild([&](CBaseSprite& child) { child.PauseAni(pause, TRUE); });
}

// A wait time of 1 or more holds its frame for two updates more than it says. The animation files count on that.
BOOL CBaseSprite::TestChangeFrame() {
    const AniFrame* frame = m_bAniPlaying && !m_bAniPaused ? CurrentFrame() : nullptr;
    if (!frame) return FALSE;
    // With a waitTime of 1 the count runs 0, 1, 2 and the third call answers TRUE; with 0 the
    // first call does.
    if (frame->waitTime <= 0 || frame->waitTime < m_nAniWaitCount) return TRUE;
    ++m_nAniWaitCount;
    return FALSE;
}

void CBaseSprite::ChangeFrame() {
    if (HasFrame(m_nAniFrameFocus + 1)) return GoAniFrame(m_nAniFrameFocus + 1, FALSE);

    // With a repeat of 2, the first end of the animation makes the count 1 and goes on, and the
    // second makes it 2 and finishes.
    if (m_nAniRepeat >= 1 && ++m_nAniRepeatCount >= m_nAniRepeat) {
        SetRender(FALSE, FALSE, FALSE);
        // Cleared before the notices, so that a play started by a handler is not switched off
        // again.
        m_bAniPlaying = FALSE;
        Tell(&GUI::OnAniPlayFinish);
        Report(UICMD_ANI_FINISHED);
    }
    // This follows the last pass too, so a finished animation rests on frame 0. One with a single
    // frame is not redrawn, and its sound does not repeat.
    GoAniFrame(0, FALSE);
}

// An id of 0 stands for an unknown key as well as for a sound that would not start; here only the
// second is reported.
UINT CBaseSprite::PlayEffect(const char* key, BOOL loop) {
    const char* file = Registry().getSndPath(key);
    if (!file) return 0;
    const UINT id = audio::PlayEffect(file, loop);
    if (id == 0) Registry().ReportMissing("sound file", file);
    return id;
}

void CBaseSprite::StopEffect(UINT id) {
    audio::StopEffect(id);
}

float CBaseSprite::GetEffectsVolume() {
    return audio::EffectsVolume();
}

void CBaseSprite::SetEffectsVolume(float volume) {
    audio::SetEffectsVolume(volume);
}

void CBaseSprite::PlayBackGroundMusic(const char* key, BOOL loop) {
    const char* file = Registry().getSndPath(key);
    if (!file) return;
    std::error_code error;
    // The overload with an error code does not throw, so a path that cannot be examined is
    // reported as missing too. The report does not stop the call to PlayMusic.
    if (!std::filesystem::exists(engine::files::FullPath(file), error)) Registry().ReportMissing("sound file", file);
    audio::PlayMusic(file, loop);
}

void CBaseSprite::StopBackGroundMusic() {
    audio::StopMusic();
}

void CBaseSprite::PauseBackGroundMusic() {
    audio::PauseMusic();
}

void CBaseSprite::ResumeBackGroundMusic() {
    audio::ResumeMusic();
}

float CBaseSprite::GetBackgroundMusicVolume() {
    return audio::MusicVolume();
}

void CBaseSprite::SetBackgroundMusicVolume(float volume) {
    audio::SetMusicVolume(volume);
}
