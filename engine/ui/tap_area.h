#pragma once

#include "engine/base/signal.h"
#include "engine/graphics/sorting.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace Orvane {

/// Lets a world object catch the pointer, for itself and for the other handlers on that object.
class TapArea final : public Behaviour, public IPointerHandler {
public:
    /// In the object's own units.
    const Rect& Area() const { return _area; }
    void SetArea(const Rect& area) { _area = area; }
    /// That of the frontmost thing drawn on the object or below it: lifting a sprite above a blocker lifts its taps.
    Sorting Order() const;

    /// Not raised by a drag.
    Signal<> Clicked;

private:
    void Configure(const JsonView& settings) override;
    void OnPointerClick(const PointerEvent& event) override;

    Rect _area = Rect::Around(Vector2(0.0f), Vector2(1.0f));
};

} // namespace Orvane
