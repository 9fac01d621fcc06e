#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/behaviour.h"

namespace Orvane {

class IGraphicsDevice;

/// An upright orthographic view, centred on its object. Screen points are pixels from the top left corner, y down;
/// viewport points run from (0, 0) at the bottom left corner to (1, 1).
class Camera final : public Behaviour {
public:
    explicit Camera(const IGraphicsDevice& device) : _device(device) {}

    /// Half the visible height, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    Vector2 ScreenSize() const;
    /// Width over height.
    float Aspect() const;
    float PixelsPerUnit() const;

    /// From the world to the screen.
    Transform View() const;
    Vector2 WorldToScreenPoint(Vector2 point) const;
    Vector2 ScreenToWorldPoint(Vector2 point) const;
    Vector2 WorldToViewportPoint(Vector2 point) const;
    Vector2 ViewportToWorldPoint(Vector2 point) const;

private:
    const IGraphicsDevice& _device;
    float _orthographicSize = 9.6f;
    Color _backgroundColor{0.17f, 0.11f, 0.10f};
};

} // namespace Orvane
