#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/json.h"
#include "framework/core/time/i_time_data.h"

namespace Orvane::inline TimeDomain {

/// A deadline that a save model can hold.
class DefaultTimeData final : public ITimeData {
public:
    DefaultTimeData() = default;
    DefaultTimeData(DateTime endDate, TimeSpan length) { SetDeadline(endDate, length); }

    DateTime EndDate() const override { return _end; }
    std::optional<TimeSpan> Length() const override {
        return _lengthTicks >= 0 ? std::optional(TimeSpan(_lengthTicks)) : std::nullopt;
    }
    void SetDeadline(DateTime endDate, TimeSpan length) override {
        _end = endDate;
        _lengthTicks = std::max<std::int64_t>(length.Ticks(), 0);
    }

    void SetEndDate(DateTime endDate) override { _end = endDate; }

    void Fields(Archive& archive) {
        archive("_end", _end);
        // A deadline saved before lengths were kept is written back as it was read.
        if (archive.IsReading() || _lengthTicks >= 0) {
            archive("_length", _lengthTicks);
        }
    }

private:
    DateTime _end;
    /// In ticks of 100 ns; negative when not known.
    std::int64_t _lengthTicks = -1;
};

} // namespace Orvane::inline TimeDomain
