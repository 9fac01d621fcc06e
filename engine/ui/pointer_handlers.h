#pragma once

#include "engine/base/geometry.h"

namespace Orvane {

/// The pointer, in screen pixels from the top left corner.
struct PointerEvent {
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    /// Since the last drag notification.
    Vector2 delta{0.0f};
    /// It has moved too far for a tap since it was pressed.
    bool isDragging = false;
};

/// A behaviour that makes its object's rectangle or tap area catch the pointer.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    /// False while it swallows taps without acting on them.
    virtual bool RespondsToPointer() const { return true; }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every OnPointerDown, wherever the pointer is by then and even if the object has been switched off.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Pressed and released on the object. It comes before the end of a drag.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// Gets the drags that start on its object or below it. Taking one over from a descendant cancels that one's click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual bool AcceptsDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// Gets the mouse wheel over its object or below it.
class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    virtual void OnWheel(float notches) = 0;
};

} // namespace Orvane
