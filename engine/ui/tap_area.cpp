/*
 * Gives a world object a rectangle for the pointer, a click signal, and a place in the drawing
 * order taken from what is drawn in its subtree.
 */
#include "engine/ui/tap_area.h"

#include "engine/graphics/i_drawable.h"

namespace Orvane {

void TapArea::Configure(const JsonView& settings) {
    _area = Rect::Around(settings.Get("offset", Vector2(0.0f)), settings.Get("size", Vector2(1.0f)));
}

Sorting TapArea::Order() const {
    std::optional<Sorting> front;
    Object().Visit([&front](SceneObject& object) {
        const IDrawable* drawable = object.IsActiveInHierarchy() ? object.GetBehaviour<IDrawable>() : nullptr;
        // Inactive objects do not count; with no active drawable the order is a default Sorting.
        if (drawable && (!front || drawable->DrawOrder() > *front)) {
            front = drawable->DrawOrder();
        }
    });
    return front.value_or(Sorting());
}

void TapArea::OnPointerClick(const PointerEvent& event) {
    if (!event.isDragging) {
        Clicked();
    }
}

} // namespace Orvane
