#include "game/data/time/time_replies.h"

#include <charconv>

namespace Pellory {

std::optional<DateTime> UnixTimeApiDto::Utc() const {
    const char* last = unixTimeStamp.data() + unixTimeStamp.size();
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(unixTimeStamp.data(), last, seconds);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    // A count that lies outside the calendar saturates at one of its ends.
    const DateTime date = DateTime::FromUnixSeconds(static_cast<double>(seconds));
    return date > DateTime::MinValue() && date < DateTime::MaxValue() ? std::optional(date) : std::nullopt;
}

} // namespace Pellory
