/*
 * Creates interstitials and keeps them in _ads until a later request finds them disposed.
 */
#include "game/handlers/advertise/ad_network_interstitial_handler.h"

namespace Pellory {

AdNetworkInterstitialHandler::AdNetworkInterstitialHandler(const IAdvertiseConfig& config, IAdNetwork& network)
    : _network(network), _unitId(config.GetAdUnitId(EAdHandlerType::AdNetwork, EUnitAdType::InterstitalId)) {}

std::shared_ptr<IInterstitialAd> AdNetworkInterstitialHandler::LoadInterstitialAd(
    IInterstitialAdPlace& place, IInterstitialEventListener& listener) {
    // A new object also counts as disposed until Load gives it a network ad, so the sweep has to
    // come before the insertion.
    std::erase_if(_ads, [](const auto& ad) { return ad->IsDisposed(); });
    const auto ad = _ads.emplace_back(std::make_shared<Interstitial>(place, listener));
    ad->Load(_network, EAdFormat::Interstitial, _unitId);
    return ad;
}

} // namespace Pellory
