#pragma once

#include <memory>

#include "framework/presentation/ad/i_ad.h"
#include "framework/presentation/ad/i_interstitial_ad_place.h"

namespace Orvane::inline AdDomain {

/// Keeps track of interstitials. An ad reports here before it tells its placement, which may ask for the next at once.
class IInterstitialEventListener {
public:
    virtual ~IInterstitialEventListener() = default;

    virtual void OnInterstitialAdLoaded(std::shared_ptr<IInterstitialAd> interstitialAd,
                                        IInterstitialAdPlace* place) = 0;
    /// The ad failed to load or to show.
    virtual void OnInterstitialAdFailed(std::shared_ptr<IInterstitialAd> interstitialAd,
                                        IInterstitialAdPlace* place) = 0;
    virtual void OnInterstitialAdClosed(std::shared_ptr<IInterstitialAd> interstitialAd,
                                        IInterstitialAdPlace* place) = 0;
};

/// Makes the interstitial ads of one network.
class IAdInterstitialHandler {
public:
    virtual ~IAdInterstitialHandler() = default;

    /// The caller does not keep the ad: it must stay alive by other means until it has reported to `listener`.
    virtual std::shared_ptr<IInterstitialAd> LoadInterstitialAd(IInterstitialAdPlace& place,
                                                                IInterstitialEventListener& listener) = 0;
};

} // namespace Orvane::inline AdDomain
