#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"

namespace Orvane {

/// A timed event that comes round for ever, so that a backend nobody tends always has one to announce.
class EventSchedule {
public:
    /// The settings must outlive the schedule. Throws DataError.
    explicit EventSchedule(const JsonView& settings);

    /// The event that is on at `now`, else the next one: a definition as JSON, with an id of its own and its dates.
    std::string DefinitionAt(DateTime now) const;

private:
    DateTime _firstStart;
    TimeSpan _period;
    TimeSpan _endsAfter;
    TimeSpan _resultAfter;
    std::vector<JsonView> _definitions;
};

} // namespace Orvane
