#pragma once

#include <tuple>

#include "game/services/abstraction/i_economy_service.h"

namespace Pellory {

class IAdvertiseService;
class IGameplayService;
class IRemoteService;

/// Decides from the remote values how a festival offers its ad rewards.
class EconomyService final : public IEconomyService {
public:
    auto Injected() { return std::tie(_gameplayService, _remoteService, _advertiseService); }

    bool UseGemInsteadOfAd() const override;
    bool UseCooldownForNoAdUsers() const override;

private:
    bool IsInFestival() const;
    bool IsGemBased() const;

    IGameplayService* _gameplayService = nullptr;
    IRemoteService* _remoteService = nullptr;
    IAdvertiseService* _advertiseService = nullptr;
};

} // namespace Pellory
