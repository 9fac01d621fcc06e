#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "game/pellory.h"

/// The texts of countdowns. A negative span reads as zero.
namespace Pellory::Utility {

/// All the hours: a day and two hours is "26:00:00".
std::string CustomTimerFormat(TimeSpan time);
/// The hours within the day: the same span is "02:00:00".
std::string HoursFormat(TimeSpan time);
/// The minutes within the hour, and the seconds: "05:03".
std::string MinuteFormat(TimeSpan time);

/// The letters of a countdown's units, as the player's language abbreviates them.
struct CountdownUnits {
    std::string days = "D";
    std::string hours = "H";
    std::string minutes = "M";
    std::string seconds = "S";
};
/// The days, hours and minutes that are not zero, or in the last minute the seconds: "1D 5M", "42S", with the letters
/// set smaller in the label's markup. A negative span is "0".
std::string CountdownFormat(TimeSpan time, const CountdownUnits& units);

} // namespace Pellory::Utility

namespace Pellory::TimeSpanExtension {

/// A countdown in its last second counts as over.
constexpr bool IsEnded(TimeSpan timeSpan) {
    return timeSpan.Ticks() <= TimeSpan::TICKS_PER_SECOND;
}

} // namespace Pellory::TimeSpanExtension
