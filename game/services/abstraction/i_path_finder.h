#pragma once

#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "game/pellory.h"

namespace Pellory {

/// Finds routes over the way points. A route is written goal first, and is empty when there is none.
class IPathFinder {
public:
    virtual ~IPathFinder() = default;

    virtual void FindPath(Vector2 startPosition, Vector2 endPosition, std::vector<Vector2>& targetPositions) = 0;
    virtual void FindPath(std::string_view sourceName, std::string_view destinationName,
                          std::vector<Vector2>& targetPositions) = 0;
};

} // namespace Pellory
