#pragma once

#include "game/pellory.h"

namespace Pellory {

/// Gives a passing vehicle a look of its own.
class IEnvironmentObjectRandomizer {
public:
    virtual ~IEnvironmentObjectRandomizer() = default;

    virtual void DisableAll() = 0;
    virtual void Randomize() = 0;
};

} // namespace Pellory
