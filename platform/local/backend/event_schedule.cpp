/*
 * Computes which round of a repeating event applies at a given time and describes it as JSON. The
 * constructor reads and checks the timing, and DefinitionAt relies on those checks while deriving
 * everything else from the time passed in, without keeping state between calls.
 */
#include "platform/local/backend/event_schedule.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Orvane {

EventSchedule::EventSchedule(const JsonView& settings)
    : _period(TimeSpan::FromHours(settings.Get<double>("periodHours"))),
      _endsAfter(TimeSpan::FromHours(settings.Get<double>("endHour"))),
      _resultAfter(TimeSpan::FromHours(settings.Get<double>("resultHour"))),
      _definitions(settings.Required("definitions").Items()) {
    const std::optional<DateTime> firstStart = DateTime::ParseIso(settings.Get<std::string>("firstStart"));
    if (!firstStart) {
        settings["firstStart"].Fail("expected a date such as 2027-01-04T00:00:00Z");
    }
    _firstStart = *firstStart;
    // Keeps a round's result from falling after the next round's start, and makes the period
    // positive, which DefinitionAt needs for its division.
    if (_endsAfter <= TimeSpan() || _resultAfter < _endsAfter || _period < _resultAfter) {
        settings.Fail("expected 0 < endHour <= resultHour <= periodHours");
    }
    if (_definitions.empty()) {
        settings["definitions"].Fail("expected at least one");
    }
}

std::string EventSchedule::DefinitionAt(DateTime now) const {
    const TimeSpan sinceFirstEnd = now - (_firstStart + _endsAfter);
    // A round gives way to the next at the moment it ends. With a period of 168 hours and an end
    // at 144, hour 150 is 6 hours past the first end: 6 / 168 + 1 = round 1, starting at hour 168.
    // Times before the first end are handled apart because the division rounds toward zero and
    // would give round 1 for them too.
    const std::int64_t round = sinceFirstEnd < TimeSpan() ? 0 : sinceFirstEnd.Ticks() / _period.Ticks() + 1;
    const DateTime start = _firstStart + TimeSpan(round * _period.Ticks());

    // The definitions take turns: with three of them, round 4 uses index 1 and its id ends in
    // "-5".
    const JsonView& source = _definitions[static_cast<std::size_t>(round) % _definitions.size()];
    const std::string id = fmt::format("{}-{}", source.Get<std::string>("id"), round + 1);
    Json definition = source.Raw();
    definition["id"] = id;
    definition["leaderboardId"] = id;
    definition["startDate"] = start.Pack();
    definition["endDate"] = (start + _endsAfter).Pack();
    definition["resultDate"] = (start + _resultAfter).Pack();
    return definition.dump();
}

} // namespace Orvane
