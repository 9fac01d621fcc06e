/*
 * Converts points between screen, canvas and world, and keeps the listed canvases laid out. The
 * fit of the canvas to the screen is worked out at each call, so nothing has to be updated when
 * the window changes size.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Orvane {

Vector2 CanvasSystem::Size() const {
    return _renderer.ScreenSize() / View().scale.x;
}

Transform CanvasSystem::View() const {
    // At least one pixel, so the scale that Size divides by is never zero.
    const Vector2 screen = glm::max(_renderer.ScreenSize(), Vector2(1.0f));
    // The smaller ratio keeps the whole reference area in sight: 540 by 1200 gives min(0.5, 0.625)
    // = 0.5, and Size is 1080 by 2400.
    const float scale = std::min(screen.x / REFERENCE_WIDTH, screen.y / REFERENCE_HEIGHT);
    // The negative scale flips y, which grows downwards on the screen.
    return {screen * 0.5f, 0.0f, {scale, -scale}};
}

Vector2 CanvasSystem::WorldToCanvas(Vector2 point) const {
    return ScreenToCanvas(WorldCamera().WorldToScreenPoint(point));
}

Vector2 CanvasSystem::CanvasToWorld(Vector2 point) const {
    return WorldCamera().ScreenToWorldPoint(CanvasToScreen(point));
}

Vector2 CanvasSystem::CanvasPointOf(const SceneObject& object) const {
    Canvas* canvas = object.GetBehaviourInParents<Canvas>();
    if (canvas) {
        // Without this the position could date from an earlier layout.
        canvas->RefreshLayout();
    }
    return canvas && !canvas->IsInWorld() ? object.Position() : WorldToCanvas(object.Position());
}

Camera& CanvasSystem::WorldCamera() const {
    return _camera ? *_camera : _renderer.MainCamera();
}

void CanvasSystem::SetWorldCamera(Camera* camera) {
    _camera = camera;
}

void CanvasSystem::RefreshLayout() {
    for (Canvas* canvas : _canvases) {
        canvas->RefreshLayout();
    }
}

} // namespace Orvane
