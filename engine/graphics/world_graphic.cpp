/*
 * Reads the drawing order after the base graphic's settings, and finds the renderer through the
 * engine's systems.
 */
#include "engine/graphics/world_graphic.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/engine.h"

namespace Orvane {

void WorldGraphic::Configure(const JsonView& settings) {
    Graphic::Configure(settings);
    _sorting.Read(settings);
}

Renderer& WorldGraphic::GetRenderer() const {
    return GetEngine().GetSystem<Renderer>();
}

} // namespace Orvane
