#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "game/pellory.h"

// The replies of the public time services. Each lists only the member that is read, so that a change to any other
// cannot spoil the answer.
namespace Pellory {

struct IsoTimeDto {
    std::string dateTime;

    void Fields(Archive& archive) { archive("dateTime", dateTime); }
    std::optional<DateTime> Utc() const { return DateTime::ParseIso(dateTime); }
};

struct ClockTimeDto {
    std::string currentDateTime;

    void Fields(Archive& archive) { archive("currentDateTime", currentDateTime); }
    std::optional<DateTime> Utc() const { return DateTime::ParseIso(currentDateTime); }
};

struct UnixTimeApiDto {
    std::string unixTimeStamp;

    void Fields(Archive& archive) { archive("UnixTimeStamp", unixTimeStamp); }
    std::optional<DateTime> Utc() const;
};

struct ZoneTimeDto {
    std::string utcDateTime;

    void Fields(Archive& archive) { archive("utc_datetime", utcDateTime); }
    std::optional<DateTime> Utc() const { return DateTime::ParseIso(utcDateTime); }
};

} // namespace Pellory
