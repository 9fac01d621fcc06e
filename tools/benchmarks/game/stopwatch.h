#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace Pellory {

/// Seconds on one of the system's clocks: real time, or the processor time of this thread or process.
class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock) : _clock(clock) {}

    template <class Work>
    double Time(Work work) const {
        const double start = Now();
        work();
        return Now() - start;
    }

private:
    double Now() const {
        timespec now;
        clock_gettime(_clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    clockid_t _clock;
};

inline double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

} // namespace Pellory
