/*
 * Raises objects above an overlay by changing their drawing order, and puts them back later. Each
 * lift records the earlier order, or the canvas that had to be added, and Restore works through
 * both lists and empties them.
 */
#include "game/services/tutorial/bold_objects.h"

#include <algorithm>

#include "engine/graphics/sorting_group.h"
#include "engine/graphics/world_graphic.h"
#include "engine/ui/canvas.h"

namespace Pellory {

template <class Sorted>
void BoldObjects::Lift(Sorted& sorted, Sorting to) {
    // A second lift would record the raised order as the original one, and Restore could then
    // leave the object raised.
    if (std::ranges::any_of(_lifted, [&](const Lifted& lifted) { return lifted.behaviour.Get() == &sorted; })) {
        return;
    }
    const Sorting from = sorted.DrawOrder();
    // The lambda captures nothing, so it fits a plain function pointer, and it alone remembers the
    // concrete type that the Behaviour handle has lost.
    _lifted.push_back({&sorted, {from.layer, from.order}, [](Behaviour& behaviour, Sorting order) {
                           static_cast<Sorted&>(behaviour).SetDrawOrder(order);
                       }});
    sorted.SetDrawOrder(to);
}

void BoldObjects::LiftInterface(SceneObject& object, Sorting overlay) {
    // One above the tap's ripple, which so shows only around the control and never over its captions.
    const Sorting above{overlay.layer, overlay.order + 2};
    if (auto* canvas = object.GetBehaviour<Canvas>()) {
        Lift(*canvas, above);
    } else {
        // An added canvas has no earlier order to return to, so it is listed apart and removed by
        // Restore.
        _addedCanvases.emplace_back(&object.AddBehaviour<Canvas>(above));
    }
}

void BoldObjects::LiftWorld(SceneObject& object, Sorting overlay) {
    const auto liftAll = [&](const auto& found) {
        for (auto* sorted : found) {
            // With the overlay at 100, orders 0 and 3 become 101 and 104. An order of -5 counts as
            // 0 and becomes 101, since 96 would lie behind the overlay.
            Lift(*sorted, {overlay.layer, overlay.order + std::max(sorted->DrawOrder().order, 0) + 1});
        }
    };
    liftAll(object.GetBehavioursInChildren<SortingGroup>());
    liftAll(object.GetBehavioursInChildren<WorldGraphic>());
    liftAll(object.GetBehavioursInChildren<Canvas>());
}

void BoldObjects::Restore() {
    // The exchange empties the list first, so a repeated Restore finds nothing to do.
    for (const Lifted& lifted : std::exchange(_lifted, {})) {
        if (lifted.behaviour) {
            lifted.setOrder(*lifted.behaviour, {lifted.place.SortingLayer(), lifted.place.OrderInLayer()});
        }
    }
    for (const Handle<Behaviour>& canvas : std::exchange(_addedCanvases, {})) {
        if (canvas) {
            canvas->Object().RemoveBehaviour(*canvas);
        }
    }
}

} // namespace Pellory
