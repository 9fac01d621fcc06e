/*
 * Converts points between the world, the screen and the viewport. View builds one transform from
 * the screen size, the orthographic size and the object's position, and the other conversions go
 * through it, so they agree. Nothing is cached, so a change to any of these shows in the next
 * call.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/i_graphics_device.h"

namespace Orvane {

Vector2 Camera::ScreenSize() const {
    return _device.ScreenSize();
}

float Camera::Aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

float Camera::PixelsPerUnit() const {
    return ScreenSize().y / (2 * _orthographicSize);
}

Transform Camera::View() const {
    // World y runs up and screen y down, hence the -1. On a 1080 x 1920 screen with size 9.6 a
    // unit is 100 pixels, so a camera at (1, 2) gives the position (540 - 100, 960 + 200) = (440,
    // 1160).
    const Vector2 scale = Vector2(1, -1) * PixelsPerUnit();
    return {.position = ScreenSize() / 2.0f - Object().Position() * scale, .scale = scale};
}

Vector2 Camera::WorldToScreenPoint(Vector2 point) const {
    return View().Apply(point);
}

Vector2 Camera::ScreenToWorldPoint(Vector2 point) const {
    return View().ApplyInverse(point);
}

Vector2 Camera::WorldToViewportPoint(Vector2 point) const {
    const Vector2 fraction = WorldToScreenPoint(point) / ScreenSize();
    return {fraction.x, 1 - fraction.y};
}

Vector2 Camera::ViewportToWorldPoint(Vector2 point) const {
    return ScreenToWorldPoint(Vector2(point.x, 1 - point.y) * ScreenSize());
}

} // namespace Orvane
