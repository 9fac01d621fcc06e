#pragma once

#include <span>

namespace Pellory {

class IWayPoint;

/// Takes the walking graph of the loaded level.
class INavigationService {
public:
    virtual ~INavigationService() = default;

    virtual void SetupWayPoints(std::span<IWayPoint* const> wayPoints) = 0;
};

} // namespace Pellory
