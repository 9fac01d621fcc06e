/*
 * Builds the graph of way points from the scene's settings and hands it to the navigation service.
 * Configure creates every point first, because the aisles then refer to points by name.
 * Initialization passes on pointers to the points, which stay in this manager's deque.
 */
#include "game/scene/npc/navigation_manager.h"

#include <algorithm>

#include "game/services/abstraction/i_navigation_service.h"

namespace Pellory {

void WayPoint::Link(WayPoint& other) {
    _wayPoints.push_back(&other);
    other._wayPoints.push_back(this);
}

void NavigationManager::Configure(const JsonView& settings) {
    for (const auto& [name, position] : settings.Required("points").Members()) {
        _wayPoints.emplace_back(name, Object().World().Apply(position.As<Vector2>()));
    }
    for (const JsonView& aisle : settings["aisles"].Items()) {
        const std::vector<JsonView> names = aisle.Items();
        // An aisle of A, B and C links A with B and B with C. An aisle with a single name links
        // nothing.
        for (std::size_t i = 1; i < names.size(); ++i) {
            Find(names[i - 1]).Link(Find(names[i]));
        }
    }
}

WayPoint& NavigationManager::Find(const JsonView& name) {
    const auto found = std::ranges::find(_wayPoints, name.As<std::string>(), &WayPoint::PointName);
    if (found == _wayPoints.end()) {
        name.Fail("no such way point");
    }
    return *found;
}

void NavigationManager::Initialization(INavigationService& navigationService) {
    std::vector<IWayPoint*> wayPoints;
    for (WayPoint& wayPoint : _wayPoints) {
        wayPoints.push_back(&wayPoint);
    }
    navigationService.SetupWayPoints(wayPoints);
}

} // namespace Pellory
