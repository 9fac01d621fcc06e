#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/scene_object.h"
#include "framework/core/injection/needs.h"
#include "framework/presentation/ad/i_ad_banner_handler.h"
#include "framework/presentation/ad/i_advertise_config.h"
#include "game/handlers/advertise/rewarded.h"

namespace Pellory {

/// Starts the ad network and makes its rewarded ads. The game has no native banners.
class AdNetworkHandler final : public IAdVideoHandler, public IAdNativeBannerHandler, public Trackable {
public:
    using Dependencies = Needs<IAdvertiseConfig&, IAdNetwork&>;

    AdNetworkHandler(const IAdvertiseConfig& config, IAdNetwork& network);

    void Setup(Action<> onInitializeDone) override;
    std::shared_ptr<IRewardedAd> LoadVideoAd(IRewardedAdPlace& place, IRewardedEventListener& listener) override;

    bool HasBanner() const { return false; }
    void LoadNativeBannerAd() {}
    void ShowNativeBannerAd();
    void HideNativeBannerAd();

private:
    IAdNetwork& _network;
    std::string _rewardedUnitId;
    Handle<SceneObject> _nativeBanner;
    /// Nobody else holds an ad while it loads.
    std::vector<std::shared_ptr<Rewarded>> _ads;
};

} // namespace Pellory
