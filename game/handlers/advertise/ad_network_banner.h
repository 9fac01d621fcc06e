/*
 * Declares a banner handler that holds up to two ads at once, the current one and its possible
 * successor. Callers start with LoadBanner, wait for OnLoadDone and then show or hide the current
 * banner.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "framework/core/injection/needs.h"
#include "framework/presentation/ad/i_ad_banner_handler.h"
#include "framework/presentation/ad/i_advertise_config.h"
#include "game/pellory.h"
#include "platform/ports/i_ad_network.h"

namespace Pellory {

/// The ad network's standard banner at the bottom of the screen. A banner stays until its successor has loaded.
class AdNetworkBanner final : public IAdBannerHandler, public Trackable {
public:
    using Dependencies = Needs<IAdvertiseConfig&, IAdNetwork&>;

    AdNetworkBanner(const IAdvertiseConfig& config, IAdNetwork& network);

    bool IsLoad() const { return _isLoad; }
    bool IsShown() const { return _isShown; }
    float AdHeight() const { return 0.0f; }

    void LoadBanner(EBannerType bannerType);
    void ShowBanner();
    void HideBanner();
    // Drops the current banner only; a request still in progress goes on and can supply the next
    // one.
    void DestroyBanner() { _banner.reset(); }

    Signal<bool> OnLoadDone;
    Signal<> OnAdOpen;

private:
    void OnLoaded();
    void OnFailedToLoad(const AdError& error);

    IAdNetwork& _network;
    std::string _unitId;
    // Null until the first load succeeds, and again after DestroyBanner.
    std::unique_ptr<INetworkAd> _banner;
    std::unique_ptr<INetworkAd> _loadingBanner;
    bool _isLoad = false;
    bool _isShown = false;
};

} // namespace Pellory
