#pragma once

#include "engine/graphics/i_drawable.h"
#include "engine/scene/graphic.h"

namespace Orvane {

class Renderer;

/// A graphic that stands in the world, with its own place in the drawing order.
class WorldGraphic : public Graphic, public IDrawable {
public:
    Sorting DrawOrder() const final { return _sorting; }
    void SetDrawOrder(Sorting sorting) { _sorting = sorting; }

protected:
    void Configure(const JsonView& settings) override;
    Renderer& GetRenderer() const;

private:
    Sorting _sorting;
};

} // namespace Orvane
