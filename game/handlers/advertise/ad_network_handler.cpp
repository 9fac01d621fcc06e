#include "game/handlers/advertise/ad_network_handler.h"

#include "engine/base/log.h"

namespace Pellory {
namespace {

constexpr std::size_t SHOWN_ID_CHARACTERS = 4;

/// The advertising id tracks the player across apps and has no place in a log that may be sent with a bug report: only
/// its last characters are shown, enough to tell two apart.
std::string MaskedAdvertisingId(std::string_view id) {
    if (id.empty()) {
        return "none";
    }
    std::string masked(id);
    // A short one would be given away whole.
    const std::size_t shownFrom =
        masked.size() > 2 * SHOWN_ID_CHARACTERS ? masked.size() - SHOWN_ID_CHARACTERS : masked.size();
    for (std::size_t i = 0; i < shownFrom; ++i) {
        if (masked[i] != '-') {
            masked[i] = '*';
        }
    }
    return masked;
}

} // namespace

AdNetworkHandler::AdNetworkHandler(const IAdvertiseConfig& config, IAdNetwork& network)
    : _network(network),
      _rewardedUnitId(config.GetAdUnitId(EAdHandlerType::AdNetwork, EUnitAdType::RewardAdId)),
      _nativeBanner(config.AdUnitNativeBanner(EAdHandlerType::AdNetwork)) {
    _network.RequestAdvertisingId(
        {this, [](const std::string& id) { Log::Info("Advertising id: {}", MaskedAdvertisingId(id)); }});
}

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
