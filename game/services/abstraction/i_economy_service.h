#pragma once

#include "game/pellory.h"

namespace Pellory {

/// How a festival restaurant offers its ad rewards. Both switches are off in a normal restaurant.
class IEconomyService {
public:
    virtual ~IEconomyService() = default;

    virtual bool UseGemInsteadOfAd() const = 0;
    virtual bool UseCooldownForNoAdUsers() const = 0;
};

} // namespace Pellory
