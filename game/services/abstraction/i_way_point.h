#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "game/pellory.h"

namespace Pellory {

/// A node of the graph that employees walk along.
class IWayPoint {
public:
    virtual ~IWayPoint() = default;

    virtual const std::string& PointName() const = 0;
    /// The edges leaving this node; they need not be mutual.
    virtual const std::vector<IWayPoint*>& Neighbours() const = 0;
    virtual Vector2 Position() const = 0;
};

} // namespace Pellory
