#include "game/data/common/utility.h"

#include <fmt/format.h>

namespace Pellory::Utility {

std::string CustomTimerFormat(TimeSpan time) {
    const TimeSpan shown = std::max(time, TimeSpan());
    return fmt::format("{:02}:{}", shown.Ticks() / TimeSpan::TICKS_PER_HOUR, MinuteFormat(shown));
}

std::string HoursFormat(TimeSpan time) {
    const TimeSpan shown = std::max(time, TimeSpan());
    return fmt::format("{:02}:{}", shown.Hours(), MinuteFormat(shown));
}

std::string MinuteFormat(TimeSpan time) {
    const TimeSpan shown = std::max(time, TimeSpan());
    return fmt::format("{:02}:{:02}", shown.Minutes(), shown.Seconds());
}

} // namespace Pellory::Utility
