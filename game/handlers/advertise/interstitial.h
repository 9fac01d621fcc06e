/*
 * Joins the common life of a network ad with the interstitial interface. Objects must be owned by
 * a shared_ptr, because the callbacks use shared_from_this.
 */
#pragma once

#include <memory>

#include "framework/presentation/ad/i_ad_interstitial_handler.h"
#include "game/handlers/advertise/network_ad.h"

namespace Pellory {

/// Reports one interstitial to the ad module and then to its placement.
class Interstitial final : public NetworkAd, public IInterstitialAd, public std::enable_shared_from_this<Interstitial> {
public:
    Interstitial(IInterstitialAdPlace& place, IInterstitialEventListener& listener)
        : _place(place), _listener(listener) {}

    bool IsAvailable() const override { return IsLoaded(); }
    EAdState Show() override { return StartShowing(); }
    // Frees the network ad but not this object: IsAvailable is false from then on and Show returns
    // NotRequest.
    void Dispose() override { Release(); }

private:
    void OnLoaded() override;
    void OnFailedToLoad(const AdError& error) override;
    void OnFailedToShow(const AdError& error) override;
    void OnOpening() override;
    void OnClosed() override;
    void OnPaid(const AdValue& value) override;

    // Held by reference, so the placement and the listener must outlive the callbacks.
    IInterstitialAdPlace& _place;
    IInterstitialEventListener& _listener;
};

} // namespace Pellory
