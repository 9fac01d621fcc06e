#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace Pellory {

/// The spread of many durations, in constant memory: measuring hours of play must not look like a leak.
class DurationStats {
public:
    void Add(std::chrono::nanoseconds duration);

    std::int64_t Count() const { return _count; }
    // In microseconds; all are 0 while nothing has been added.
    double Mean() const { return _count > 0 ? _sum / static_cast<double>(_count) : 0.0; }
    double Max() const { return _max; }
    /// Up to 1 % too high.
    double Percentile(double percent) const;

private:
    std::array<std::int64_t, 2048> _buckets{};
    std::int64_t _count = 0;
    double _sum = 0.0;
    double _max = 0.0;
};

struct FrameStats {
    DurationStats update;
    DurationStats draw;
};

/// This process's resident memory, or 0 where the system does not tell.
std::int64_t ResidentKilobytes();

} // namespace Pellory
