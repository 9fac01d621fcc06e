/*
 * Declares the nodes of the walking graph and the behaviour that owns them. Nodes know each other
 * by plain pointer, so they have to stay at the same address for as long as the graph is in use.
 */
#pragma once

#include <deque>

#include "engine/scene/behaviour.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_way_point.h"

namespace Pellory {

class INavigationService;

/// A node of the graph that employees walk along.
class WayPoint final : public IWayPoint {
public:
    WayPoint(std::string_view name, Vector2 position) : _wayPointName(name), _position(position) {}

    const std::string& PointName() const override { return _wayPointName; }
    const std::vector<IWayPoint*>& Neighbours() const override { return _wayPoints; }
    Vector2 Position() const override { return _position; }

    /// Both ways.
    void Link(WayPoint& other);

private:
    std::string _wayPointName;
    Vector2 _position;
    // Not owned. Linking the same pair twice lists the neighbour twice.
    std::vector<IWayPoint*> _wayPoints;
};

/// The way points of one restaurant.
class NavigationManager final : public Behaviour {
public:
    void Initialization(INavigationService& navigationService);

    const std::deque<WayPoint>& WayPoints() const { return _wayPoints; }

private:
    void Configure(const JsonView& settings) override;
    WayPoint& Find(const JsonView& name);

    // A deque leaves its elements in place when one is added at the end, so pointers to them stay
    // valid.
    std::deque<WayPoint> _wayPoints;
};

} // namespace Pellory
