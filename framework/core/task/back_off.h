#pragma once

namespace Orvane::inline TaskDomain {

/// Paces the tries of a request that keeps failing: after each failure in a row the next try waits twice as long as
/// the one before, up to the longest pause, and a success starts again from the first. Times are seconds on a steady
/// clock, such as the engine's steady clock: the device's wall clock may be set anywhere, and would stretch or
/// skip a pause.
class BackOff {
public:
    BackOff(double firstPause, double longestPause) : _firstPause(firstPause), _longestPause(longestPause) {}

    /// A try may be made: none has failed since the last success, or the pause after the failure is over.
    bool IsDue(double now) const { return now >= _dueAt; }
    /// A failure is waiting for its next try.
    bool IsPausing() const { return _failures > 0; }
    int Failures() const { return _failures; }
    double DueAt() const { return _dueAt; }

    /// A failure reported while its pause runs comes from a try made together with the one that started it, and
    /// changes nothing: requests that fail together count once.
    void Failed(double now);
    void Succeeded();

private:
    double _firstPause;
    double _longestPause;
    double _dueAt = 0.0;
    int _failures = 0;
};

} // namespace Orvane::inline TaskDomain
