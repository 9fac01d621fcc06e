#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/core/time/i_date_time_api.h"
#include "framework/core/time/i_time_data.h"

namespace Orvane::inline TimeDomain {

/// A time base that setting the device clock forward does not move, and named deadlines measured against it.
class ITime {
public:
    virtual ~ITime() = default;

    virtual bool IsBaseTimeValid() const = 0;
    /// The base time: the remote date while one is known; else it moves on with the device clock from the last time
    /// seen, and stands while that clock is set back.
    virtual DateTime BaseNow() const = 0;
    /// Records the device clock and the base time of now, against which the next change of clock is measured.
    virtual void Observe() = 0;
    /// The device clock and the base time when last observed.
    virtual std::optional<std::pair<DateTime, DateTime>> LastSeen() const = 0;
    /// Hands back the pair of an earlier run, so that its time away is measured as while running. With the network in
    /// reach, the base time then stands as after regaining focus: the device clock may have been set while closed.
    virtual void RestoreLastSeen(DateTime device, DateTime base) = 0;
    /// False from regaining focus, or a start, until a source has answered, all have failed, the network is out of
    /// reach, the sources rest after failing or the wait is given up: the base time stands meanwhile.
    virtual bool IsSettled() const = 0;
    /// Gives up waiting for an answer: the base time goes on with the device clock from the last time seen.
    virtual void StopAwaitingAnswer() = 0;
    virtual std::optional<DateTime> RemoteDateTime() const = 0;
    /// Sources are asked in rotation. The caller keeps `item` alive.
    virtual void RegisterTimeUpdateApi(IDateTimeApi& item) = 0;
    /// Moves a known remote date forward, never back.
    virtual void OverrideMinDate(DateTime minDate) = 0;

    /// Shares a deadline loaded from a save. An empty id is ignored; a repeated one throws.
    virtual void MentionTime(std::string_view id, std::shared_ptr<ITimeData> data) = 0;
    /// The time left, negative once passed; -1 s for an unknown key. May pull the deadline in (see `ITimeData`).
    virtual TimeSpan TimeOffset(std::string_view key) = 0;
    /// False when the key exists.
    virtual bool AddNewTime(std::string_view key, std::shared_ptr<ITimeData> data) = 0;
    /// Sets the deadline to now plus `offset`; false for an unknown key.
    virtual bool UpdateTime(std::string_view key, TimeSpan offset) = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    /// Asks up to `retryCount` sources. After a poll whose every attempt failed, one that is not `isForce` waits for a
    /// pause that doubles with each such poll in a row, and meanwhile ends the wait for an answer at once. While a
    /// request runs, only `isForce` has an effect: it renews the count. A request unanswered for 10 s is taken as lost,
    /// as a failed poll, and its answer is then dropped.
    virtual void UpdateBaseTime(bool isForce, int retryCount) = 0;
    virtual void ClearRemoteDate() = 0;
};

} // namespace Orvane::inline TimeDomain
