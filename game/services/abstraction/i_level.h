#pragma once

#include <string>

#include "engine/base/delegate.h"
#include "framework/core/injection/i_service_provider.h"
#include "game/pellory.h"

namespace Pellory {

class RetaurantConfiguration;

/// One loaded restaurant, as the level service drives it.
class ILevel {
public:
    virtual ~ILevel() = default;

    virtual RetaurantConfiguration& Configuration() = 0;
    virtual void Initialization(IServiceProvider& serviceProvider) = 0;
    /// Calls `onSetupDone` before it returns.
    virtual void Setup(Action<ILevel&> onSetupDone, bool isNewLevel) = 0;
    virtual void Close() = 0;
    virtual void LevelUpdate() = 0;
    virtual bool HasDecoration() const = 0;
    virtual const std::string& BaseName() const = 0;
};

} // namespace Pellory
