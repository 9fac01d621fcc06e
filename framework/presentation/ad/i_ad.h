#pragma once

#include "framework/presentation/ad/ad_types.h"

namespace Orvane::inline AdDomain {

/// One ad, made by a handler.
class IAd {
public:
    virtual ~IAd() = default;

    virtual bool IsAvailable() const = 0;
    /// Says at once whether the showing could start.
    virtual EAdState Show() = 0;
    /// Called from inside the ad's own report of a failure or close. The ad lives on until the next frame.
    virtual void Dispose() = 0;
};

/// An ad that the player chooses to watch.
class IRewardedAd : public IAd {};

/// An ad that interrupts the game.
class IInterstitialAd : public IAd {};

} // namespace Orvane::inline AdDomain
