#pragma once

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace Orvane {

/// The pointer's notifications as signals, for an area that is no button. It takes drags only if they have a listener.
class PointerEvents final : public Behaviour, public IPointerHandler, public IDragHandler {
public:
    Signal<const PointerEvent&> Pressed;
    Signal<const PointerEvent&> Released;
    Signal<const PointerEvent&> Clicked;
    Signal<const PointerEvent&> Dragged;

private:
    void OnPointerDown(const PointerEvent& event) override { Pressed(event); }
    void OnPointerUp(const PointerEvent& event) override { Released(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked(event); }
    bool AcceptsDrag(const PointerEvent&) const override { return !Dragged.IsEmpty(); }
    void OnDrag(const PointerEvent& event) override { Dragged(event); }
};

} // namespace Orvane
