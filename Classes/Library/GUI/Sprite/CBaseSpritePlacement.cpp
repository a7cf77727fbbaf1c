// Top-left corners in whole pixels with y downward, kept as the engine's centres with y upward.
#include <cmath>
#include <optional>

#include "Engine/Scene/Director.h"
#include "Engine/Text/BitmapLabel.h"
#include "Library/GUI/Basics/GlState.h"
#include "Library/GUI/Sprite/CBaseSprite.h"
#include "Platform/Text.h"

using engine::Vec2;

namespace {

constexpr float kHintMargin = 20;

// Cuts toward zero, but does not lose a pixel to the rounding errors of scaled ancestors.
LONG ToPixel(float value) {
    constexpr float kSlack = 0.01F;
    // The slack points away from zero on both sides: 41.999 and -41.999 give 42 and -42, where a
    // plain cut would give 41 and -41.
    return WholePixels(value + std::copysign(kSlack, value));
}

// How far an alignment moves a control's near edge from the reference's; nothing for a value that is no alignment.
std::optional<LONG> AlignmentShift(int alignment, LONG reference, LONG own) {
    constexpr int kEdges = 3;
    if (alignment < 0 || alignment >= kEdges * kEdges) return std::nullopt;
    // Halving the difference once avoids cutting two halves apart: 100 and 31 give 34 here, but 50
    // - 15 = 35 by the line below.
    if (alignment == static_cast<int>(HOR_ALIGN::CENTER_CENTER)) return (reference - own) / 2;
    // The quotient picks the reference's edge and the remainder the control's own: 0 near, 1
    // middle, 2 far. Value 5 with lengths 100 and 30 gives 50 - 30 = 20, which puts the far edge
    // on the reference's middle.
    return reference * (alignment / kEdges) / 2 - own * (alignment % kEdges) / 2;
}

// From the centre to the centre pixel, which differ along a side of odd length.
Vec2 ToCenterPixel(const CBaseSprite& sprite) {
    return Vec2{-float(sprite.GetGuiW() % 2), float(sprite.GetGuiH() % 2)} * 0.5F;
}

// A node's position is in its parent's space; without a parent it already is the world position.
Vec2 WorldCenter(const engine::Node& node) {
    return node.ParentNode() ? node.ParentNode()->LocalToWorld(node.Position()) : node.Position();
}

}  // namespace

SIZE CBaseSprite::WindowSize() {
    const engine::Size size = engine::Director::Get().PictureSize();
    return {static_cast<LONG>(size.width), static_cast<LONG>(size.height)};
}

Vec2 CBaseSprite::getPoint(const POINT& point) {
    return {float(point.x), float(point.y)};
}

POINT CBaseSprite::getPoint(Vec2 point) {
    return {ToPixel(point.x), ToPixel(point.y)};
}

engine::Rect CBaseSprite::getRect(const RECT& rect) {
    return {float(rect.left), float(rect.top), float(rect.Width()), float(rect.Height())};
}

RECT CBaseSprite::getRect(const engine::Rect& rect) {
    // The far edges are cut themselves, not the sizes: x 0.6 with a width of 1.6 runs from 0 to 2,
    // where a cut width would end it at 1.
    return {ToPixel(rect.x), ToPixel(rect.y), ToPixel(rect.x + rect.width), ToPixel(rect.y + rect.height)};
}

// The halves are exact, so that the edges of a control of odd size, and with them its children, lie on whole pixels.
Vec2 CBaseSprite::CenterOf(POINT topLeft, LONG spaceHeight) const {
    return convertToGL(getPoint(topLeft) + getPoint(POINT{GetGuiW(), GetGuiH()}) * 0.5F, float(spaceHeight));
}

// The reverse of CenterOf for the same height: a control 5 wide at 10 has its centre at 12.5, and
// 12.5 - 2.5 leads back to 10.
POINT CBaseSprite::TopLeftOf(Vec2 center, LONG spaceHeight) const {
    return getPoint(convertToUI(center, float(spaceHeight)) - getPoint(POINT{GetGuiW(), GetGuiH()}) * 0.5F);
}

// Needed to turn y over, as the controls measure from the parent's top and the engine from its
// bottom.
LONG CBaseSprite::ParentHeight() const {
    return ParentNode() ? static_cast<LONG>(ParentNode()->ContentSize().height) : 0;
}

// The corner is read back from the engine, so m_ptStartPos holds the place really reached.
// refreshPos relies on it after a change of size.
void CBaseSprite::PlaceCenter(Vec2 center) {
    SetPosition(center);
    m_ptStartPos = GetStartPos();
}

BOOL CBaseSprite::SetStartPos(LONG x, LONG y) {
    if (!ParentNode() || !m_lpGui) return FALSE;
    POINT offered{x, y};
    // What OnMoving writes into the point counts only if it answers TRUE; otherwise the requested
    // place is used.
    const POINT target = m_lpGui->OnMoving(offered.x, offered.y) ? offered : POINT{x, y};
    PlaceCenter(CenterOf(target, ParentHeight()));
    Tell(&GUI::OnMove, m_ptStartPos.x, m_ptStartPos.y);
    return TRUE;
}

POINT CBaseSprite::GetStartPos() const {
    return ParentNode() ? TopLeftOf(Position(), ParentHeight()) : POINT{};
}

BOOL CBaseSprite::SetWorldPos(LONG x, LONG y) {
    if (!ParentNode() || !m_lpGui) return FALSE;
    // A control may hang on a node without having a parent control, and its origin is then zero.
    const POINT origin = m_lpParent ? m_lpParent->GetWorldPos() : POINT{};
    // OnMoving is asked in the parent's coordinates: world 130, 70 under a parent at 100, 50 is
    // offered as 30, 20.
    POINT offered{x - origin.x, y - origin.y};
    const bool replaced = m_lpGui->OnMoving(offered.x, offered.y);
    // The hook may have taken the control out of the tree, and the conversion below needs the
    // parent node.
    if (!ParentNode()) return FALSE;

    const POINT target = replaced ? POINT{origin.x + offered.x, origin.y + offered.y} : POINT{x, y};
    PlaceCenter(ParentNode()->WorldToLocal(CenterOf(target, WindowSize().cy)));
    Tell(&GUI::OnMove, m_ptStartPos.x, m_ptStartPos.y);
    return TRUE;
}

POINT CBaseSprite::GetWorldPos() const {
    return ParentNode() ? TopLeftOf(WorldCenter(*this), WindowSize().cy) : POINT{};
}

// Goes through SetStartPos, so OnMoving may replace the target. TRUE comes back even for a control
// without a parent, which does not move.
BOOL CBaseSprite::SetOffset(LONG dx, LONG dy) {
    const POINT pos = GetStartPos();
    SetStartPos(pos.x + dx, pos.y + dy);
    return TRUE;
}

BOOL CBaseSprite::SetReference(GUI* ref, HOR_ALIGN hor, VER_ALIGN ver, POINT offset) {
    if (!ref || !ref->GetSprite() || !m_lpParent) return FALSE;
    const std::optional<LONG> dx = AlignmentShift(static_cast<int>(hor), ref->GetGuiW(), GetGuiW());
    const std::optional<LONG> dy = AlignmentShift(static_cast<int>(ver), ref->GetGuiH(), GetGuiH());
    // A value outside the nine alignments leaves the control where it is.
    if (!dx || !dy) return FALSE;

    const POINT base = ref->GetWorldPos();
    const POINT origin = m_lpParent->GetWorldPos();
    // Both places are taken in the world, so the reference need not be a sibling. A reference at
    // 200, a parent at 150 and a shift of 20 give a start of 70.
    SetStartPos(base.x - origin.x + offset.x + *dx, base.y - origin.y + offset.y + *dy);
    return TRUE;
}

// Moves the control through PlaceCenter, so it does not ask OnMoving or tell OnMove as SetStartPos
// does.
BOOL CBaseSprite::SetCenter(GUI* ref, LONG dx, LONG dy) {
    if (!ref || !ref->GetSprite()) return FALSE;
    if (!ParentNode()) return TRUE;

    const CBaseSprite& other = *ref->GetSprite();
    const Vec2 target = WorldCenter(other) + ToCenterPixel(other) + getPoint(POINT{dx, -dy});
    // Lining up centre pixels keeps the edges whole. A reference 5 wide at 0 has its centre pixel
    // at 2, so a control 4 wide is centred at 2 and starts at 0, and one 3 wide is centred at 2.5
    // and starts at 1.
    PlaceCenter(ParentNode()->WorldToLocal(target - ToCenterPixel(*this)));
    return TRUE;
}

BOOL CBaseSprite::SetSize(LONG w, LONG h) {
    if (!m_lpGui) return FALSE;
    const SIZE candidate{w >= 1 ? w : GetGuiW(), h >= 1 ? h : GetGuiH()};
    // OnSizing sees the raw request. If it answers TRUE its values are taken as they are, without
    // the rule that a side below 1 keeps the current length.
    const SIZE size = m_lpGui->OnSizing(w, h) ? SIZE{w, h} : candidate;
    SetContentSize({float(size.cx), float(size.cy)});
    // The tiled region is as large as the control, so it has to be set again for the new size.
    if (m_bFilling && CurrentTexture()) Tile(CurrentTexture());
    // The engine resizes about the centre: a control at 10 shrunk from 100 to 60 would start at 30
    // until its stored corner is applied again. The children follow because their y depends on
    // this height.
    refreshPos(TRUE);
    Tell(&GUI::OnSize, size.cx, size.cy);
    return TRUE;
}

SIZE CBaseSprite::GetSize() const {
    return {GetGuiW(), GetGuiH()};
}

// Repeats SetStartPos with the stored corner, so OnMoving and OnMove run again for the control
// and, if recursive, for its whole subtree.
void CBaseSprite::refreshPos(BOOL recursive) {
    SetStartPos(m_ptStartPos);
    if (recursive) ForEachChild([](CBaseSprite& child) { child.refreshPos(TRUE); });
}

BOOL CBaseSprite::SetStartRect(LONG left, LONG top, LONG right, LONG bottom) {
    // The corner is set first, because SetSize goes back to the stored one.
    SetStartPos(left, top);
    SetSize(right - left, bottom - top);
    return TRUE;
}

RECT CBaseSprite::GetStartRect(RECT& rect) const {
    const POINT pos = GetStartPos();
    return rect = {pos.x, pos.y, pos.x + GetGuiW(), pos.y + GetGuiH()};
}

BOOL CBaseSprite::SetWorldRect(LONG left, LONG top, LONG right, LONG bottom) {
    SetWorldPos(left, top);
    SetSize(right - left, bottom - top);
    return TRUE;
}

RECT CBaseSprite::GetWorldRect(RECT& rect) const {
    const POINT pos = GetWorldPos();
    return rect = {pos.x, pos.y, pos.x + GetGuiW(), pos.y + GetGuiH()};
}

// Multiplies the control's own scale by those of all its ancestors, so 0.5 under a parent of 2
// gives 1. Rotation is not considered.
Vec2 CBaseSprite::WorldScale() const {
    Vec2 scale{1, 1};
    for (const engine::Node* node = this; node; node = node->ParentNode()) {
        scale = {scale.x * node->Scale().x, scale.y * node->Scale().y};
    }
    return scale;
}

RECT CBaseSprite::GetWorldRectInScale(RECT& rect) const {
    const POINT pos = GetWorldPos();
    const Vec2 scale = WorldScale();
    const Vec2 size = getPoint(POINT{GetGuiW(), GetGuiH()});
    // Scaling works about the centre, so each side moves in by half the loss. A control 100 wide
    // at 10 with a scale of 0.5 starts at 35 and ends at 85.
    const LONG left = pos.x + ToPixel((1 - scale.x) * size.x / 2);
    const LONG top = pos.y + ToPixel((1 - scale.y) * size.y / 2);
    return rect = {left, top, left + ToPixel(size.x * scale.x), top + ToPixel(size.y * scale.y)};
}

BOOL CBaseSprite::SetWorldRectInScale(LONG left, LONG top, LONG right, LONG bottom) {
    const Vec2 scale = WorldScale();
    // A scale of zero cannot be divided out, so the control keeps its place and size.
    if (scale.x == 0 || scale.y == 0) return TRUE;

    const LONG w = ToPixel(float(right - left) / scale.x);
    const LONG h = ToPixel(float(bottom - top) / scale.y);
    // The unscaled rectangle shares its centre with the wanted one: 35 to 85 at a scale of 0.5
    // needs a width of 100, and (35 + 85 - 100) / 2 = 10.
    const LONG x = (left + right - w) / 2;
    const LONG y = (top + bottom - h) / 2;
    SetWorldRect(x, y, x + w, y + h);
    // Under a scaled ancestor, growing from the top-left corner has moved the centre.
    if (GetWorldPos() != POINT{x, y}) SetWorldPos(x, y);
    return TRUE;
}

// A null rectangle sets the bound to the whole window.
BOOL CBaseSprite::SetClipBound(const RECT* rect) {
    const SIZE window = WindowSize();
    return rect ? SetClipBound(rect->left, rect->top, rect->Width(), rect->Height())
                : SetClipBound(0, 0, window.cx, window.cy);
}

BOOL CBaseSprite::SetClipBound(LONG x, LONG y, LONG width, LONG height) {
    // The scissor box is measured from the bottom of the window: with a height of 600, y 100 and
    // height 50 give 450.
    glScissorEx(x, WindowSize().cy - (y + height), width, height);
    return TRUE;
}

void CBaseSprite::ShowGuiHint(const POINT& to) const {
    if (!ms_lpHint) return;
    const POINT world = GetWorldPos();
    const POINT start = GetStartPos();
    ms_lpHint->SetText(platform::Format("cap%s,wd(%d,%d),st(%d,%d),sz(%d,%d),to(%d,%d)", GetCaption(), world.x, world.y,
                                        start.x, start.y, GetGuiW(), GetGuiH(), to.x, to.y));
    // Positions are centres, so half the width puts the label against the left side of the window.
    ms_lpHint->SetPosition({ms_lpHint->ContentSize().width / 2, float(WindowSize().cy) - kHintMargin});
}
