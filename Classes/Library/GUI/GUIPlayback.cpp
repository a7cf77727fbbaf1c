// The timed actions, paths, animations and sounds of a control, which its sprite carries out.
#include "Library/GUI/GUI.h"
#include "Library/GUI/Sprite/CBaseSprite.h"

BOOL GUI::StopAction(UINT id) {
    return RequireSprite().StopAction(id);
}

UINT GUI::AutoMoveTo(LONG x, LONG y, UINT frames, UINT delay) {
    return RequireSprite().AutoMoveTo(x, y, frames, delay);
}

UINT GUI::AutoSpeedUpMoveTo(LONG x, LONG y, UINT frames, UINT delay) {
    return RequireSprite().AutoSpeedUpMoveTo(x, y, frames, delay);
}

UINT GUI::AutoSlowDownMoveTo(LONG x, LONG y, UINT frames, UINT delay) {
    return RequireSprite().AutoSlowDownMoveTo(x, y, frames, delay);
}

UINT GUI::AutoFaceIn(UINT frames, UINT delay, BOOL recursive) {
    return RequireSprite().AutoFaceIn(frames, delay, recursive);
}

UINT GUI::AutoFaceOut(UINT frames, UINT delay, BOOL recursive) {
    return RequireSprite().AutoFaceOut(frames, delay, recursive);
}

UINT GUI::AutoSizeTo(UINT frames, const SIZE& size, UINT delay) {
    return RequireSprite().AutoSizeTo(frames, size, delay);
}

UINT GUI::AutoScaleTo(UINT frames, float sx, float sy, UINT delay) {
    return RequireSprite().AutoScaleTo(frames, sx, sy, delay);
}

UINT GUI::AutoTwiceScaleTo(UINT frames1, float sx1, float sy1, UINT frames2, float sx2, float sy2, UINT delay) {
    return RequireSprite().AutoTwiceScaleTo(frames1, sx1, sy1, frames2, sx2, sy2, delay);
}

UINT GUI::AutoRotateTo(UINT frames, float degrees, UINT delay) {
    return RequireSprite().AutoRotateTo(frames, degrees, delay);
}

UINT GUI::AutoJumpTo(UINT frames, const POINT& to, LONG height, int jumps, UINT delay) {
    return RequireSprite().AutoJumpTo(frames, to, height, jumps, delay);
}

UINT GUI::AutoBezierTo(UINT frames, const POINT& c1, const POINT& c2, const POINT& to, UINT delay) {
    return RequireSprite().AutoBezierTo(frames, c1, c2, to, delay);
}

UINT GUI::AutoTintTo(UINT frames, DWORD color, UINT delay) {
    return RequireSprite().AutoTintTo(frames, color, delay);
}

UINT GUI::AutoBlink(UINT frames, UINT times, UINT delay) {
    return RequireSprite().AutoBlink(frames, times, delay);
}

BOOL GUI::SetRender(BOOL render, BOOL fade, BOOL zoom) {
    return RequireSprite().SetRender(render, fade, zoom);
}

BOOL GUI::SetFadeInFrame(UINT frames) {
    return RequireSprite().SetFadeInFrame(frames);
}

BOOL GUI::SetFadeOutFrame(UINT frames) {
    return RequireSprite().SetFadeOutFrame(frames);
}

BOOL GUI::IsAutoMoving() const {
    return RequireSprite().IsAutoMoving();
}

void GUI::AppendPathPoint(const POINT& step) {
    RequireSprite().AppendPathPoint(step);
}

void GUI::AppendPathPoint(LONG dx, LONG dy) {
    RequireSprite().AppendPathPoint(dx, dy);
}

void GUI::InsertPathPoint(const POINT& step) {
    RequireSprite().InsertPathPoint(step);
}

void GUI::InsertPathPoint(LONG dx, LONG dy) {
    RequireSprite().InsertPathPoint(dx, dy);
}

void GUI::ClearPathPoint() {
    RequireSprite().ClearPathPoint();
}

UINT GUI::CountPathPoint(POINT* end) const {
    return RequireSprite().CountPathPoint(end);
}

UINT GUI::FlushPathPoint() {
    return RequireSprite().FlushPathPoint();
}

const char* GUI::GetResName() const {
    return RequireSprite().GetResName();
}

BOOL GUI::DetachAnimate() {
    OnDetachAnimate();
    return RequireSprite().DetachAnimate();
}

BOOL GUI::AttachAnimate(const char* ani, BOOL flag) {
    OnAttachAnimate(ani, 0, 0, flag);
    return RequireSprite().AttachAnimate(ani, flag);
}

BOOL GUI::AttachAnimate(const char* ani, UINT frame, UINT extra, BOOL flag) {
    OnAttachAnimate(ani, frame, extra, flag);
    return RequireSprite().AttachAnimate(ani, frame, extra, flag);
}

BOOL GUI::AttachTexture(const char* tex, LONG x, LONG y, LONG w, LONG h, LONG dx, LONG dy, BYTE alpha, DWORD color,
                        BOOL flag) {
    OnAttachTexture(tex, x, y, w, h, dx, dy, alpha, color, flag);
    return RequireSprite().AttachTexture(tex, x, y, w, h, dx, dy, alpha, color, flag);
}

void GUI::ReleaseUnusedTexture() {
    RequireSprite().ReleaseUnusedTexture();
}

BOOL GUI::SetFilling(BOOL filling) {
    return RequireSprite().SetFilling(filling);
}

BOOL GUI::IsFilling() const {
    return RequireSprite().IsFilling();
}

BOOL GUI::AdjustSizeByAni(BOOL flag) {
    return RequireSprite().AdjustSizeByAni(flag);
}

LONG GUI::GetAniW(BOOL flag) const {
    return RequireSprite().GetAniW(flag);
}

LONG GUI::GetAniH(BOOL flag) const {
    return RequireSprite().GetAniH(flag);
}

UINT GUI::GetAniFrameTotal() const {
    return RequireSprite().GetAniFrameTotal();
}

LONG GUI::GetAniFrameFocus() const {
    return RequireSprite().GetAniFrameFocus();
}

void GUI::GoAniFrame(LONG frame, BOOL silent, BOOL flag) {
    RequireSprite().GoAniFrame(frame, silent, flag);
}

void GUI::ReStartAni(LONG repeat, LONG step, BOOL silent, BOOL recursive) {
    RequireSprite().ReStartAni(repeat, step, silent, recursive);
}

void GUI::PlayAni(LONG repeat, LONG step, BOOL silent, BOOL recursive) {
    RequireSprite().PlayAni(repeat, step, silent, recursive);
}

void GUI::StopAni(BOOL recursive) {
    RequireSprite().StopAni(recursive);
}

void GUI::PauseAni(BOOL pause, BOOL recursive) {
    RequireSprite().PauseAni(pause, recursive);
}

BOOL GUI::IsAniPlaying() const {
    return RequireSprite().IsAniPlaying();
}

BOOL GUI::IsAniPaused() const {
    return RequireSprite().IsAniPaused();
}

UINT GUI::PlayEffect(const char* key, BOOL loop) {
    return CBaseSprite::PlayEffect(key, loop);
}

void GUI::StopEffect(UINT id) {
    CBaseSprite::StopEffect(id);
}

float GUI::GetEffectsVolume() {
    return CBaseSprite::GetEffectsVolume();
}

void GUI::SetEffectsVolume(float volume) {
    CBaseSprite::SetEffectsVolume(volume);
}

BOOL GUI::IsSilentEffect() {
    return GetEffectsVolume() == 0;
}

void GUI::PlayBackGroundMusic(const char* key, BOOL loop) {
    CBaseSprite::PlayBackGroundMusic(key, loop);
}

void GUI::StopBackGroundMusic() {
    CBaseSprite::StopBackGroundMusic();
}

void GUI::PauseBackGroundMusic() {
    CBaseSprite::PauseBackGroundMusic();
}

void GUI::ResumeBackGroundMusic() {
    CBaseSprite::ResumeBackGroundMusic();
}

float GUI::GetBackgroundMusicVolume() {
    return CBaseSprite::GetBackgroundMusicVolume();
}

void GUI::SetBackgroundMusicVolume(float volume) {
    CBaseSprite::SetBackgroundMusicVolume(volume);
}

BOOL GUI::IsSilentBackGroundMusic() {
    return GetBackgroundMusicVolume() == 0;
}
