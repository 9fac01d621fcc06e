#pragma once

#include "engine/base/signal.h"
#include "framework/presentation/ad/i_interstitial_ad_place.h"
#include "framework/presentation/ad/i_rewarded_ad_place.h"

namespace Orvane::inline AdDomain {

/// Holds at most one ad for each placement. A null placement means the configured default.
class IAdvertise {
public:
    virtual ~IAdvertise() = default;

    /// Whether the placement holds a rewarded ad that can be shown now. Ask here rather than keep count of the ads'
    /// news: a network may take an ad back without any.
    virtual bool IsVideoAdExist(IRewardedAdPlace* place) const = 0;
    virtual bool IsAnyVideoAdExist() const = 0;
    virtual bool IsAnyInterstitialExist() const = 0;
    virtual EAdState ShowVideoAd(IRewardedAdPlace* place) = 0;
    /// Does nothing offline, while the placement has an ad that can still be shown, is showing one or is waiting for
    /// one, during the pause after a failed load, and after one while another request of the same kind is still
    /// unanswered.
    virtual void LoadVideoAd(IRewardedAdPlace* place) = 0;
    virtual void LoadInterstitialAd(IInterstitialAdPlace* place) = 0;
    virtual EAdState ShowInterstitialAd(IInterstitialAdPlace* place) = 0;
    /// Raised once the network has been set up: the moment to ask for the ads that the game wants.
    virtual Signal<>& OnNetworkReady() = 0;
    /// Raised once the pause after a failed rewarded load is over, on a frame with the network up: the moment to ask
    /// again for the rewarded ads that the game wants.
    virtual Signal<>& OnVideoLoadDue() = 0;
};

} // namespace Orvane::inline AdDomain
