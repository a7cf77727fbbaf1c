#include "Engine/Graphics/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Backend/Renderer.h"
#include "Engine/System/Log.h"

namespace engine::canvas {
namespace {

// Bottom-left, bottom-right, top-right and top-left, in the world.
using Corners = std::array<Vec2, 4>;

Transform g_transform;
std::vector<Transform> g_savedTransforms;
Rect g_clipBox;
bool g_clipEnabled = true;
SDL_Rect g_visible{};  // What the clip leaves of the picture.
Pen g_pen;

// Halves go right and down. Layouts put many edges exactly on one, where a float's error must not decide the pixel.
int Snap(float coordinate) {
    constexpr float kHalf = 0.5f + 1.f / 64;
    constexpr float kFarAway = 1 << 20;
    return std::isnan(coordinate) ? 0 : int(std::floor(std::clamp(coordinate, -kFarAway, kFarAway) + kHalf));
}

SDL_FPoint ToScreen(Vec2 world) {
    return {world.x, float(g_renderer.pictureHeight) - world.y};
}

// Each edge is rounded by itself, so that neighbours meet without a seam.
SDL_Rect ToScreen(const Rect& world) {
    const SDL_FPoint topLeft = ToScreen(Vec2{world.x, world.y + world.height});
    const int left = Snap(topLeft.x);
    const int top = Snap(topLeft.y);
    return {left, top, Snap(topLeft.x + world.width) - left, Snap(topLeft.y + world.height) - top};
}

void ApplyClip() {
    g_visible = {0, 0, g_renderer.pictureWidth, g_renderer.pictureHeight};
    const SDL_Rect whole = g_visible;
    const SDL_Rect box = ToScreen(g_clipBox);
    if (g_clipEnabled && !SDL_IntersectRect(&whole, &box, &g_visible)) g_visible = {};
    if (g_renderer.handle) SDL_RenderSetClipRect(g_renderer.handle, &g_visible);
}

bool IsVisible(const SDL_Rect& area) {
    return g_renderer.handle && SDL_HasIntersection(&area, &g_visible);
}

// The software renderer stretches a whole picture in memory before it clips it.
bool IsTooLargeToStretch(const Rect& region, const SDL_Rect& target) {
    constexpr double kMostPixels = 8192.0 * 4096;
    const double pixels = double(target.w) * target.h;
    return g_renderer.isSoftware && pixels > kMostPixels && pixels > region.width * region.height;
}

bool IsUpright(const Transform& transform) {
    constexpr float kNegligible = 1e-5f;
    return std::abs(transform.xAxis.y) < kNegligible && std::abs(transform.yAxis.x) < kNegligible;
}

bool IsQuarterTurned(const Transform& transform) {
    return IsUpright({transform.yAxis, transform.xAxis, {}});
}

SDL_BlendMode ModeOf(Blend blend, bool opaque) {
    if (blend == Blend::Additive) return SDL_BLENDMODE_ADD;
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void Modulate(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

Corners CornersOf(const Rect& rect, const Transform& transform) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {transform.Apply(Vec2{rect.x, rect.y}), transform.Apply(Vec2{right, rect.y}),
            transform.Apply(Vec2{right, top}), transform.Apply(Vec2{rect.x, top})};
}

void DrawQuad(SDL_Texture* texture, const Corners& corners, const Corners& texels, Color color) {
    static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    std::array<SDL_Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {ToScreen(corners[i]), {color.r, color.g, color.b, color.a}, {texels[i].x, texels[i].y}};
    }
    SDL_RenderGeometry(g_renderer.handle, texture, vertices.data(), vertices.size(), kTriangles, std::size(kTriangles));
}

// The rest of a texture is clear, so only what the region has of the held part is drawn, on its share of the place.
// The region comes back in the held part's own pixels; nothing comes back when none of it is held.
std::optional<std::pair<Rect, Rect>> HeldPartOf(const Texture& texture, const Rect& region, const Rect& place,
                                                const Paint& paint) {
    if (texture.HoldsAll()) return std::pair{region, place};
    const Rect held = texture.HeldRegion();
    const float left = std::max(region.x, held.x);
    const float top = std::max(region.y, held.y);
    const float right = std::min(region.x + region.width, held.x + held.width);
    const float bottom = std::min(region.y + region.height, held.y + held.height);
    if (left >= right || top >= bottom) return std::nullopt;

    // Texels run y downward and the place y upward; a flip mirrors the share within the place.
    const float across = place.width / region.width;
    const float up = place.height / region.height;
    const float fromLeft = paint.flipX ? region.x + region.width - right : left - region.x;
    const float fromBottom = paint.flipY ? top - region.y : region.y + region.height - bottom;
    return std::pair{
        Rect{left - held.x, top - held.y, right - left, bottom - top},
        Rect{place.x + fromLeft * across, place.y + fromBottom * up, (right - left) * across, (bottom - top) * up}};
}

// Samples between the centres of the region's outermost texels, so that its neighbours on a sheet do not bleed in.
void DrawTexturedQuad(const Texture& texture, const Rect& region, const Corners& corners, const Paint& paint) {
    const Vec2 centre{region.x + region.width / 2, region.y + region.height / 2};
    const Rect held = texture.HeldRegion();
    const Transform toFractions{{1.f / held.width, 0}, {0, 1.f / held.height}, {}};
    const Transform mirror = Transform::Placing(centre, centre, {paint.flipX ? -1.f : 1.f, paint.flipY ? 1.f : -1.f});
    const Rect inner{region.x + 0.5f, region.y + 0.5f, region.width - 1, region.height - 1};
    Modulate(texture.Stored().Handle(), {});
    DrawQuad(texture.Stored().Handle(), corners, CornersOf(inner, toFractions * mirror), paint.color);
}

// Turns clockwise about the target's top-left corner. With no turn and no flip, SDL makes this a plain copy.
void Copy(const Texture& texture, const Rect& region, const SDL_Rect& target, double degrees, const Paint& paint) {
    static constexpr SDL_Point kTopLeft{0, 0};
    const SDL_Rect source{Snap(region.x), Snap(region.y), Snap(region.width), Snap(region.height)};
    const int flip = (paint.flipX ? SDL_FLIP_HORIZONTAL : 0) | (paint.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_Texture* handle = texture.Stored().Handle();
    Modulate(handle, paint.color);
    SDL_RenderCopyEx(g_renderer.handle, handle, &source, &target, degrees, &kTopLeft, SDL_RendererFlip(flip));
}

void DrawUpright(const Texture& texture, const Rect& region, const SDL_Rect& target, Paint paint) {
    paint.flipX ^= g_transform.xAxis.x < 0;
    paint.flipY ^= g_transform.yAxis.y < 0;
    if (g_renderer.isSoftware || (Snap(region.width) == target.w && Snap(region.height) == target.h)) {
        Copy(texture, region, target, 0, paint);
        return;
    }
    // A graphics card's copy would blend a stretched region with its neighbours.
    const Rect snapped{float(target.x), float(g_renderer.pictureHeight - target.y - target.h), float(target.w),
                       float(target.h)};
    DrawTexturedQuad(texture, region, CornersOf(snapped, {}), paint);
}

// The software renderer would take such a quad for an upright rectangle, and mirror it instead of turning it.
void DrawQuarterTurned(const Texture& texture, const Rect& region, const SDL_Rect& target, Paint paint) {
    paint.flipX ^= g_transform.xAxis.y > 0;
    paint.flipY ^= g_transform.yAxis.x < 0;
    Copy(texture, region, {target.x + target.w, target.y, target.h, target.w}, 90, paint);
}

void FillQuad(const Corners& corners, Color color, Blend blend) {
    SDL_SetRenderDrawBlendMode(g_renderer.handle, ModeOf(blend, color.a == 255));
    DrawQuad(nullptr, corners, {}, color);
}

void FillUpright(const SDL_Rect& target, Color color, Blend blend) {
    if (!IsVisible(target)) return;
    SDL_SetRenderDrawBlendMode(g_renderer.handle, ModeOf(blend, color.a == 255));
    SDL_SetRenderDrawColor(g_renderer.handle, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(g_renderer.handle, &target);
}

// The rectangle goes through `transform` into the world.
void Fill(const Rect& rect, const Transform& transform, Color color, Blend blend) {
    const SDL_Rect bounds = ToScreen(transform.Apply(rect));
    if (IsUpright(transform) || IsQuarterTurned(transform)) {
        FillUpright(bounds, color, blend);
    } else if (IsVisible(bounds)) {
        FillQuad(CornersOf(rect, transform), color, blend);
    }
}

}  // namespace

void Clear() {
    g_transform = {};
    g_savedTransforms.clear();
    g_pen = {};
    g_clipEnabled = true;
    SetClipBox({0, 0, float(g_renderer.pictureWidth), float(g_renderer.pictureHeight)});
    FillUpright(g_visible, {0, 0, 0}, Blend::Alpha);
}

void PushTransform(const Transform& local) {
    g_savedTransforms.push_back(g_transform);
    g_transform = g_transform * local;
    if (g_transform.xAxis == Vec2{1, 0} && g_transform.yAxis == Vec2{0, 1}) {
        g_transform.origin = {float(Snap(g_transform.origin.x)), float(-Snap(-g_transform.origin.y))};
    }
}

void PopTransform() {
    if (g_savedTransforms.empty()) return;
    g_transform = g_savedTransforms.back();
    g_savedTransforms.pop_back();
}

const Transform& CurrentTransform() {
    return g_transform;
}

void SetClipBox(const Rect& box) {
    g_clipBox = box;
    ApplyClip();
}

Rect ClipBox() {
    return g_clipBox;
}

void EnableClip(bool enabled) {
    g_clipEnabled = enabled;
    ApplyClip();
}

bool IsClipEnabled() {
    return g_clipEnabled;
}

void DrawTexture(const Texture& texture, const Rect& region, const Rect& place, const Paint& paint) {
    const Texture::Storage& stored = texture.Stored();
    if (!stored.Handle() || paint.color.a == 0 || region.width < 1 || region.height < 1) return;
    const auto held = HeldPartOf(texture, region, place, paint);
    if (!held) return;
    const auto& [part, share] = *held;
    const SDL_Rect bounds = ToScreen(g_transform.Apply(share));
    if (!IsVisible(bounds)) return;
    if (IsTooLargeToStretch(part, bounds)) return Log("Left out a picture of %d x %d pixels", bounds.w, bounds.h);
    SDL_SetTextureBlendMode(stored.Handle(), ModeOf(paint.blend, stored.opaque && paint.color.a == 255));
    if (IsUpright(g_transform)) {
        DrawUpright(texture, part, bounds, paint);
    } else if (IsQuarterTurned(g_transform)) {
        DrawQuarterTurned(texture, part, bounds, paint);
    } else {
        DrawTexturedQuad(texture, part, CornersOf(share, g_transform), paint);
    }
}

void FillRect(const Rect& place, Color color) {
    Fill(place, g_transform, color, Blend::Alpha);
}

Pen& CurrentPen() {
    return g_pen;
}

void DrawLine(Vec2 from, Vec2 to) {
    const Vec2 start = g_transform.Apply(from);
    const Vec2 span = g_transform.Apply(to) - start;
    const float length = std::hypot(span.x, span.y);
    if (length == 0) return;
    const Vec2 along = span * (1 / length);
    Fill({0, -g_pen.width / 2, length, g_pen.width}, {along, {-along.y, along.x}, start}, g_pen.color, g_pen.blend);
}

}  // namespace engine::canvas
