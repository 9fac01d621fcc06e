/*
 * Arithmetic for 2D points and for transforms that scale, rotate and translate. Compose carries a
 * local transform into the outer space and Relative takes it back out through ApplyInverse, Divide
 * and the same handedness sign, so the two must change together.
 */
#include "engine/base/geometry.h"

#include <cmath>

namespace Orvane {
namespace {

/// Springing objects pass through a scale of zero; nothing is inside them then.
Vector2 Divide(Vector2 value, Vector2 scale) {
    return {scale.x == 0.0f ? 0.0f : value.x / scale.x, scale.y == 0.0f ? 0.0f : value.y / scale.y};
}

/// A mirrored parent turns its children the other way.
float Handedness(Vector2 scale) {
    return scale.x * scale.y < 0.0f ? -1.0f : 1.0f;
}

} // namespace

Vector2 MoveTowards(Vector2 from, Vector2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // Close targets are returned exactly, and the zero test keeps a negative step from dividing by
    // zero. From (0, 0) to (10, 0) with a step of 4, the factor is 0.4 and the result (4, 0).
    return distance <= maxDistance || distance == 0.0f ? to : from + (to - from) * (maxDistance / distance);
}

Vector2 Rotate(Vector2 vector, float degrees) {
    if (degrees == 0.0f) {
        return vector;
    }
    const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
    const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Vector2 Transform::ApplyInverse(Vector2 point) const {
    // Undoes the steps of Apply in reverse order: translation, rotation, scale.
    return Divide(Rotate(point - position, -rotation), scale);
}

Transform Transform::Compose(const Transform& local) const {
    return {Apply(local.position), rotation + local.rotation * Handedness(scale), scale * local.scale};
}

Transform Transform::Relative(const Transform& world) const {
    return {ApplyInverse(world.position), (world.rotation - rotation) * Handedness(scale), Divide(world.scale, scale)};
}

} // namespace Orvane
