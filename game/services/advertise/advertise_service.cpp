/*
 * Serves rewarded and interstitial ads through the ad module and reports their outcomes to
 * analytics. ShowAd keeps the caller's callback, the module answers through OnVideoReward, and
 * DeliverReward runs the callback from the update task. New rewarded ads are requested when the
 * network is ready, when the module says a load is due, on regained focus and after a show. The
 * stored no-ads flag cuts across this: rewards are then granted without an ad, and nothing is
 * loaded or shown. Initialization has to run before the module's signals are heard.
 */
#include "game/services/advertise/advertise_service.h"

#include <algorithm>
#include <utility>

#include "engine/scene/engine.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/remote_config_key.h"
#include "game/data/keys/time_keys.h"
#include "game/data/models/advertise_data_model.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_time_service.h"

namespace Pellory {
namespace {

constexpr std::string_view NO_ADS_KEY = "No_Ads";
constexpr TimeSpan NO_AD_USERS_COOLDOWN_TIME = TimeSpan::FromSeconds(60);
constexpr std::string_view REWARDED = "rewarded";
constexpr std::string_view INTERSTITIAL = "interstitial";

} // namespace

AdvertiseService::AdvertiseService(Engine& engine, IEvent& event, IUpdateTask& updateTask, IStorage& storage,
                                   IAdvertise& advertise, IAnalytic& analytic, IRemoteService& remoteService)
    : _engine(engine),
      _event(event),
      _storage(storage),
      _advertise(advertise),
      _analytic(analytic),
      _remoteService(remoteService),
      _places{{{"place0", *this}, {"place1", *this}, {"place2", *this}}} {
    updateTask.RegisterUpdateTask({this, &AdvertiseService::DeliverReward});
    // Until storage calls back, _dataModel is null, so the hero slot counts must not be used
    // before then.
    storage.LoadingModelAsync<AdvertiseDataModel>(AdvertiseDataModel::FILE_NAME, false,
                                                  {this, [this](AdvertiseDataModel& model) { _dataModel = &model; }});
}

void AdvertiseService::Initialization() {
    ListenToEvent<EEventType::OnApplicationStateChange>(_event, {this, &AdvertiseService::OnApplicationStateChange});
    _advertise.OnNetworkReady().Add({this, &AdvertiseService::RequestAd});
    _advertise.OnVideoLoadDue().Add({this, &AdvertiseService::RequestAd});
}

IRewardedAdPlace* AdvertiseService::RewardedAdPlace() {
    auto* loaded = FindLoadedPlace();
    // Falls back to the first place when none holds an ad, so the result is not null, and getting
    // a place does not mean that an ad is ready.
    return loaded ? loaded : &_places.front();
}

bool AdvertiseService::IsNoAds() const {
    // Read from storage on each call, with false for a key that was not written, so SetNoAds takes
    // effect at the next check.
    return _storage.GetValue(NO_ADS_KEY, false);
}

bool AdvertiseService::IsAdAvailable() const {
    // A loaded ad cannot be shown offline: saying that it can would leave the tap that asked for it unanswered.
    return IsNoAds() || (_engine.IsNetworkReachable() && _advertise.IsAnyVideoAdExist());
}

bool AdvertiseService::IsInterstitialAvailable() const {
    // The remote switches are not consulted here; CanShowInterstitial applies them to loading and
    // showing.
    return !IsNoAds() && _advertise.IsAnyInterstitialExist();
}

bool AdvertiseService::HasRewardedAdOnRenovate() const {
    return _remoteService.GetBoolValue(RemoteConfigKey::RewardedAdOnRenovate);
}

bool AdvertiseService::HasExtraAd() const {
    // Only the value 0 allows extra ads; with 1, for instance, CanShowInterstitial is false and no
    // interstitial is loaded or shown.
    return _remoteService.GetIntValue(RemoteConfigKey::FocusOnProgression) == 0;
}

void AdvertiseService::ShowAd(Action<bool> onDone, std::string_view placement) {
    // Kept as a string because the module's later reports on opening or failing do not carry the
    // placement that analytics needs.
    _rewardedPlacement = placement;
    if (IsNoAds()) {
        // Without ads the reward is paid inside this call, while a watched ad pays from
        // DeliverReward. The callback runs before the cooldown is written.
        onDone(true);
        _timeService->UpdateTime(TimeKeys::AD_COOLDOWN, NO_AD_USERS_COOLDOWN_TIME);
        return;
    }
    // Stored before the ad is shown, so the callback is in place however soon the module answers.
    _onShowDone = std::move(onDone);
    if (auto* place = FindLoadedPlace()) {
        _advertise.ShowVideoAd(place);
    }
}

void AdvertiseService::RequestAd() {
    if (IsNoAds()) {
        return;
    }
    // The ad module turns away what must wait out its pause.
    for (auto& place : _places) {
        // Stops at the first filled place. With all three empty, three loads are asked for; with
        // place0 empty and place1 filled, only place0 is, and OnVideoLoaded then asks for whatever
        // is still missing.
        if (_advertise.IsVideoAdExist(&place)) {
            return;
        }
        _advertise.LoadVideoAd(&place);
    }
}

void AdvertiseService::SetNoAds() {
    _storage.SetValue(NO_ADS_KEY, true);
}

void AdvertiseService::LoadInterstitialAd() {
    // An advert that will never be shown is not worth the network's time.
    if (CanShowInterstitial()) {
        _advertise.LoadInterstitialAd(this);
    }
}

void AdvertiseService::ShowInterstitialAd(std::string_view placement) {
    _interstitialPlacement = placement;
    if (CanShowInterstitial()) {
        _advertise.ShowInterstitialAd(this);
    }
}

void AdvertiseService::IncreaseHeroSlotWatchedAdCount(int count, int slotIndex) {
    _dataModel->IncreaseHeroSlotWatchedAdCount(count, slotIndex);
}

int AdvertiseService::GetWatchedAdCount(int slotIndex) const {
    return _dataModel->GetHeroSlotWatchedAdCount(slotIndex);
}

void AdvertiseService::OnVideoLoaded() {
    // After a pause one placement asked for them all; now that the network gives again, the others may ask too.
    for (auto& place : _places) {
        // Unlike RequestAd this does not stop at a filled place, so an empty place behind it is
        // asked for too.
        if (!_advertise.IsVideoAdExist(&place) && !IsNoAds()) {
            _advertise.LoadVideoAd(&place);
        }
    }
    BroadcastEvent<EEventType::OnAdAvailable>(_event);
    AnalyticExtension::LoadAdSucessEvent(_analytic, REWARDED);
}

void AdvertiseService::OnVideoLoadFailed(EAdState, int code, std::string_view message) {
    // The ad module paces the next try, and says when it is due.
    AnalyticExtension::LoadAdFailEvent(_analytic, REWARDED, code, message);
}

void AdvertiseService::OnVideoOpen(std::string_view mediationName, std::string_view response) {
    AnalyticExtension::ShowAdSuccessEvent(_analytic, REWARDED, _rewardedPlacement, mediationName, response);
}

void AdvertiseService::OnVideoPaidData(std::string_view mediationName, std::string_view currencyCode,
                                       std::int64_t amount, std::string_view precision) {
    // The amount is converted without scaling, so its unit stays the one the module reported.
    AnalyticExtension::AdRevenueEvent(_analytic, REWARDED, mediationName, currencyCode, static_cast<double>(amount),
                                      precision);
}

void AdvertiseService::OnVideoReward(bool hasReward) {
    // Only notes the result. The callback waits for DeliverReward, which keeps game code from
    // running inside the ad module's call.
    _hasReward = hasReward;
    _isShowDone = true;
}

void AdvertiseService::OnVideoShowFailed(EAdState, int statusCode, std::string_view message) {
    RequestAdIfOnline();
    AnalyticExtension::ShowAdFailEvent(_analytic, REWARDED, _rewardedPlacement, statusCode, message);
}

void AdvertiseService::OnInterstitialLoaded() {
    AnalyticExtension::LoadAdSucessEvent(_analytic, INTERSTITIAL);
}

void AdvertiseService::OnInterstitialOnAdLoadFailed(int statusCode, std::string_view message) {
    AnalyticExtension::LoadAdFailEvent(_analytic, INTERSTITIAL, statusCode, message);
}

void AdvertiseService::OnInterstitialOpen(std::string_view mediationName, std::string_view response) {
    AnalyticExtension::ShowAdSuccessEvent(_analytic, INTERSTITIAL, _interstitialPlacement, mediationName, response);
}

void AdvertiseService::OnInterstitialShowFailed(EAdState, int statusCode, std::string_view message) {
    AnalyticExtension::ShowAdFailEvent(_analytic, INTERSTITIAL, _interstitialPlacement, statusCode, message);
}

void AdvertiseService::OnInterstitialPaidData(std::string_view mediationName, std::string_view currencyCode,
                                              std::int64_t amount, std::string_view precision) {
    AnalyticExtension::AdRevenueEvent(_analytic, INTERSTITIAL, mediationName, currencyCode, static_cast<double>(amount),
                                      precision);
}

void AdvertiseService::DeliverReward() {
    // Clears the flag while reading it, so one result is handled in one update only.
    if (!std::exchange(_isShowDone, false)) {
        return;
    }
    // Taken out before the call: one ad pays once, and the callback may show the next.
    std::exchange(_onShowDone, {})(std::exchange(_hasReward, false));
    RequestAdIfOnline();
}

void AdvertiseService::OnApplicationStateChange(bool isFocused) {
    // Back from elsewhere the player may want an ad at once; one that must wait out a pause still waits.
    if (isFocused) {
        RequestAd();
    }
}

// Used after a show has ended or failed. Offline nothing is requested; the listener on
// OnNetworkReady asks once the connection is back.
void AdvertiseService::RequestAdIfOnline() {
    if (_engine.IsNetworkReachable()) {
        RequestAd();
    }
}

bool AdvertiseService::CanShowInterstitial() const {
    // Gates both loading and showing, so a switch that changes in between also holds back an
    // interstitial that is already loaded.
    return HasExtraAd() && _remoteService.GetBoolValue(RemoteConfigKey::IsShowInterstitialAdEnable) && !IsNoAds();
}

Pellory::RewardedAdPlace* AdvertiseService::FindLoadedPlace() {
    const auto found = std::ranges::find_if(_places, [this](auto& place) { return _advertise.IsVideoAdExist(&place); });
    // The first match in array order wins, so place0 goes before place1; null means that no place
    // holds an ad.
    return found != _places.end() ? &*found : nullptr;
}

} // namespace Pellory
