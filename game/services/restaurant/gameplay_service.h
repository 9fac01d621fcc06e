#pragma once

#include "game/services/abstraction/i_gameplay_service.h"

namespace Pellory {

/// Holds the game mode. It is not saved: every run starts in the normal restaurant.
class GameplayService final : public IGameplayService {
public:
    EGamplayType CurrentGameplayType() const override { return _currentGamplayType; }
    void SetGameplayType(EGamplayType gamplayType) override { _currentGamplayType = gamplayType; }

private:
    EGamplayType _currentGamplayType = EGamplayType::Normal;
};

} // namespace Pellory
