#pragma once

#include "engine/base/date_time.h"

namespace Orvane {

/// The device's wall clock, which its owner may set to anything.
class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual TimeSpan LocalOffset() const = 0;

    DateTime LocalNow() const { return DateTime((UtcNow() + LocalOffset()).Ticks(), EDateKind::Local); }
};

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override;
};

/// A clock that moves only when told to.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(DateTime now, TimeSpan localOffset = {}) : _now(now), _localOffset(localOffset) {}

    DateTime UtcNow() const override { return _now; }
    TimeSpan LocalOffset() const override { return _localOffset; }

    void Advance(TimeSpan span) { _now = _now + span; }
    void Set(DateTime now) { _now = now; }
    void SetLocalOffset(TimeSpan offset) { _localOffset = offset; }

private:
    DateTime _now;
    TimeSpan _localOffset;
};

} // namespace Orvane
