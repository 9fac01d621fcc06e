/*
 * Declares the factory for interstitials, which shares ownership of every ad with whoever receives
 * it. Disposing an ad frees its network part, but its entry here stays until the next
 * LoadInterstitialAd.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/injection/needs.h"
#include "framework/presentation/ad/i_advertise_config.h"
#include "game/handlers/advertise/interstitial.h"

namespace Pellory {

/// Makes the ad network's interstitials.
class AdNetworkInterstitialHandler final : public IAdInterstitialHandler {
public:
    using Dependencies = Needs<IAdvertiseConfig&, IAdNetwork&>;

    AdNetworkInterstitialHandler(const IAdvertiseConfig& config, IAdNetwork& network);

    std::shared_ptr<IInterstitialAd> LoadInterstitialAd(IInterstitialAdPlace& place,
                                                        IInterstitialEventListener& listener) override;

private:
    IAdNetwork& _network;
    // Read from the configuration once, at construction, and used for every later request.
    std::string _unitId;
    /// Nobody else holds an ad while it loads.
    std::vector<std::shared_ptr<Interstitial>> _ads;
};

} // namespace Pellory
