/*
 * Combines the shared handling of a network ad with the rewarded interface. Callbacks pass
 * shared_from_this to the listener, so an object has to be created under a shared_ptr.
 */
#pragma once

#include <memory>

#include "framework/presentation/ad/i_ad_video_handler.h"
#include "game/handlers/advertise/network_ad.h"

namespace Pellory {

/// Reports one rewarded ad to the ad module and then to its placement.
class Rewarded final : public NetworkAd, public IRewardedAd, public std::enable_shared_from_this<Rewarded> {
public:
    Rewarded(IRewardedAdPlace& place, IRewardedEventListener& listener) : _place(place), _listener(listener) {}

    bool IsAvailable() const override { return IsLoaded(); }
    EAdState Show() override { return StartShowing(); }
    void Dispose() override { Release(); }

private:
    void OnLoaded() override;
    void OnFailedToLoad(const AdError& error) override;
    void OnFailedToShow(const AdError& error) override;
    void OnOpening() override;
    void OnClosed() override;
    void OnPaid(const AdValue& value) override;
    // The base class ignores this event by default, since interstitials have no reward; here it
    // must be overridden or the placement would not hear of it.
    void OnRewardEarned(double amount) override;

    IRewardedAdPlace& _place;
    IRewardedEventListener& _listener;
};

} // namespace Pellory
