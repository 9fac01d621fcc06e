#pragma once

#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/delegate.h"
#include "game/pellory.h"

namespace Pellory {

/// The game clock, and named countdowns that survive a restart.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual bool IsTimeValid() const = 0;
    virtual bool HasRemoteTime() const = 0;
    /// The date from which offline income is counted in the normal restaurant.
    virtual DateTime DefaultIdleCoin() const = 0;
    /// Moves on with real time from the last online time; without one, from the device clock at the start, as far as
    /// that ran forward while the game was closed.
    virtual DateTime UtcNow() const = 0;
    /// False while the game clock waits for a source's word: at a start and on regaining focus, for at most the time
    /// base's one bound. The time away is measured once it is true.
    virtual bool IsSettled() const = 0;
    /// Calls `then` once the game clock's word is settled: at once when it is.
    virtual void WhenSettled(Action<> then) = 0;
    virtual DateTime FestivalIdleCoin() const = 0;

    /// Negative once the timer has run out; zero for an empty key and minus one second for an unknown one.
    virtual TimeSpan RemainTime(std::string_view key) = 0;
    /// The same, for a timer that is never set for longer than `longest`: a deadline further off, as a save from before
    /// the timers kept their lengths may hold, is pulled in to now plus `longest`.
    virtual TimeSpan RemainTimeUpTo(std::string_view key, TimeSpan longest) = 0;
    /// Changes nothing, and returns false, when the timer exists.
    virtual bool StartTime(std::string_view key, TimeSpan offset) = 0;
    /// Adds `offset` to whatever is left of the timer.
    virtual void RefreshTime(std::string_view key, TimeSpan offset) = 0;
    /// Timers never disappear: this stays true after one has run out.
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void UpdateIdelCoin(DateTime newDate) = 0;
    /// Makes the timer end `offset` from now.
    virtual void UpdateTime(std::string_view key, TimeSpan offset) = 0;
    virtual bool EndTime(std::string_view key) = 0;
    virtual void ForceUpdateRemoteTime() = 0;
    virtual void UpdateFestivalIdelCoin(DateTime value) = 0;
};

} // namespace Pellory
