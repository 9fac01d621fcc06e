/*
 * Stands between the game and the ad module for both kinds of ad. Callers ask through the
 * availability, load and show methods; the module answers through the OnVideo and OnInterstitial
 * handlers, the former relayed by the places. The two sides meet in a few fields: the waiting
 * callback, the result with its flag, and the placement names for analytics. There is one callback
 * slot, so one rewarded show is tracked at a time.
 */
#pragma once

#include <array>
#include <string>
#include <tuple>

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_storage.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/ad/i_advertise.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/advertise/rewarded_ad_place.h"

namespace Orvane {
class Engine;
}

namespace Pellory {

class AdvertiseDataModel;
class IRemoteService;
class ITimeService;

/// Keeps three rewarded placements filled, is itself the interstitial placement, and reports every outcome.
class AdvertiseService final : public IAdvertiseService, public IInterstitialAdPlace, public Trackable {
public:
    using Dependencies = Needs<Engine&, IEvent&, IUpdateTask&, IStorage&, IAdvertise&, IAnalytic&, IRemoteService&>;

    AdvertiseService(Engine& engine, IEvent& event, IUpdateTask& updateTask, IStorage& storage, IAdvertise& advertise,
                     IAnalytic& analytic, IRemoteService& remoteService);
    // Exposes the pointer itself so that it can be filled after construction. ShowAd uses it
    // unchecked when ads are removed, so it must be set by then.
    auto Injected() { return std::tie(_timeService); }
    void Initialization();

    IInterstitialAdPlace* InterstitialAdPlace() override { return this; }
    IRewardedAdPlace* RewardedAdPlace() override;
    bool IsNoAds() const override;
    bool IsAdAvailable() const override;
    bool IsInterstitialAvailable() const override;
    bool HasRewardedAdOnRenovate() const override;
    bool HasExtraAd() const override;
    void ShowAd(Action<bool> onDone, std::string_view placement) override;
    void RequestAd() override;
    void SetNoAds() override;
    void LoadInterstitialAd() override;
    void ShowInterstitialAd(std::string_view placement) override;
    void IncreaseHeroSlotWatchedAdCount(int count, int slotIndex) override;
    int GetWatchedAdCount(int slotIndex) const override;

    void OnVideoLoaded() override;
    void OnVideoLoadFailed(EAdState state, int code, std::string_view message) override;
    void OnVideoOpen(std::string_view mediationName, std::string_view response) override;
    void OnVideoPaidData(std::string_view mediationName, std::string_view currencyCode, std::int64_t amount,
                         std::string_view precision) override;
    void OnVideoReward(bool hasReward) override;
    void OnVideoShowFailed(EAdState state, int statusCode, std::string_view message) override;

    void OnInterstitialLoaded() override;
    void OnInterstitialOnAdLoadFailed(int statusCode, std::string_view message) override;
    void OnInterstitialOpen(std::string_view mediationName, std::string_view response) override;
    void OnInterstitialShowFailed(EAdState state, int statusCode, std::string_view message) override;
    void OnInterstitialPaidData(std::string_view mediationName, std::string_view currencyCode, std::int64_t amount,
                                std::string_view precision) override;
    // No callback waits for an interstitial to close, and the next load starts only when
    // LoadInterstitialAd is called.
    void OnInterstitialAdClosed() override {}

private:
    // Goes together with the list of places in the constructor: a larger number without another
    // entry does not compile, because a place has no default constructor.
    static constexpr std::size_t REWARDED_AD_PLACES_LENGTH = 3;

    void DeliverReward();
    void OnApplicationStateChange(bool isFocused);
    void RequestAdIfOnline();
    bool CanShowInterstitial() const;
    Pellory::RewardedAdPlace* FindLoadedPlace();

    Engine& _engine;
    IEvent& _event;
    IStorage& _storage;
    IAdvertise& _advertise;
    IAnalytic& _analytic;
    IRemoteService& _remoteService;
    ITimeService* _timeService = nullptr;
    // Not owned; null until storage delivers the model.
    AdvertiseDataModel* _dataModel = nullptr;

    // Each place refers back to this service, and the ad module is handed the places' addresses,
    // so neither may move while ads are in use.
    std::array<Pellory::RewardedAdPlace, REWARDED_AD_PLACES_LENGTH> _places;
    // Set by ShowAd and emptied by DeliverReward before it is called; a further ShowAd replaces a
    // callback still waiting.
    Action<bool> _onShowDone;
    // Has a meaning only while _isShowDone is set; DeliverReward resets both.
    bool _hasReward = false;
    bool _isShowDone = false;
    std::string _rewardedPlacement;
    std::string _interstitialPlacement;
};

} // namespace Pellory
