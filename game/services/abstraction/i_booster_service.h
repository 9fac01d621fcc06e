#pragma once

#include "game/services/abstraction/i_booster.h"

namespace Pellory {

/// Runs the timed boosters. Where two overlap, the later one is the current one.
class IBoosterService {
public:
    virtual ~IBoosterService() = default;

    virtual const IBooster* CurrentBooster() const = 0;
    virtual void ActiveTimeBaseBooster(EBoosterEffectType effectType, bool isDoubled) = 0;
    /// How long `ActiveTimeBaseBooster` runs that booster, undoubled; 0 for one that it does not know.
    virtual float BoosterSeconds(EBoosterEffectType effectType) const = 0;
    /// The current booster when it is of this kind, otherwise null.
    virtual const ISpeedBooster* GetWorkerSpeedBooster() const = 0;
    virtual const IProfitMultiBooster* GetProfitMultiBooster() const = 0;
};

} // namespace Pellory
