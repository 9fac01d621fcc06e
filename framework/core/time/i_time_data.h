#pragma once

#include "engine/base/date_time.h"

namespace Orvane::inline TimeDomain {

/// A deadline.
class ITimeData {
public:
    virtual ~ITimeData() = default;

    virtual DateTime EndDate() const = 0;
    virtual void SetEndDate(DateTime endDate) = 0;
};

} // namespace Orvane::inline TimeDomain
