#pragma once

#include "engine/base/date_time.h"
#include "engine/base/delegate.h"

namespace Orvane::inline TimeDomain {

/// A source of the current time that the player cannot set.
class IDateTimeApi {
public:
    virtual ~IDateTimeApi() = default;

    /// Calls back exactly once, with whether it succeeded and the UTC date.
    virtual void GetDateTime(Action<bool, DateTime> currentDateTime) = 0;
};

} // namespace Orvane::inline TimeDomain
