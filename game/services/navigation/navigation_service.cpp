/*
 * Answers route requests by searching outward from the starting way point and writing the route
 * goal first, so the last entry is the start. Positions are snapped to the nearest way point and
 * names are looked up, then both kinds of request share Search. SetupWayPoints has to run first,
 * because it fills the list used for lookups and the table that records discoveries. A search that
 * runs out of points leaves the target list empty.
 */
#include "game/services/navigation/navigation_service.h"

#include <algorithm>

#include "game/services/abstraction/i_way_point.h"

namespace Pellory {

void NavigationService::SetupWayPoints(std::span<IWayPoint* const> wayPoints) {
    _wayPoints.assign(wayPoints.begin(), wayPoints.end());
    _mapTable.clear();
    for (const IWayPoint* point : _wayPoints) {
        _mapTable[point] = nullptr;
    }
}

void NavigationService::FindPath(Vector2 startPosition, Vector2 endPosition, std::vector<Vector2>& targetPositions) {
    const IWayPoint* start = Nearest(startPosition);
    const IWayPoint* goal = Nearest(endPosition);
    // With no way points at all both are null and compare equal, so Search is never given a null
    // pointer.
    if (start == goal) {
        targetPositions.assign({endPosition, startPosition});
    } else {
        Search(*start, *goal, targetPositions);
    }
}

void NavigationService::FindPath(std::string_view sourceName, std::string_view destinationName,
                                 std::vector<Vector2>& targetPositions) {
    const IWayPoint* start = Named(sourceName);
    const IWayPoint* goal = Named(destinationName);
    if (start && goal) {
        Search(*start, *goal, targetPositions);
    } else {
        targetPositions.clear();
    }
}

const IWayPoint* NavigationService::Nearest(Vector2 position) const {
    const auto nearest = std::ranges::min_element(
        _wayPoints, {}, [position](const IWayPoint* point) { return SquaredDistance(point->Position(), position); });
    return nearest == _wayPoints.end() ? nullptr : *nearest;
}

const IWayPoint* NavigationService::Named(std::string_view name) const {
    const auto found = std::ranges::find(_wayPoints, name, &IWayPoint::PointName);
    return found == _wayPoints.end() ? nullptr : *found;
}

void NavigationService::Search(const IWayPoint& start, const IWayPoint& goal, std::vector<Vector2>& targetPositions) {
    targetPositions.clear();
    _heap.Clear();
    for (auto& [point, cameFrom] : _mapTable) {
        cameFrom = nullptr;
    }
    // The start is its own predecessor: a non-null entry stops it from being discovered again, and
    // the walk back ends at it.
    _mapTable[&start] = &start;

    NavigationNode node{&start, &start, 0.0f};
    while (node.endPoint != &goal) {
        for (const IWayPoint* next : node.endPoint->Neighbours()) {
            if (const IWayPoint*& cameFrom = _mapTable[next]; !cameFrom) {
                cameFrom = node.endPoint;
                const float cost = node.disSoFar + SquaredDistance(node.endPoint->Position(), next->Position());
                // With the start at (0,0), next at (3,0) and the goal at (3,4), cost is 9 and the
                // key is 9 + 16 = 25.
                _heap.Insert({node.endPoint, next, cost}, cost + SquaredDistance(next->Position(), goal.Position()));
            }
        }
        if (_heap.Count() == 0) {
            return;
        }
        node = _heap.Remove().item;
    }

    targetPositions.push_back(goal.Position());
    // The goal is already written, so the walk begins at the point it was reached from. When start
    // and goal are the same, it does nothing and that position is written twice.
    for (const IWayPoint* point = node.startPoint; point != &start; point = _mapTable[point]) {
        targetPositions.push_back(point->Position());
    }
    targetPositions.push_back(start.Position());
}

} // namespace Pellory
