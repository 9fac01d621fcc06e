/*
 * Converts between DateTime's tick count and Unix seconds, calendar fields and ISO text, leaving
 * the calendar rules to std::chrono. ParseIso reads from the left with small helpers that shorten
 * the view as they match, then has FromCalendar check the fields and applies the fraction and
 * zone. Chrono counts days from 1970 and DateTime from year 1, so both directions shift by
 * UNIX_EPOCH_DAY.
 */
#include "engine/base/date_time.h"

#include <charconv>
#include <chrono>

#include <fmt/core.h>

namespace Orvane {
namespace {

constexpr std::int64_t UNIX_EPOCH_DAY = 719'162;

bool Skip(std::string_view& text, char expected) {
    const bool isThere = text.starts_with(expected);
    text.remove_prefix(isThere ? 1 : 0);
    return isThere;
}

// Needs exactly `count` digits: "1:" read for two fails, since from_chars stops early. The '-'
// test is there because from_chars would take a sign. A failure leaves `text` as it was.
bool ReadDigits(std::string_view& text, std::size_t count, int& value) {
    if (text.size() < count || text.front() == '-' ||
        std::from_chars(text.data(), text.data() + count, value).ptr != text.data() + count) {
        return false;
    }
    text.remove_prefix(count);
    return true;
}

// ".123" gives 1,000,000 + 200,000 + 30,000 ticks. From the eighth digit on the weight is 0, so
// further digits are consumed but add nothing.
TimeSpan ReadFraction(std::string_view& text) {
    std::int64_t ticks = 0;
    for (std::int64_t weight = TimeSpan::TICKS_PER_SECOND / 10; !text.empty() && text[0] >= '0' && text[0] <= '9';
         weight /= 10) {
        ticks += (text[0] - '0') * weight;
        text.remove_prefix(1);
    }
    return TimeSpan(ticks);
}

// Must use up the text, so trailing characters fail the parse; no zone means UTC. "-05:30" gives
// -330 minutes.
std::optional<TimeSpan> ReadZone(std::string_view text) {
    if (text.empty() || text == "Z") {
        return TimeSpan();
    }
    const bool isBehind = Skip(text, '-');
    int hours = 0;
    int minutes = 0;
    if (!(isBehind || Skip(text, '+')) || !ReadDigits(text, 2, hours) || !Skip(text, ':') ||
        !ReadDigits(text, 2, minutes) || !text.empty()) {
        return std::nullopt;
    }
    return TimeSpan::FromMinutes((isBehind ? -1 : 1) * (hours * 60 + minutes));
}

} // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(UNIX_EPOCH_DAY * TimeSpan::TICKS_PER_DAY) + TimeSpan::FromSeconds(seconds);
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Checked before chrono sees them, as its day and month types cannot hold every int.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // Catches days that the month lacks, such as 30 February.
    if (!date.ok()) {
        return std::nullopt;
    }
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + UNIX_EPOCH_DAY;
    return DateTime(days * TimeSpan::TICKS_PER_DAY + (hour * 3600 + minute * 60 + second) * TimeSpan::TICKS_PER_SECOND);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, 4, year) || !Skip(text, '-') || !ReadDigits(text, 2, month) || !Skip(text, '-') ||
        !ReadDigits(text, 2, day) || !(Skip(text, 'T') || Skip(text, ' ')) || !ReadDigits(text, 2, hour) ||
        !Skip(text, ':') || !ReadDigits(text, 2, minute) || (Skip(text, ':') && !ReadDigits(text, 2, second))) {
        return std::nullopt;
    }
    const TimeSpan fraction = Skip(text, '.') ? ReadFraction(text) : TimeSpan();
    const std::optional<TimeSpan> zone = ReadZone(text);
    const std::optional<DateTime> date = FromCalendar(year, month, day, hour, minute, second);
    if (!zone || !date) {
        return std::nullopt;
    }
    // Local time is UTC plus the zone, so 12:00+01:00 is 11:00 UTC.
    return *date + fraction - *zone;
}

CalendarDate DateTime::Calendar() const {
    // Ticks are never negative, so the division rounds down to the day.
    const std::chrono::days sinceEpoch(_ticks / TimeSpan::TICKS_PER_DAY - UNIX_EPOCH_DAY);
    const std::chrono::year_month_day date{std::chrono::sys_days(sinceEpoch)};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Cuts off fractions of a second.
std::string DateTime::ToIso() const {
    const CalendarDate date = Calendar();
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", date.year, date.month, date.day, time.Hours(),
                       time.Minutes(), time.Seconds());
}

} // namespace Orvane
