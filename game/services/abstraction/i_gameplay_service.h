#pragma once

#include "game/data/common/e_gamplay_type.h"

namespace Pellory {

/// Whether the player is in the normal restaurant or in a festival's.
class IGameplayService {
public:
    virtual ~IGameplayService() = default;

    virtual EGamplayType CurrentGameplayType() const = 0;
    virtual void SetGameplayType(EGamplayType gamplayType) = 0;
};

} // namespace Pellory
