/*
 * Turns [x, y] or [x, y, heading] entries from the level settings into child objects, one by one
 * or as a list in the order written.
 */
#include "game/scene/level/floor_point.h"

#include "engine/scene/engine.h"

namespace Pellory {

SceneObject* CreateFloorPoint(SceneObject& parent, const JsonView& place) {
    if (!place) {
        return nullptr;
    }
    const auto numbers = place.As<std::vector<float>>();
    if (numbers.size() != 2 && numbers.size() != 3) {
        place.Fail("expected [x, y] or [x, y, heading]");
    }
    SceneObject& point = parent.GetEngine().CreateObject("point", &parent);
    point.SetLocalPosition({numbers[0], numbers[1]});
    // For example, [3, 5, 90] puts the point at (3, 5) from the parent with a rotation of 90, and
    // [3, 5] leaves the rotation at 0.
    point.SetLocalRotation(numbers.size() == 3 ? numbers[2] : 0.0f);
    return &point;
}

std::vector<SceneObject*> CreateFloorPoints(SceneObject& parent, const JsonView& places) {
    std::vector<SceneObject*> points;
    for (const JsonView& place : places.Items()) {
        // An absent entry comes back as null, which is accepted for a single place but reported
        // inside a list.
        if (!points.emplace_back(CreateFloorPoint(parent, place))) {
            place.Fail("expected a point");
        }
    }
    return points;
}

} // namespace Pellory
