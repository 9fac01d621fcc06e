/*
 * Keeps time as whole 64-bit ticks, so that adding and comparing are integer work; doubles come in
 * through the From functions and go out through the Total ones. TimeSpan is a signed length and
 * DateTime a point counted from year 1. A DateTime made from ticks passes through one clamping
 * constructor, so the rest of the class, Pack included, can rely on ticks from 0 to MAX_TICKS.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

/// A length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
    /// From the start of year 1 to the end of year 9999.
    static constexpr std::int64_t MAX_TICKS = 3'652'059 * TICKS_PER_DAY - 1;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    /// These saturate at MAX_TICKS either way; NaN gives zero.
    static constexpr TimeSpan FromSeconds(double seconds) { return Scaled(seconds * TICKS_PER_SECOND); }
    static constexpr TimeSpan FromMinutes(double minutes) { return Scaled(minutes * TICKS_PER_MINUTE); }
    static constexpr TimeSpan FromHours(double hours) { return Scaled(hours * TICKS_PER_HOUR); }
    static constexpr TimeSpan FromDays(double days) { return Scaled(days * TICKS_PER_DAY); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Days to Seconds split one length into parts, truncated towards zero: 25.5 hours gives 1 day,
    // 1 hour and 30 minutes, and -90 minutes gives -1 hour and -30 minutes.
    constexpr int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
    // The whole length in one unit: 90 minutes is 1.5 hours.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan Scaled(double ticks) {
        // Only NaN differs from itself. It must leave here, as it would pass the clamp and cannot
        // be cast to an integer.
        if (ticks != ticks) {
            return {};
        }
        // Clamped before the cast, which is undefined for a double outside the 64-bit range.
        const double bounded = std::clamp<double>(ticks, -MAX_TICKS, MAX_TICKS);
        // The cast truncates, so half a tick is added away from zero: 2.5 becomes 3 and -2.5
        // becomes -3.
        return TimeSpan(static_cast<std::int64_t>(bounded + (bounded < 0 ? -0.5 : 0.5)));
    }

    std::int64_t _ticks = 0;
};

// Pack stores these numbers, so their order must stay, and Unpack counts on Local being the last,
// 2.
enum class EDateKind { Unspecified, Utc, Local };

struct CalendarDate {
    int year;
    int month;
    int day;
};

/// A moment in ticks since 0001-01-01. Arithmetic saturates at years 1 and 9999; comparisons ignore the kind.
class DateTime {
public:
    // The kind is Unspecified here, while ticks alone give Utc.
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, EDateKind kind = EDateKind::Utc)
        : _ticks(std::clamp<std::int64_t>(ticks, 0, TimeSpan::MAX_TICKS)), _kind(kind) {}

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(TimeSpan::MAX_TICKS, EDateKind::Unspecified); }
    static DateTime FromUnixSeconds(double seconds);
    /// A UTC date, or none when a field is out of range.
    static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0);
    /// Reads "2027-01-04T12:00[:00[.123]][Z|+01:00]" as UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);

    /// The stored form: ticks in the low 62 bits, the kind in the top two.
    constexpr std::int64_t Pack() const { return _ticks | static_cast<std::int64_t>(_kind) << KIND_SHIFT; }
    static constexpr DateTime Unpack(std::int64_t packed) {
        // Shifted as unsigned, since Local sets the sign bit and a signed shift would give -2. The
        // unused pattern 3 reads as Local.
        const auto kind = std::min<std::uint64_t>(static_cast<std::uint64_t>(packed) >> KIND_SHIFT, 2);
        return DateTime(packed & ((std::int64_t{1} << KIND_SHIFT) - 1), static_cast<EDateKind>(kind));
    }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr EDateKind Kind() const { return _kind; }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }
    /// Midnight at the start of this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    CalendarDate Calendar() const;
    /// "2027-01-04T12:00:15Z"
    std::string ToIso() const;

    constexpr DateTime operator+(TimeSpan span) const {
        // Both terms lie within MAX_TICKS, so the sum cannot overflow 64 bits before the
        // constructor clamps it: a day added to MaxValue gives MaxValue's ticks again.
        return DateTime(_ticks + std::clamp(span.Ticks(), -TimeSpan::MAX_TICKS, TimeSpan::MAX_TICKS), _kind);
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    // Written out, as a defaulted comparison would take in the kind too.
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    // MAX_TICKS is below 2^62, so ticks never reach the kind's bits.
    static constexpr int KIND_SHIFT = 62;

    std::int64_t _ticks = 0;
    EDateKind _kind = EDateKind::Unspecified;
};

} // namespace Orvane
