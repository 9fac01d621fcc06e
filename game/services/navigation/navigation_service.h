#pragma once

#include <unordered_map>
#include <vector>

#include "game/services/abstraction/i_navigation_service.h"
#include "game/services/abstraction/i_path_finder.h"
#include "game/services/navigation/heap.h"

namespace Pellory {

/// A best-first search over the level's way points. It sums squared lengths and keeps the first way it finds to a
/// point, so routes are plausible rather than shortest. Searches share their buffers and allocate nothing.
class NavigationService final : public INavigationService, public IPathFinder {
public:
    void SetupWayPoints(std::span<IWayPoint* const> wayPoints) override;
    void FindPath(Vector2 startPosition, Vector2 endPosition, std::vector<Vector2>& targetPositions) override;
    void FindPath(std::string_view sourceName, std::string_view destinationName,
                  std::vector<Vector2>& targetPositions) override;

private:
    /// How the way point `endPoint` was reached.
    struct NavigationNode {
        const IWayPoint* startPoint = nullptr;
        const IWayPoint* endPoint = nullptr;
        float disSoFar = 0.0f;
    };

    const IWayPoint* Nearest(Vector2 position) const;
    const IWayPoint* Named(std::string_view name) const;
    void Search(const IWayPoint& start, const IWayPoint& goal, std::vector<Vector2>& targetPositions);

    std::vector<IWayPoint*> _wayPoints;
    /// Where each way point was discovered from, or null. Entries are reset between searches, never removed.
    std::unordered_map<const IWayPoint*, const IWayPoint*> _mapTable;
    MinHeap<NavigationNode> _heap{10};
};

} // namespace Pellory
