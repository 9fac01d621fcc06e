#include "engine/base/steady_clock.h"

#include <ctime>

namespace Orvane {

double SystemSteadyClock::Seconds() const {
    // Unlike the monotonic clock, this one also counts the time that the machine slept, which a player spends away.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace Orvane
