#pragma once

#include <algorithm>

namespace Orvane {

/// Seconds that go on at the pace of real time, also while the game is in the background, and that no setting of the
/// device's wall clock moves. Only differences between two readings mean anything.
class ISteadyClock {
public:
    virtual ~ISteadyClock() = default;

    virtual double Seconds() const = 0;
};

class SystemSteadyClock final : public ISteadyClock {
public:
    double Seconds() const override;
};

/// A steady clock that moves only when told to.
class VirtualSteadyClock final : public ISteadyClock {
public:
    double Seconds() const override { return _seconds; }

    /// Never back.
    void Advance(double seconds) { _seconds += std::max(seconds, 0.0); }

private:
    double _seconds = 0.0;
};

} // namespace Orvane
