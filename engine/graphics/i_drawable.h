#pragma once

#include <optional>

#include "engine/base/geometry.h"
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
    /// A canvas has a space of its own, in which all that is below it is drawn too.
    virtual std::optional<Transform> OwnView() const { return std::nullopt; }
    /// The painter starts out unclipped, looking through the nearest such view or else through the camera.
    virtual void Draw(Painter& painter) = 0;
};

} // namespace Orvane
