#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/signal.h"
#include "framework/core/time/i_date_time_api.h"
#include "framework/core/time/i_time_data.h"

namespace Orvane::inline TimeDomain {

/// A time base that setting the device clock forward does not move, and named deadlines measured against it.
class ITime {
public:
    virtual ~ITime() = default;

    virtual bool IsBaseTimeValid() const = 0;
    /// The base time. It moves on with a steady clock from the last word it had: a source's answer, or at a start the
    /// device clock's, taken as far as it ran forward while the game was closed. The device clock set while the game
    /// runs moves it by nothing. At a start it stands until its word is settled.
    virtual DateTime BaseNow() const = 0;
    /// The device clock and the base time of now, to be kept for the next start; none while the base time stands.
    virtual std::optional<std::pair<DateTime, DateTime>> LastSeen() const = 0;
    /// Hands back the pair of an earlier run, so that the next start measures its time away from it. With the network
    /// in reach, the base time stands until a source has answered: the device clock may have been set while closed.
    virtual void RestoreLastSeen(DateTime device, DateTime base) = 0;
    /// False while the base time waits for a source's word: at a start, and from forgetting the remote date, until a
    /// source has answered, all have failed, the network is out of reach, the sources rest after failing, or the
    /// request is `LONGEST_ANSWER_SECONDS` old.
    virtual bool IsSettled() const = 0;
    /// Raised when a wait for a source's word ends, however it ends.
    virtual Signal<>& OnSettled() = 0;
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

    /// Asks up to `retryCount` sources now, besides the polls that the time base makes by itself. After a poll whose
    /// every attempt failed, one that is not `isForce` waits for a pause that doubles with each such poll in a row, and
    /// meanwhile ends the wait for an answer at once. While a request runs, only `isForce` has an effect: it renews the
    /// count.
    virtual void UpdateBaseTime(bool isForce, int retryCount) = 0;
    /// Forgets the remote date, which the time base then awaits again. The base time goes on meanwhile.
    virtual void ClearRemoteDate() = 0;
};

} // namespace Orvane::inline TimeDomain
