#pragma once

#include "engine/base/geometry.h"

namespace Orvane {

class Archive;

/// Where a rectangle hangs in its parent, from (0, 0) at the bottom left to (1, 1). It stretches along an axis on which
/// the two differ.
struct Anchors {
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchors&) const = default;

    Vector2 min{0.0f};
    Vector2 max{1.0f};
};

/// Room kept free along the edges of a rectangle.
struct Insets {
    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vector2(left, bottom), rect.max - Vector2(right, top)}; }

    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

/// A name such as "top-left" or "stretch-bottom", [x, y], or [minX, minY, maxX, maxY].
void Transfer(Archive& archive, Anchors& anchors);
/// One number, [horizontal, vertical], or [left, top, right, bottom].
void Transfer(Archive& archive, Insets& insets);

} // namespace Orvane
