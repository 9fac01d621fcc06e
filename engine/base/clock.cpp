/*
 * Supplies the engine's clock from the operating system, turning its seconds into the engine's
 * ticks.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <ctime>

namespace Orvane {

DateTime SystemClock::UtcNow() const {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, daylight saving included: UTC+1 gives 3600.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

} // namespace Orvane
