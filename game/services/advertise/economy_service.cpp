/*
 * Decides from the gameplay type, a remote switch and the no-ads flag what takes the place of ad
 * rewards in a festival; outside one, both answers are false.
 */
#include "game/services/advertise/economy_service.h"

#include "game/data/keys/remote_config_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_remote_service.h"

namespace Pellory {

bool EconomyService::UseGemInsteadOfAd() const {
    return IsInFestival() && IsGemBased();
}

bool EconomyService::UseCooldownForNoAdUsers() const {
    // Requiring the gem switch to be off keeps this from overlapping with UseGemInsteadOfAd.
    return IsInFestival() && !IsGemBased() && _advertiseService->IsNoAds();
}

bool EconomyService::IsInFestival() const {
    return _gameplayService->CurrentGameplayType() == EGamplayType::Festival;
}

bool EconomyService::IsGemBased() const {
    return _remoteService->GetBoolValue(RemoteConfigKey::IsEventMonetizeGemBased);
}

} // namespace Pellory
