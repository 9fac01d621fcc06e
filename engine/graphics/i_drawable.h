#pragma once

#include "engine/graphics/sorting.h"

namespace Orvane {

class Painter;

/// A behaviour with its own place in the drawing order. The renderer finds the enabled ones by walking the scene.
class IDrawable {
public:
    virtual ~IDrawable() = default;

    virtual Sorting DrawOrder() const = 0;
    /// Among equals, world things lower on the screen are in front. Canvases answer false and keep tree order.
    virtual bool IsSortedByHeight() const { return true; }
    /// The painter starts out looking through the camera, unclipped.
    virtual void Draw(Painter& painter) = 0;
};

} // namespace Orvane
