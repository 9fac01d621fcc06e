#include "game/handlers/advertise/ad_network_handler.h"

#include "engine/base/log.h"

namespace Pellory {

AdNetworkHandler::AdNetworkHandler(const IAdvertiseConfig& config, IAdNetwork& network)
    : _network(network),
      _rewardedUnitId(config.GetAdUnitId(EAdHandlerType::AdNetwork, EUnitAdType::RewardAdId)),
      _nativeBanner(config.AdUnitNativeBanner(EAdHandlerType::AdNetwork)) {}

void AdNetworkHandler::Setup(Action<> onInitializeDone) {
    const auto onInitialized = [onInitializeDone](const std::vector<AdAdapterStatus>& adapters) {
        Log::Info("The ad network is initialised");
        for (const AdAdapterStatus& adapter : adapters) {
            Log::Info("{}", adapter.description);
            Log::Info("Adapter: {} {}", adapter.name, adapter.isReady ? "is initialized." : "not ready.");
        }
        onInitializeDone();
    };
    _network.Initialize({this, onInitialized});
}

std::shared_ptr<IRewardedAd> AdNetworkHandler::LoadVideoAd(IRewardedAdPlace& place, IRewardedEventListener& listener) {
    std::erase_if(_ads, [](const auto& ad) { return ad->IsDisposed(); });
    const auto ad = _ads.emplace_back(std::make_shared<Rewarded>(place, listener));
    ad->Load(_network, EAdFormat::Rewarded, _rewardedUnitId);
    return ad;
}

void AdNetworkHandler::ShowNativeBannerAd() {
    Log::Info("ShowNativeBannerAd");
}

void AdNetworkHandler::HideNativeBannerAd() {
    if (_nativeBanner) {
        _nativeBanner->SetActive(false);
    }
}

} // namespace Pellory
