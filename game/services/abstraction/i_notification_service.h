#pragma once

#include "game/pellory.h"

namespace Pellory {

/// Schedules the reminders that bring a player back. It is driven by events alone.
class INotificationService {
public:
    virtual ~INotificationService() = default;
};

} // namespace Pellory
