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

// How the texels of a region spread over its place along one axis. A quad may sample from the centre of the region's
// first texel to that of its last, so that its neighbours on a sheet do not bleed in; a copy, and a quad of a whole
// texture, run over the texels' outer edges.
enum class Sampling { kEdges, kCentres };

// Along one axis: what a region shows of a texture's held part, as the fractions of the place that it covers (in
// texel order) and the texel coordinates to give there, counted from the held part's corner. The held part takes its
// share of the region's stretch, so that it lands where the whole region would and shows what it would there.
struct Stretch {
    float from = 0;
    float to = 1;
    float first = 0;
    float last = 0;
};

// The software renderer gives a quad's corners whole texels and spreads the texels from the first corner's up to, and
// without, the last corner's; a graphics card takes the coordinates as they are. Nothing when none of it is held.
std::optional<Stretch> HeldStretch(float start, float length, float heldStart, float heldLength, Sampling sampling,
                                   bool software) {
    const float inset = sampling == Sampling::kCentres ? 0.5f : 0;
    float first = start + inset;
    float last = start + length - inset;
    float heldEnd = heldStart + heldLength;
    if (software) {
        first = std::trunc(first);
        last = std::max(first, std::trunc(last) - 1);
        heldEnd -= 1;
    }
    const float low = std::max(first, heldStart);
    const float high = std::min(last, heldEnd);
    if (low > high || (low == high && last > first)) return std::nullopt;
    const float span = last - first;
    const float extra = software ? 1 : 0;
    if (span <= 0) return Stretch{0, 1, low - heldStart, high - heldStart + extra};
    return Stretch{(low - first) / span, (high - first) / span, low - heldStart, high - heldStart + extra};
}

// The held part of a region: the share of the place it lands on, and its texels, counted from the held part's corner.
struct Piece {
    Rect share;
    Rect texels;
};

std::optional<Piece> HeldPieceOf(const Texture& texture, const Rect& region, const Rect& place, const Paint& paint,
                                 Sampling sampling, bool software) {
    const Rect held = texture.HeldRegion();
    const auto across = HeldStretch(region.x, region.width, held.x, held.width, sampling, software);
    const auto down = HeldStretch(region.y, region.height, held.y, held.height, sampling, software);
    if (!across || !down) return std::nullopt;

    // Texels run y downward and the place y upward; a flip mirrors the share within the place.
    const float left = paint.flipX ? 1 - across->to : across->from;
    const float right = paint.flipX ? 1 - across->from : across->to;
    const float bottom = paint.flipY ? down->from : 1 - down->to;
    const float top = paint.flipY ? down->to : 1 - down->from;
    return Piece{{place.x + left * place.width, place.y + bottom * place.height, (right - left) * place.width,
                  (top - bottom) * place.height},
                 {across->first, down->first, across->last - across->first, down->last - down->first}};
}

// The texels are the piece's own, with no further inset.
void DrawTexturedQuad(const Texture& texture, const Rect& texels, const Corners& corners, const Paint& paint) {
    const Vec2 centre{texels.x + texels.width / 2, texels.y + texels.height / 2};
    const Rect held = texture.HeldRegion();
    const Transform toFractions{{1.f / held.width, 0}, {0, 1.f / held.height}, {}};
    const Transform mirror = Transform::Placing(centre, centre, {paint.flipX ? -1.f : 1.f, paint.flipY ? 1.f : -1.f});
    Modulate(texture.Stored().Handle(), {});
    DrawQuad(texture.Stored().Handle(), corners, CornersOf(texels, toFractions * mirror), paint.color);
}

// The pixels of `whole` that the piece of `place` covers, where a copy of the whole region would put its texels. Each
// pixel of a stretched copy shows the texel under its centre.
SDL_Rect PixelsOf(const Rect& share, const Rect& place, const SDL_Rect& whole) {
    const Rect world = g_transform.Apply(place);
    const Rect part = g_transform.Apply(share);
    if (world.width <= 0 || world.height <= 0) return whole;
    const auto at = [](float fraction, int size) { return Snap(fraction * float(size)); };
    const int left = whole.x + at((part.x - world.x) / world.width, whole.w);
    const int right = whole.x + at((part.x + part.width - world.x) / world.width, whole.w);
    const int top = whole.y + at((world.y + world.height - part.y - part.height) / world.height, whole.h);
    const int bottom = whole.y + at((world.y + world.height - part.y) / world.height, whole.h);
    return {left, top, right - left, bottom - top};
}

// The software renderer cuts a quad's corners to whole pixels. A piece's corners are taken from those of the whole
// place as cut, and rounded, so that the piece keeps the place's mapping to within half a pixel.
Corners OnWholePixels(const Rect& share, const Rect& place) {
    Corners whole = CornersOf(place, g_transform);
    for (Vec2& corner : whole) {
        const SDL_FPoint screen = ToScreen(corner);
        corner = {std::trunc(screen.x), std::trunc(screen.y)};
    }
    const auto at = [&](float across, float up) {
        const Vec2 screen = whole[0] * ((1 - across) * (1 - up)) + whole[1] * (across * (1 - up)) +
                            whole[2] * (across * up) + whole[3] * ((1 - across) * up);
        return Vec2{std::round(screen.x), float(g_renderer.pictureHeight) - std::round(screen.y)};
    };
    const float left = (share.x - place.x) / place.width;
    const float right = (share.x + share.width - place.x) / place.width;
    const float bottom = (share.y - place.y) / place.height;
    const float top = (share.y + share.height - place.y) / place.height;
    return {at(left, bottom), at(right, bottom), at(right, top), at(left, top)};
}

// Turns clockwise about the target's top-left corner. With no turn and no flip, SDL makes this a plain copy.
void Copy(const Texture& texture, const Rect& texels, const SDL_Rect& target, double degrees, const Paint& paint) {
    static constexpr SDL_Point kTopLeft{0, 0};
    const SDL_Rect source{Snap(texels.x), Snap(texels.y), Snap(texels.width), Snap(texels.height)};
    const int flip = (paint.flipX ? SDL_FLIP_HORIZONTAL : 0) | (paint.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_Texture* handle = texture.Stored().Handle();
    Modulate(handle, paint.color);
    SDL_RenderCopyEx(g_renderer.handle, handle, &source, &target, degrees, &kTopLeft, SDL_RendererFlip(flip));
}

// Where the whole region would go, and how it would be drawn there.
struct Drawing {
    SDL_Rect bounds;
    enum Kind { kCopy, kQuarterTurn, kUprightQuad, kQuad } kind;
};

Drawing DrawingOf(const Rect& region, const Rect& place) {
    const SDL_Rect bounds = ToScreen(g_transform.Apply(place));
    if (IsQuarterTurned(g_transform) && !IsUpright(g_transform)) return {bounds, Drawing::kQuarterTurn};
    if (!IsUpright(g_transform)) return {bounds, Drawing::kQuad};
    // A graphics card's copy would blend a stretched region with its neighbours.
    const bool copies = g_renderer.isSoftware || (Snap(region.width) == bounds.w && Snap(region.height) == bounds.h);
    return {bounds, copies ? Drawing::kCopy : Drawing::kUprightQuad};
}

// The software renderer would take a quarter-turned quad for an upright rectangle, and mirror it instead of turning it.
void DrawPiece(const Texture& texture, const Piece& piece, const Rect& place, const Drawing& drawing, Paint paint) {
    switch (drawing.kind) {
        case Drawing::kCopy: {
            paint.flipX ^= g_transform.xAxis.x < 0;
            paint.flipY ^= g_transform.yAxis.y < 0;
            return Copy(texture, piece.texels, PixelsOf(piece.share, place, drawing.bounds), 0, paint);
        }
        case Drawing::kQuarterTurn: {
            paint.flipX ^= g_transform.xAxis.y > 0;
            paint.flipY ^= g_transform.yAxis.x < 0;
            const SDL_Rect target = PixelsOf(piece.share, place, drawing.bounds);
            return Copy(texture, piece.texels, {target.x + target.w, target.y, target.h, target.w}, 90, paint);
        }
        case Drawing::kUprightQuad: {
            paint.flipX ^= g_transform.xAxis.x < 0;
            paint.flipY ^= g_transform.yAxis.y < 0;
            const SDL_Rect& pixels = drawing.bounds;
            const Rect world = g_transform.Apply(place);
            const Rect part = g_transform.Apply(piece.share);
            const float across = float(pixels.w) / world.width;
            const float up = float(pixels.h) / world.height;
            const Rect snapped{float(pixels.x) + (part.x - world.x) * across,
                               float(g_renderer.pictureHeight - pixels.y - pixels.h) + (part.y - world.y) * up,
                               part.width * across, part.height * up};
            return DrawTexturedQuad(texture, piece.texels, CornersOf(snapped, {}), paint);
        }
        case Drawing::kQuad: {
            const Corners corners =
                g_renderer.isSoftware ? OnWholePixels(piece.share, place) : CornersOf(piece.share, g_transform);
            return DrawTexturedQuad(texture, piece.texels, corners, paint);
        }
    }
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
    const Drawing drawing = DrawingOf(region, place);
    const bool quad = drawing.kind == Drawing::kUprightQuad || drawing.kind == Drawing::kQuad;
    // A whole texture has no neighbours to keep out.
    const Sampling sampling = quad && region != texture.WholeRegion() ? Sampling::kCentres : Sampling::kEdges;
    const auto piece = HeldPieceOf(texture, region, place, paint, sampling, quad && g_renderer.isSoftware);
    if (!piece) return;
    const SDL_Rect bounds = ToScreen(g_transform.Apply(piece->share));
    if (!IsVisible(bounds)) return;
    if (IsTooLargeToStretch(piece->texels, bounds)) {
        return Log("Left out a picture of %d x %d pixels", bounds.w, bounds.h);
    }
    SDL_SetTextureBlendMode(stored.Handle(), ModeOf(paint.blend, stored.opaque && paint.color.a == 255));
    DrawPiece(texture, *piece, place, drawing, paint);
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
