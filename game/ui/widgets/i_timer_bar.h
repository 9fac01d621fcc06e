#pragma once

#include "engine/base/delegate.h"
#include "game/pellory.h"

namespace Pellory {

/// Shows a wait, and calls back when it is over.
class ITimerBar {
public:
    virtual ~ITimerBar() = default;

    virtual void SetValue(float waitTime, Action<> onTimeReached, bool isBoosted) = 0;
    /// Shortens the whole wait; the time already spent still counts.
    virtual void DivideEndTime(float value) = 0;
};

} // namespace Pellory
