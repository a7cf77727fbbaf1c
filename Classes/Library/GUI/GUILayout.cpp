// The operations on a control's look, place, children and touches, which its sprite carries out.
#include "Library/GUI/GUI.h"
#include "Library/GUI/Sprite/CBaseSprite.h"

void GUI::OnBeforeRender(LONG, LONG, LONG, LONG) {
    RequireSprite().BeforeRender();
}

BOOL GUI::OnRender(LONG, LONG, LONG, LONG) {
    Render();
    return TRUE;
}

void GUI::OnAfterRender(LONG, LONG, LONG, LONG) {
    RequireSprite().AfterRender();
}

void GUI::Render() {
    RequireSprite().Render();
}

void GUI::RenderChilds() {
    RequireSprite().RenderChilds();
}

void GUI::SetKeyEnable(BOOL enable) {
    RequireSprite().SetKeyEnable(enable);
}

BOOL GUI::IsKeyEnable() {
    return RequireSprite().IsKeyEnable();
}

BOOL GUI::SetVisible(BOOL visible) {
    return RequireSprite().SetVisible(visible);
}

BOOL GUI::IsVisible() const {
    return RequireSprite().IsVisible();
}

BOOL GUI::IsRender() const {
    return RequireSprite().IsRender();
}

BOOL GUI::SetAlpha(BYTE alpha, BOOL recursive) {
    return RequireSprite().SetAlpha(alpha, recursive);
}

BYTE GUI::GetAlpha() const {
    return RequireSprite().GetAlpha();
}

BOOL GUI::SetUpdate(BOOL update) {
    return RequireSprite().SetUpdate(update);
}

BOOL GUI::IsUpdate() const {
    return RequireSprite().IsUpdate();
}

BOOL GUI::SetCapture(BOOL capture) {
    return RequireSprite().SetCapture(capture);
}

BOOL GUI::IsCapture() const {
    return RequireSprite().IsCapture();
}

BOOL GUI::SetToolTip(BOOL toolTip) {
    return RequireSprite().SetToolTip(toolTip);
}

BOOL GUI::IsToolTip() const {
    return RequireSprite().IsToolTip();
}

BOOL GUI::SetDragDrop(BOOL dragDrop) {
    return RequireSprite().SetDragDrop(dragDrop);
}

BOOL GUI::IsDragDrop() const {
    return RequireSprite().IsDragDrop();
}

BOOL GUI::IsDragging() const {
    return RequireSprite().IsDragging();
}

BOOL GUI::SetFocus() {
    return RequireSprite().SetFocus();
}

BOOL GUI::IsFocus() const {
    return RequireSprite().IsFocus();
}

BOOL GUI::SetColor(DWORD color) {
    return RequireSprite().SetColor(color);
}

DWORD GUI::GetColor() const {
    return RequireSprite().GetColor();
}

std::string GUI::SetCaption(const char* caption) {
    return RequireSprite().SetCaption(caption);
}

const char* GUI::GetCaption() const {
    return RequireSprite().GetCaption();
}

BOOL GUI::SetFlipX(BOOL flip) {
    RequireSprite().SetFlippedX(flip);
    return TRUE;
}

BOOL GUI::SetFlipY(BOOL flip) {
    RequireSprite().SetFlippedY(flip);
    return TRUE;
}

BOOL GUI::SetScale(float scale) {
    RequireSprite().SetScale({scale, scale});
    return TRUE;
}

BOOL GUI::SetScaleX(float scale) {
    RequireSprite().SetScale({scale, GetScaleY()});
    return TRUE;
}

BOOL GUI::SetScaleY(float scale) {
    RequireSprite().SetScale({GetScaleX(), scale});
    return TRUE;
}

float GUI::GetScaleX() const {
    return RequireSprite().Scale().x;
}

float GUI::GetScaleY() const {
    return RequireSprite().Scale().y;
}

BOOL GUI::SetRotation(float degrees) {
    RequireSprite().SetRotation(degrees);
    return TRUE;
}

float GUI::GetRotation() const {
    return RequireSprite().Rotation();
}

BOOL GUI::SetStartPos(LONG x, LONG y) {
    return RequireSprite().SetStartPos(x, y);
}

BOOL GUI::SetStartPos(const POINT& pos) {
    return RequireSprite().SetStartPos(pos);
}

POINT GUI::GetStartPos() const {
    return RequireSprite().GetStartPos();
}

LONG GUI::GetStartPosX() const {
    return RequireSprite().GetStartPosX();
}

LONG GUI::GetStartPosY() const {
    return RequireSprite().GetStartPosY();
}

BOOL GUI::SetWorldPos(LONG x, LONG y) {
    return RequireSprite().SetWorldPos(x, y);
}

BOOL GUI::SetWorldPos(const POINT& pos) {
    return RequireSprite().SetWorldPos(pos);
}

POINT GUI::GetWorldPos() const {
    return RequireSprite().GetWorldPos();
}

LONG GUI::GetWorldPosX() const {
    return RequireSprite().GetWorldPosX();
}

LONG GUI::GetWorldPosY() const {
    return RequireSprite().GetWorldPosY();
}

BOOL GUI::SetSize(LONG w, LONG h) {
    return RequireSprite().SetSize(w, h);
}

SIZE GUI::GetSize() const {
    return RequireSprite().GetSize();
}

LONG GUI::GetGuiW() const {
    return RequireSprite().GetGuiW();
}

LONG GUI::GetGuiH() const {
    return RequireSprite().GetGuiH();
}

BOOL GUI::SetOffset(LONG dx, LONG dy) {
    return RequireSprite().SetOffset(dx, dy);
}

BOOL GUI::SetOffsetHorz(LONG dx) {
    return RequireSprite().SetOffsetHorz(dx);
}

BOOL GUI::SetOffsetVert(LONG dy) {
    return RequireSprite().SetOffsetVert(dy);
}

BOOL GUI::SetReference(GUI* ref, HOR_ALIGN hor, VER_ALIGN ver, POINT offset) {
    return RequireSprite().SetReference(ref, hor, ver, offset);
}

BOOL GUI::SetCenter(GUI* ref, LONG dx, LONG dy) {
    return RequireSprite().SetCenter(ref, dx, dy);
}

BOOL GUI::SetCenterHorz(GUI* ref, LONG dx) {
    return RequireSprite().SetCenterHorz(ref, dx);
}

BOOL GUI::SetCenterVert(GUI* ref, LONG dy) {
    return RequireSprite().SetCenterVert(ref, dy);
}

BOOL GUI::SetStartRect(LONG left, LONG top, LONG right, LONG bottom) {
    return RequireSprite().SetStartRect(left, top, right, bottom);
}

RECT GUI::GetStartRect(RECT& rect) const {
    return RequireSprite().GetStartRect(rect);
}

BOOL GUI::SetWorldRect(LONG left, LONG top, LONG right, LONG bottom) {
    return RequireSprite().SetWorldRect(left, top, right, bottom);
}

RECT GUI::GetWorldRect(RECT& rect) const {
    return RequireSprite().GetWorldRect(rect);
}

BOOL GUI::SetWorldRectInScale(LONG left, LONG top, LONG right, LONG bottom) {
    return RequireSprite().SetWorldRectInScale(left, top, right, bottom);
}

RECT GUI::GetWorldRectInScale(RECT& rect) const {
    return RequireSprite().GetWorldRectInScale(rect);
}

BOOL GUI::SetClipBound(const RECT* rect, const RECT*) {
    return RequireSprite().SetClipBound(rect);
}

BOOL GUI::SetClipBound(LONG x, LONG y, LONG width, LONG height) {
    return RequireSprite().SetClipBound(x, y, width, height);
}

GUI* GUI::GetDescendantBySID(DWORD sid, BOOL recursive) const {
    return RequireSprite().GetDescendantBySID(sid, recursive);
}

GUI* GUI::GetChildByCaption(const char* caption) const {
    return RequireSprite().GetChildByCaption(caption);
}

GUI* GUI::GetChildByIndex(UINT index) const {
    return RequireSprite().GetChildByIndex(index);
}

GUI* GUI::GetNextChild(const GUI* child) const {
    return RequireSprite().GetNextChild(child);
}

GUI* GUI::GetPrevChild(const GUI* child) const {
    return RequireSprite().GetPrevChild(child);
}

LONG GUI::GetIndexByChild(const GUI* child) const {
    return RequireSprite().GetIndexByChild(child);
}

UINT GUI::GetChildTotal() const {
    return RequireSprite().GetChildTotal();
}

BOOL GUI::BringToTop() {
    return RequireSprite().BringToTop();
}

BOOL GUI::BringToPre(GUI* sibling) {
    return RequireSprite().BringToPre(sibling);
}

BOOL GUI::BringToBottom() {
    return RequireSprite().BringToBottom();
}

BOOL GUI::FindChild(const GUI* child, BOOL recursive) const {
    return RequireSprite().FindChild(child, recursive);
}

BOOL GUI::AppendChild(GUI* child, LONG x, LONG y) {
    return RequireSprite().AppendChild(child, x, y);
}

BOOL GUI::InsertChild(GUI* child, LONG x, LONG y, GUI* ref, BOOL before) {
    return RequireSprite().InsertChild(child, x, y, ref, before);
}

BOOL GUI::InsertChildByIndex(GUI* child, LONG x, LONG y, UINT index, BOOL before) {
    return RequireSprite().InsertChildByIndex(child, x, y, index, before);
}

BOOL GUI::InsertChildByCaption(GUI* child, LONG x, LONG y, const char* caption, BOOL before) {
    return RequireSprite().InsertChildByCaption(child, x, y, caption, before);
}

GUI* GUI::RemoveChild(GUI* child, BOOL del) {
    return RequireSprite().RemoveChild(child, del);
}

GUI* GUI::RemoveSelf(BOOL del) {
    return RequireSprite().RemoveSelf(del);
}

UINT GUI::RemoveChildByCaption(const char* caption, BOOL all, BOOL del) {
    return RequireSprite().RemoveChildByCaption(caption, all, del);
}

UINT GUI::RemoveAllChilds(BOOL del) {
    return RequireSprite().RemoveAllChilds(del);
}

void GUI::ReverseChilds() {
    RequireSprite().ReverseChilds();
}

BOOL GUI::CancelDragging() {
    return CBaseSprite::ms_lpDrag == this && RequireSprite().CancelDragging();
}

BOOL GUI::TestPointIn(LONG x, LONG y) const {
    return RequireSprite().IsMyTouch(CBaseSprite::getPoint(POINT{x, y}));
}

BOOL GUI::TestRectOverlap(const RECT* rect) const {
    return rect && RequireSprite().IsMyTouch(CBaseSprite::getPoint(POINT{rect->left, rect->top}),
                                             CBaseSprite::getPoint(POINT{rect->right, rect->bottom}));
}

GUI* GUI::GetHoverFocus() const {
    return CBaseSprite::ms_lpFocus;
}

GUI* GUI::GetLButtonFocus() const {
    return CBaseSprite::ms_lpFocus;
}

POINT GUI::GetCursorPos() const {
    return CBaseSprite::GetCursorPos();
}

LONG GUI::GetCursorPosX() const {
    return CBaseSprite::GetCursorPosX();
}

LONG GUI::GetCursorPosY() const {
    return CBaseSprite::GetCursorPosY();
}
