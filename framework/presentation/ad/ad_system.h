#pragma once

#include <limits>
#include <memory>
#include <unordered_map>

#include "engine/base/routine.h"
#include "engine/base/signal.h"
#include "framework/core/injection/needs.h"
#include "framework/core/task/back_off.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/ad/i_ad_banner_handler.h"
#include "framework/presentation/ad/i_ad_interstitial_handler.h"
#include "framework/presentation/ad/i_ad_video_handler.h"
#include "framework/presentation/ad/i_advertise.h"
#include "framework/presentation/ad/i_advertise_config.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline AdDomain {

/// Decides when a placement may ask for an ad, and holds that ad until it has failed or been closed, or was taken back
/// by the network before it was shown. It alone knows whether a placement has an ad to show. The placements of one kind
/// share one unit of the network, so its failures pace them all alike: after a load that failed, or one that went
/// unanswered, one request at a time tries again, once the pause is over. It alone knows of those failures.
class AdSystem final : public IAdvertise,
                       public IInterstitialEventListener,
                       public IRewardedEventListener,
                       public Trackable {
public:
    using Dependencies = Needs<IAdvertiseConfig&, IAdBannerHandler*, IAdVideoHandler*, IAdNativeBannerHandler*,
                               IAdInterstitialHandler*, Engine&, IUpdateTask&>;
    AdSystem(const IAdvertiseConfig& adConfig, IAdBannerHandler* bannerHandler, IAdVideoHandler* adVideoHandler,
             IAdNativeBannerHandler* adNativeBannerHandler, IAdInterstitialHandler* adInterstitialHandler,
             Engine& engine, IUpdateTask& updateTask);

    /// A request unanswered for this long is taken as lost, as a failed load: its ad is dropped, so that a late answer
    /// changes nothing, and the placement may ask again once the pause is over.
    static constexpr double LONGEST_ANSWER_SECONDS = 30.0;

    /// Starts the network's set-up but does not wait for it. Loads nothing by itself: the game knows whether an ad is
    /// wanted at all.
    Task<> WaitForLoading();

    /// Raised just before the loaded ad is stored.
    Signal<IRewardedAdPlace*>& OnVideoAvailable() { return _onVideoAvailable; }
    /// Raised when a rewarded ad refuses to show.
    Signal<EAdState>& OnVideoUnavailable() { return _onVideoUnavailable; }
    bool IsInterstitialExist(IInterstitialAdPlace* place) const;

    bool IsVideoAdExist(IRewardedAdPlace* place) const override;
    bool IsAnyVideoAdExist() const override;
    bool IsAnyInterstitialExist() const override;
    EAdState ShowVideoAd(IRewardedAdPlace* place) override;
    void LoadVideoAd(IRewardedAdPlace* place) override;
    void LoadInterstitialAd(IInterstitialAdPlace* place) override;
    EAdState ShowInterstitialAd(IInterstitialAdPlace* place) override;
    Signal<>& OnNetworkReady() override { return _onNetworkReady; }
    Signal<>& OnVideoLoadDue() override { return _rewarded.onLoadDue; }

    void OnRewardedAdLoaded(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) override;
    void OnRewardedAdFailed(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) override;
    void OnRewardedAdClosed(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) override;
    void OnInterstitialAdLoaded(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) override;
    void OnInterstitialAdFailed(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) override;
    void OnInterstitialAdClosed(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) override;

private:
    /// A placement's request, and then its ad.
    struct Entry {
        enum class Stage { Requested, Loaded, Shown };

        /// What the handler made for the request, if anything, until the ad has loaded; then the loaded ad.
        std::shared_ptr<IAd> ad;
        Stage stage = Stage::Requested;
        /// On the steady clock.
        double requestedAt = 0.0;
    };
    /// By placement.
    using AdTable = std::unordered_map<const void*, Entry>;
    struct Kind {
        AdTable table;
        BackOff backOff;
        /// A load failed, and the end of its pause has not been told yet.
        bool isRetryOwed = false;
        /// No request can go unanswered for too long before then: when the table is next looked through for one.
        double lostCheckAt = std::numeric_limits<double>::infinity();
        Signal<> onLoadDue;
    };

    static std::shared_ptr<IAd> AvailableAd(const AdTable& table, const void* place);
    static bool HasAvailableAd(const AdTable& table);
    static bool HasPendingRequest(const AdTable& table);
    static bool IsAvailable(const Entry& entry);
    /// Loaded, never shown, and yet no longer available: the network took it back without a word.
    static bool IsTakenBack(const Entry& entry);

    IRewardedAdPlace* OrDefault(IRewardedAdPlace* place) const;
    IInterstitialAdPlace* OrDefault(IInterstitialAdPlace* place) const;
    /// Null when the placement may not ask for an ad now; else its new entry, for the request's ad.
    Entry* BeginRequest(Kind& kind, const void* place);
    /// Shows the placement's ad, if it has one that can be shown, and keeps it as shown until it is closed.
    static EAdState Show(AdTable& table, const void* place);
    void Loaded(Kind& kind, const void* place, std::shared_ptr<IAd> ad);
    void Failed(Kind& kind, const void* place, std::shared_ptr<IAd> ad);
    void LoadFailed(Kind& kind, double now);
    void Release(AdTable& table, const void* place, std::shared_ptr<IAd> ad);
    void Dispose(std::shared_ptr<IAd> ad);
    void Watch();
    void DropLostRequests(Kind& kind, double now);
    void TellWhenDue(Kind& kind, double now);
    double SteadyNow() const;
    void StartCheckVideo(float seconds, IRewardedAdPlace* place);
    Routine CheckVideo(float seconds, IRewardedAdPlace* place);

    const IAdvertiseConfig& _adConfig;
    IAdBannerHandler* _bannerHandler;
    IAdVideoHandler* _videoHandler;
    IAdNativeBannerHandler* _nativeBannerHandler;
    IAdInterstitialHandler* _interstitialHandler;
    Engine& _engine;
    Kind _interstitial;
    Kind _rewarded;
    Signal<IRewardedAdPlace*> _onVideoAvailable;
    Signal<EAdState> _onVideoUnavailable;
    Signal<> _onNetworkReady;
};

} // namespace Orvane::inline AdDomain
