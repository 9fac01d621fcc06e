/*
 * Computes where pictures fall on the screen from a corner and two edge vectors. An edge that
 * points backwards stands for mirroring, so parts and flips need only vector arithmetic, and the
 * box and snapping functions must allow for either sign. Whole-pixel results go through
 * NearestPixel, which makes quads that share an edge round it alike.
 */
#include "engine/graphics/screen_quad.h"

#include <cmath>

namespace Orvane {
namespace {

constexpr float UPRIGHT_TOLERANCE = 0.02f;
/// Keeps far-off corners within what an int holds.
constexpr float FARTHEST = 1e6f;

// Adds only the backward parts of the edges: with origin 10 and edges of -4 and 2 along x, the
// lowest is 6 and Highest gives 12.
Vector2 Lowest(const ScreenQuad& quad) {
    return quad.origin + glm::min(quad.across, 0.0f) + glm::min(quad.down, 0.0f);
}

Vector2 Highest(const ScreenQuad& quad) {
    return quad.origin + glm::max(quad.across, 0.0f) + glm::max(quad.down, 0.0f);
}

} // namespace

ScreenQuad ScreenQuad::Of(const Transform& view, const Transform& transform, const Rect& rect) {
    const Vector2 size = rect.Size() * transform.scale;
    // The rectangle's y runs up, so its top is `max.y` and its left edge runs towards negative y.
    // Scaling after the rotation is correct only because the view does not rotate.
    return {view.Apply(transform.Apply({rect.min.x, rect.max.y})), Rotate({size.x, 0}, transform.rotation) * view.scale,
            Rotate({0, -size.y}, transform.rotation) * view.scale};
}

ScreenQuad ScreenQuad::Part(Vector2 from, Vector2 to) const {
    return {At(from), across * (to.x - from.x), down * (to.y - from.y)};
}

// The flags serve as coordinates: flipX alone takes the part from (1, 0) to (0, 1), which starts
// at the top right and reverses `across`.
ScreenQuad ScreenQuad::Flipped(bool flipX, bool flipY) const {
    return Part(Vector2(flipX, flipY), Vector2(!flipX, !flipY));
}

bool ScreenQuad::IsUpright() const {
    return std::abs(across.y) < UPRIGHT_TOLERANCE && std::abs(down.x) < UPRIGHT_TOLERANCE;
}

// Compares bounding boxes, so a rotated quad may count as touching when only its box does. Merely
// sharing a border does not count.
bool ScreenQuad::Touches(const PixelRect& area) const {
    const Vector2 low = Lowest(*this);
    const Vector2 high = Highest(*this);
    return !area.IsEmpty() && high.x > area.x && low.x < area.Right() && high.y > area.y && low.y < area.Bottom();
}

// Rounds the corners, not the size: 0.6 to 2.4 becomes 1 to 2, one pixel wide.
PixelRect ScreenQuad::Bounds() const {
    const glm::ivec2 low = NearestPixel(glm::clamp(Lowest(*this), -FARTHEST, FARTHEST));
    const glm::ivec2 high = NearestPixel(glm::clamp(Highest(*this), -FARTHEST, FARTHEST));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

ScreenQuad ScreenQuad::Snapped() const {
    const Vector2 corner = NearestPixel(origin);
    const Vector2 span = NearestPixel(At({1, 1})) - corner;
    return {corner, {span.x, 0}, {0, span.y}};
}

ScreenQuad ScreenQuad::SnappedToSize(Vector2 size) const {
    // The signs carry any mirroring over to the new size.
    const Vector2 span{std::copysign(size.x, across.x), std::copysign(size.y, down.y)};
    return {NearestPixel(At({0.5f, 0.5f}) - span / 2.0f), {span.x, 0}, {0, span.y}};
}

} // namespace Orvane
