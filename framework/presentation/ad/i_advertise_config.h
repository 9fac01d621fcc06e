#pragma once

#include <string>

#include "framework/presentation/ad/i_interstitial_ad_place.h"
#include "framework/presentation/ad/i_rewarded_ad_place.h"

namespace Orvane {
class Behaviour;
class SceneObject;
} // namespace Orvane

namespace Orvane::inline AdDomain {

/// Settings of the ad module and its handlers. Waits are in seconds.
class IAdvertiseConfig {
public:
    virtual ~IAdvertiseConfig() = default;

    /// Runs the module's routines.
    virtual Behaviour& CoroutineHandler() const = 0;
    virtual float WaitAfterNotExsit() const = 0;
    virtual float WaitAfterNoInternet() const = 0;
    virtual float DelayWhenIsRequesting() const = 0;
    virtual std::string GetAdUnitId(EAdHandlerType handlerType, EUnitAdType unitType) const = 0;
    virtual SceneObject* AdUnitNativeBanner(EAdHandlerType type) const = 0;
    virtual IRewardedAdPlace* DefaultVideoAdPlace() const = 0;
    virtual IInterstitialAdPlace* DefaultInterstitialPlace() const = 0;
};

} // namespace Orvane::inline AdDomain
