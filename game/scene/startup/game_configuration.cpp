/*
 * Answers the framework's questions about saving, analytics and ads from the game settings, the
 * device and the injected services. The constructor takes what is needed at once, while the game
 * manager and the ad service are filled in later, so the methods that use those two must wait for
 * injection.
 */
#include "game/scene/startup/game_configuration.h"

#include "game/data/config/game_settings.h"
#include "game/scene/startup/game_manager.h"
#include "game/services/abstraction/i_advertise_service.h"

namespace Pellory {
namespace {

constexpr std::size_t IV_BYTES = 16;

} // namespace

GameConfiguration::GameConfiguration(const GameSettings& settings, IDevice& device, ISaveKey& key,
                                     IDesignEventService& designEvents, IAppEventService& appEvents,
                                     IAttributionService& attribution)
    : _settings(settings),
      _device(device),
      _key(key),
      _designEventHandler(designEvents, START_ANALYTIC_EVENT),
      _appEventHandler(appEvents, START_ANALYTIC_EVENT),
      _attributionHandler(attribution) {}

std::string GameConfiguration::Key() const {
    return _settings.SaveKeyBytes();
}

// Brings the device identifier to exactly IV_BYTES characters: one of 10 characters gets six '0'
// characters appended, and one of 36 keeps its first 16. The same identifier gives the same
// result.
std::string GameConfiguration::IV() const {
    std::string vector = _device.UniqueIdentifier();
    vector.resize(IV_BYTES, '0');
    return vector;
}

Behaviour& GameConfiguration::CoroutineHandler() const {
    return *_manager;
}

// Returns an empty string for other ad handlers and for unit types without a setting.
std::string GameConfiguration::GetAdUnitId(EAdHandlerType handlerType, EUnitAdType unitType) const {
    if (handlerType != EAdHandlerType::AdNetwork) {
        return {};
    }
    switch (unitType) {
        case EUnitAdType::InterstitalId:
            return _settings.adUnits.interstitial;
        case EUnitAdType::RewardAdId:
            return _settings.adUnits.rewarded;
        case EUnitAdType::BannerId:
            return _settings.adUnits.banner;
        case EUnitAdType::NativeBannerId:
            return _settings.adUnits.nativeBanner;
        default:
            return {};
    }
}

IRewardedAdPlace* GameConfiguration::DefaultVideoAdPlace() const {
    return _advertiseService->RewardedAdPlace();
}

IInterstitialAdPlace* GameConfiguration::DefaultInterstitialPlace() const {
    return _advertiseService->InterstitialAdPlace();
}

} // namespace Pellory
