#pragma once

#include <string_view>

#include "engine/base/delegate.h"
#include "game/pellory.h"

namespace Pellory {

class ILevel;

/// Makes and destroys the scene object of a restaurant.
class ILevelFactory {
public:
    virtual ~ILevelFactory() = default;

    /// Answers on a later frame, and never when the content cannot be had.
    virtual void CreateLevel(std::string_view level, Action<ILevel&> onDone) = 0;
    virtual void DestroyLevel(std::string_view sceneName, Action<> onDone = {}) = 0;
};

} // namespace Pellory
