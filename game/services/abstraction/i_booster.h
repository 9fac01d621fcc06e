#pragma once

#include <string>

#include "game/data/common/e_booster_effect_type.h"

namespace Pellory {

/// A timed boost that the investor brings.
class IBooster {
public:
    virtual ~IBooster() = default;

    virtual EBoosterEffectType EffectType() const = 0;
    virtual const std::string& BoosterName() const = 0;
    virtual const std::string& MusicEffectName() const = 0;
    /// The remote value that holds its duration in seconds.
    virtual const std::string& BoosterTimeRemoteKey() const = 0;
    virtual const std::string& IconSprite() const = 0;
    virtual const std::string& FlyingButtonSprite() const = 0;
};

/// Multiplies what customers pay.
class IProfitMultiBooster : public IBooster {};

/// Hurries stations, employees and customers.
class ISpeedBooster : public IBooster {};

} // namespace Pellory
