/*
 * Requests banners and keeps the loading one apart from the current one, so that a new request
 * leaves the current banner alone. The network's callbacks then either promote the loading banner
 * or drop it, and report the outcome through OnLoadDone.
 */
#include "game/handlers/advertise/ad_network_banner.h"

namespace Pellory {

AdNetworkBanner::AdNetworkBanner(const IAdvertiseConfig& config, IAdNetwork& network)
    : _network(network), _unitId(config.GetAdUnitId(EAdHandlerType::AdNetwork, EUnitAdType::BannerId)) {}

void AdNetworkBanner::LoadBanner(EBannerType) {
    // Without a unit id nothing is requested, and OnLoadDone is not raised either.
    if (_unitId.empty()) {
        return;
    }
    _loadingBanner = _network.CreateAd(EAdFormat::Banner, _unitId,
                                       {.loaded = {this, &AdNetworkBanner::OnLoaded},
                                        .failedToLoad = {this, &AdNetworkBanner::OnFailedToLoad},
                                        .opening = {this, [this] { OnAdOpen(); }}});
    _loadingBanner->Load();
}

void AdNetworkBanner::ShowBanner() {
    _isShown = true;
    if (_banner) {
        _banner->Show();
    }
}

void AdNetworkBanner::HideBanner() {
    if (_banner) {
        _banner->Hide();
    }
    _isShown = false;
}

void AdNetworkBanner::OnLoaded() {
    // Swapped first, so that a listener who shows the banner shows the new one.
    if (_loadingBanner) {
        _banner = std::move(_loadingBanner);
    }
    _isLoad = true;
    OnLoadDone(true);
}

void AdNetworkBanner::OnFailedToLoad(const AdError&) {
    _loadingBanner.reset();
    _isLoad = false;
    OnLoadDone(false);
}

} // namespace Pellory
