#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/behaviour.h"

namespace Orvane {

class Renderer;

/// An upright orthographic view, centred on its object. Screen points are pixels from the top left corner, y down;
/// viewport points run from (0, 0) at the bottom left corner to (1, 1).
class Camera final : public Behaviour {
public:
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
    float _orthographicSize = 9.6f;
    Color _backgroundColor{0, 0, 0, 1};
};

} // namespace Orvane
