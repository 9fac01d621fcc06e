#pragma once

#include <memory>

#include "engine/base/delegate.h"
#include "framework/presentation/ad/i_ad.h"
#include "framework/presentation/ad/i_rewarded_ad_place.h"

namespace Orvane::inline AdDomain {

/// Keeps track of rewarded ads. An ad reports here before it tells its placement, which may ask for the next at once.
class IRewardedEventListener {
public:
    virtual ~IRewardedEventListener() = default;

    virtual void OnRewardedAdLoaded(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) = 0;
    /// The ad failed to load or to show.
    virtual void OnRewardedAdFailed(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) = 0;
    virtual void OnRewardedAdClosed(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) = 0;
};

/// Makes the rewarded ads of one network.
class IAdVideoHandler {
public:
    virtual ~IAdVideoHandler() = default;

    virtual void Setup(Action<> onInitializeDone) = 0;
    /// The caller does not keep the ad: it must stay alive by other means until it has reported to `listener`.
    virtual std::shared_ptr<IRewardedAd> LoadVideoAd(IRewardedAdPlace& place, IRewardedEventListener& listener) = 0;
};

} // namespace Orvane::inline AdDomain
