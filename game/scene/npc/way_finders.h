#pragma once

#include "game/pellory.h"
#include "game/scene/abstraction/i_way_finder.h"

namespace Pellory {

class IPathFinder;

/// Routes an employee over the way points, and turns them to their work as they come near it.
class PathCollector final : public IWayFinder {
public:
    explicit PathCollector(IPathFinder& pathFinder) : _pathFinder(pathFinder) {}

    void FindTheWay(Vector2 startPosition, Vector2 endPosition, std::vector<Vector2>& targetPositions) override;
    void FindDirection(const SceneObject& finalTarget, Figure& model, Vector2 target, float directionSpeed) override;

private:
    IPathFinder& _pathFinder;
};

/// Goes straight, for customers and vehicles, whose paths are given point by point.
class TargetCollector final : public IWayFinder {
public:
    void FindTheWay(Vector2 startPosition, Vector2 endPosition, std::vector<Vector2>& targetPositions) override;
    void FindDirection(const SceneObject& finalTarget, Figure& model, Vector2 target, float directionSpeed) override;
};

} // namespace Pellory
