/*
 * Formats time spans as clock texts or as a short countdown with units. The clock formats clamp a
 * negative span to zero before splitting it, and the longer ones append `MinuteFormat` to their
 * hours.
 */
#include "game/data/common/utility.h"

#include <fmt/format.h>

namespace Pellory::Utility {

std::string CustomTimerFormat(TimeSpan time) {
    const TimeSpan shown = std::max(time, TimeSpan());
    // Two digits are the least, not the most: 100 hours reads "100:00:00".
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

std::string CountdownFormat(TimeSpan time, const CountdownUnits& units) {
    constexpr int UNIT_TEXT_SIZE = 18;
    // Tested on the whole span: one of exactly minus a minute has a seconds component of 0.
    if (time < TimeSpan()) {
        return "0";
    }
    std::string text;
    // Skips a unit that is zero and puts a space before each one but the first, so a day and five
    // minutes show no hours.
    const auto add = [&](int count, std::string_view unit) {
        if (count > 0) {
            text += fmt::format("{}{}<size={}>{}</size>", text.empty() ? "" : " ", count, UNIT_TEXT_SIZE, unit);
        }
    };
    add(time.Days(), units.days);
    add(time.Hours(), units.hours);
    add(time.Minutes(), units.minutes);
    // The text is empty only below one minute, so a span of zero shows 0 with the seconds letter.
    return text.empty() ? fmt::format("{}<size={}>{}</size>", time.Seconds(), UNIT_TEXT_SIZE, units.seconds) : text;
}

} // namespace Pellory::Utility
