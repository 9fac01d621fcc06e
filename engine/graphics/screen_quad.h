#pragma once

#include "engine/base/geometry.h"
#include "engine/graphics/bitmap.h"

namespace Orvane {

/// Where a picture lies on the screen: its top left corner, and its top and left edges as vectors from there.
struct ScreenQuad {
    /// `rect` is in the local space of `transform`, y up; `view` does not rotate.
    static ScreenQuad Of(const Transform& view, const Transform& transform, const Rect& rect);

    /// `uv` runs from (0, 0) at the picture's top left corner to (1, 1).
    Vector2 At(Vector2 uv) const { return origin + across * uv.x + down * uv.y; }
    ScreenQuad Part(Vector2 from, Vector2 to) const;
    ScreenQuad Flipped(bool flipX, bool flipY) const;

    Vector2 Size() const { return {glm::length(across), glm::length(down)}; }
    /// Its edges follow the screen's, though it may be mirrored.
    bool IsUpright() const;
    bool Touches(const PixelRect& area) const;
    /// To the nearest pixel.
    PixelRect Bounds() const;

    /// An upright quad with each edge moved to the nearest pixel boundary.
    ScreenQuad Snapped() const;
    /// An upright quad of exactly `size` whole pixels, on pixel boundaries, about the same centre.
    ScreenQuad SnappedToSize(Vector2 size) const;

    Vector2 origin{0, 0};
    Vector2 across{0, 0};
    Vector2 down{0, 0};
};

/// Rounds halves up even when arithmetic has left them a hair short, so that neighbours round alike.
inline Vector2 NearestPixel(Vector2 point) {
    return glm::floor(point + 0.505f);
}

} // namespace Orvane
