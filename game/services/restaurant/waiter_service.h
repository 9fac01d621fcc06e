#pragma once

#include "game/services/abstraction/i_waiter_service.h"

namespace Pellory {

/// Fills the container's row for `IWaiterService`.
class WaiterService final : public IWaiterService {};

} // namespace Pellory
