#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/engine_system.h"

namespace Orvane {

class Camera;
class Canvas;
class Renderer;
class SceneObject;

/// The space that all screen canvases share: canvas pixels from the middle of the screen, y up. The position of an
/// interface object is a point of that space. Also keeps the canvases laid out.
class CanvasSystem final : public EngineSystem {
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    explicit CanvasSystem(Renderer& renderer) : _renderer(renderer) {}

    /// The reference size, with one side longer when the window has another shape.
    Vector2 Size() const;
    Rect Area() const { return Rect::Around(Vector2(0.0f), Size()); }
    /// From the canvas to the screen.
    Transform View() const;

    Vector2 ScreenToCanvas(Vector2 point) const { return View().ApplyInverse(point); }
    Vector2 CanvasToScreen(Vector2 point) const { return View().Apply(point); }
    Vector2 WorldToCanvas(Vector2 point) const;
    Vector2 CanvasToWorld(Vector2 point) const;
    /// Where an object appears, whether it belongs to the interface or to the world.
    Vector2 CanvasPointOf(const SceneObject& object) const;

    /// The main camera, unless another was set.
    Camera& WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    void RefreshLayout();

private:
    friend class Canvas;

    void LateUpdate() override { RefreshLayout(); }

    Renderer& _renderer;
    Handle<Camera> _camera;
    std::vector<Canvas*> _canvases;
};

} // namespace Orvane
