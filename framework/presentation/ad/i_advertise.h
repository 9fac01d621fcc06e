#pragma once

#include "framework/presentation/ad/i_interstitial_ad_place.h"
#include "framework/presentation/ad/i_rewarded_ad_place.h"

namespace Orvane::inline AdDomain {

/// Holds at most one ad for each placement. A null placement means the configured default.
class IAdvertise {
public:
    virtual ~IAdvertise() = default;

    virtual bool IsAnyVideoAdExist() const = 0;
    virtual bool IsAnyInterstitialExist() const = 0;
    virtual EAdState ShowVideoAd(IRewardedAdPlace* place) = 0;
    /// Does nothing offline, or while the placement has an ad or is waiting for one.
    virtual void LoadVideoAd(IRewardedAdPlace* place) = 0;
    virtual void LoadInterstitialAd(IInterstitialAdPlace* place) = 0;
    virtual EAdState ShowInterstitialAd(IInterstitialAdPlace* place) = 0;
};

} // namespace Orvane::inline AdDomain
