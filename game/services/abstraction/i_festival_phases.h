#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "game/pellory.h"

namespace Pellory {

/// What can be told of a festival before it starts.
class IIncomingFestival {
public:
    virtual ~IIncomingFestival() = default;

    virtual std::string FestivalName() const = 0;
    virtual TimeSpan RemainingTimeToStart() const = 0;
    virtual std::string Banner() const = 0;
};

/// What can be told of a running festival.
class IInProgressFestival {
public:
    virtual ~IInProgressFestival() = default;

    virtual std::string FestivalName() const = 0;
};

} // namespace Pellory
