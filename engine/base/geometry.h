#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Orvane {

/// A point or a size. Y points up, in the world and on the canvases.
using Vector2 = glm::vec2;

inline constexpr float RADIANS_PER_DEGREE = 3.14159265f / 180.0f;

inline float SquaredDistance(Vector2 a, Vector2 b) {
    return glm::dot(a - b, a - b);
}

/// A step of at most `maxDistance` that never overshoots.
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxDistance);

Vector2 Rotate(Vector2 vector, float degrees);

/// Clamps to 0..1; NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 1.0f ? 1.0f : (value > 0.0f ? value : 0.0f);
}

/// An axis-aligned box.
struct Rect {
    static Rect Around(Vector2 center, Vector2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;

    Vector2 min{0.0f};
    Vector2 max{0.0f};
};

/// Scale, then rotation (degrees, anticlockwise), then translation. Composing never skews.
struct Transform {
    Vector2 Apply(Vector2 point) const { return position + Rotate(point * scale, rotation); }
    Vector2 ApplyInverse(Vector2 point) const;

    /// Where `local`, given relative to this transform, ends up.
    Transform Compose(const Transform& local) const;
    /// The opposite of Compose.
    Transform Relative(const Transform& world) const;

    Vector2 position{0.0f};
    float rotation = 0.0f;
    Vector2 scale{1.0f};
};

} // namespace Orvane
