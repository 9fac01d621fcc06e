#pragma once

#include "game/data/common/e_reminder_type.h"

namespace Pellory {

/// Decides when one marker is shown.
class IReminder {
public:
    virtual ~IReminder() = default;

    virtual EReminderType ReminderType() const = 0;
    virtual bool ShouldShow() const = 0;
    virtual void Initialization() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void DisableForever() = 0;
    /// Unhooks from every event, frame action and timer.
    virtual void Discard() = 0;
};

} // namespace Pellory
