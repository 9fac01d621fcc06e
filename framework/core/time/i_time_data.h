#pragma once

#include <optional>

#include "engine/base/date_time.h"

namespace Orvane::inline TimeDomain {

/// A deadline, and how long it was set for.
class ITimeData {
public:
    virtual ~ITimeData() = default;

    virtual DateTime EndDate() const = 0;
    /// None for a deadline saved before lengths were kept.
    virtual std::optional<TimeSpan> Length() const = 0;
    virtual void SetDeadline(DateTime endDate, TimeSpan length) = 0;
    /// Moves the deadline and keeps its length.
    virtual void SetEndDate(DateTime endDate) = 0;
};

} // namespace Orvane::inline TimeDomain
