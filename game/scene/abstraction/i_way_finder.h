#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/pellory.h"

namespace Pellory {

class Figure;

/// How a mover finds its route, and which way its figure looks meanwhile.
class IWayFinder {
public:
    virtual ~IWayFinder() = default;

    /// Writes the route goal first.
    virtual void FindTheWay(Vector2 startPosition, Vector2 endPosition, std::vector<Vector2>& targetPositions) = 0;
    /// One frame's turn; `target` is the next point of the route.
    virtual void FindDirection(const SceneObject& finalTarget, Figure& model, Vector2 target, float directionSpeed) = 0;
};

} // namespace Pellory
