/*
 * Turns failures in a row into the time of the next try.
 */
#include "framework/core/task/back_off.h"

#include <algorithm>
#include <cmath>

namespace Orvane::inline TaskDomain {

void BackOff::Failed(double now) {
    if (!IsDue(now)) {
        return;
    }
    // With pauses of 2 and 120 the waits are 2, 4, 8 and so on to 64, then 120.
    const double pause = _firstPause * std::pow(2.0, std::min(_failures, 30));
    _dueAt = now + std::min(pause, _longestPause);
    ++_failures;
}

void BackOff::Succeeded() {
    _failures = 0;
    _dueAt = 0.0;
}

} // namespace Orvane::inline TaskDomain
