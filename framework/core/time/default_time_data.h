#pragma once

#include "engine/base/json.h"
#include "framework/core/time/i_time_data.h"

namespace Orvane::inline TimeDomain {

/// A deadline that a save model can hold.
class DefaultTimeData final : public ITimeData {
public:
    DefaultTimeData() = default;
    explicit DefaultTimeData(DateTime endDate) : _end(endDate) {}

    DateTime EndDate() const override { return _end; }
    void SetEndDate(DateTime endDate) override { _end = endDate; }

    void Fields(Archive& archive) { archive("_end", _end); }

private:
    DateTime _end;
};

} // namespace Orvane::inline TimeDomain
