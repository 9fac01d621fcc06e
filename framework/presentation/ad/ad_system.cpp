#include "framework/presentation/ad/ad_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Orvane::inline AdDomain {
namespace {

constexpr float SETUP_DELAY_SECONDS = 0.2f;
/// With nothing to fill, asking again at once would ask on every frame; after two minutes the player would wait too
/// long for an ad that has come back.
constexpr double FIRST_RETRY_SECONDS = 2.0;
constexpr double LONGEST_RETRY_SECONDS = 120.0;

} // namespace

AdSystem::AdSystem(const IAdvertiseConfig& adConfig, IAdBannerHandler* bannerHandler, IAdVideoHandler* adVideoHandler,
                   IAdNativeBannerHandler* adNativeBannerHandler, IAdInterstitialHandler* adInterstitialHandler,
                   Engine& engine)
    : _adConfig(adConfig),
      _bannerHandler(bannerHandler),
      _videoHandler(adVideoHandler),
      _nativeBannerHandler(adNativeBannerHandler),
      _interstitialHandler(adInterstitialHandler),
      _engine(engine),
      _interstitial{{}, {FIRST_RETRY_SECONDS, LONGEST_RETRY_SECONDS}},
      _rewarded{{}, {FIRST_RETRY_SECONDS, LONGEST_RETRY_SECONDS}} {}

Task<> AdSystem::WaitForLoading() {
    if (!_adConfig.DefaultVideoAdPlace()) {
        Log::Error("The Default VideoAd Place is null");
    }
    if (!_adConfig.DefaultInterstitialPlace()) {
        Log::Error("The Default Interstitial Place is null");
    }
    if (_videoHandler) {
        co_await _engine.Delay(SETUP_DELAY_SECONDS);
        _videoHandler->Setup({this, [this] { _onNetworkReady(); }});
    }
}

bool AdSystem::IsVideoAdExist(IRewardedAdPlace* place) const {
    return AvailableAd(_rewarded.table, OrDefault(place)) != nullptr;
}

bool AdSystem::IsInterstitialExist(IInterstitialAdPlace* place) const {
    return AvailableAd(_interstitial.table, OrDefault(place)) != nullptr;
}

bool AdSystem::IsAnyVideoAdExist() const {
    return HasAvailableAd(_rewarded.table);
}

bool AdSystem::IsAnyInterstitialExist() const {
    return HasAvailableAd(_interstitial.table);
}

void AdSystem::LoadVideoAd(IRewardedAdPlace* place) {
    place = OrDefault(place);
    if (_videoHandler && BeginRequest(_rewarded, place)) {
        _videoHandler->LoadVideoAd(*place, *this);
    }
}

void AdSystem::LoadInterstitialAd(IInterstitialAdPlace* place) {
    place = OrDefault(place);
    if (_interstitialHandler && BeginRequest(_interstitial, place)) {
        _interstitialHandler->LoadInterstitialAd(*place, *this);
    }
}

EAdState AdSystem::ShowVideoAd(IRewardedAdPlace* place) {
    place = OrDefault(place);
    if (!_engine.IsNetworkReachable()) {
        StartCheckVideo(_adConfig.WaitAfterNoInternet(), place);
        return EAdState::NoInternet;
    }
    if (!place) {
        return EAdState::None;
    }
    const std::shared_ptr<IAd> ad = AvailableAd(_rewarded.table, place);
    if (!ad) {
        return EAdState::NotRequest;
    }
    const EAdState result = ad->Show();
    if (result == EAdState::Success) {
        LoadVideoAd(place);
    } else {
        StartCheckVideo(_adConfig.WaitAfterNotExsit(), place);
        _onVideoUnavailable(result);
    }
    return result;
}

EAdState AdSystem::ShowInterstitialAd(IInterstitialAdPlace* place) {
    place = OrDefault(place);
    if (!place) {
        return EAdState::None;
    }
    const std::shared_ptr<IAd> ad = AvailableAd(_interstitial.table, place);
    return ad ? ad->Show() : EAdState::NotRequest;
}

bool AdSystem::IsVideoLoadDue() const {
    return _rewarded.backOff.IsDue(SteadyNow());
}

void AdSystem::OnRewardedAdLoaded(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) {
    _onVideoAvailable(place);
    Loaded(_rewarded, place, std::move(rewardedAd));
}

void AdSystem::OnRewardedAdFailed(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) {
    Failed(_rewarded, place, std::move(rewardedAd));
}

void AdSystem::OnRewardedAdClosed(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) {
    Release(_rewarded.table, place, std::move(rewardedAd));
}

void AdSystem::OnInterstitialAdLoaded(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) {
    Loaded(_interstitial, place, std::move(interstitialAd));
}

void AdSystem::OnInterstitialAdFailed(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) {
    Failed(_interstitial, place, std::move(interstitialAd));
}

void AdSystem::OnInterstitialAdClosed(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) {
    Release(_interstitial.table, place, std::move(interstitialAd));
}

std::shared_ptr<IAd> AdSystem::AvailableAd(const AdTable& table, const void* place) {
    const auto found = table.find(place);
    return found != table.end() && found->second && found->second->IsAvailable() ? found->second : nullptr;
}

bool AdSystem::HasAvailableAd(const AdTable& table) {
    return std::ranges::any_of(table, [](const auto& entry) { return entry.second && entry.second->IsAvailable(); });
}

bool AdSystem::HasPendingRequest(const AdTable& table) {
    return std::ranges::any_of(table, [](const auto& entry) { return !entry.second; });
}

IRewardedAdPlace* AdSystem::OrDefault(IRewardedAdPlace* place) const {
    return place ? place : _adConfig.DefaultVideoAdPlace();
}

IInterstitialAdPlace* AdSystem::OrDefault(IInterstitialAdPlace* place) const {
    return place ? place : _adConfig.DefaultInterstitialPlace();
}

bool AdSystem::BeginRequest(Kind& kind, const void* place) const {
    if (!_engine.IsNetworkReachable() || !place || !kind.backOff.IsDue(SteadyNow())) {
        return false;
    }
    // While the network has nothing to give, one request finds out for every placement of the kind; one that has gone
    // unanswered for longer than the longest pause is taken for lost.
    const double now = SteadyNow();
    if (kind.backOff.IsPausing() && HasPendingRequest(kind.table) && now < kind.requestedAt + LONGEST_RETRY_SECONDS) {
        return false;
    }
    if (!kind.table.try_emplace(place).second) {
        return false;
    }
    kind.requestedAt = now;
    return true;
}

void AdSystem::Loaded(Kind& kind, const void* place, std::shared_ptr<IAd> ad) {
    kind.backOff.Succeeded();
    kind.table[place] = std::move(ad);
}

void AdSystem::Failed(Kind& kind, const void* place, std::shared_ptr<IAd> ad) {
    // An ad that failed to show says nothing of whether the network has another.
    if (const auto found = kind.table.find(place); found != kind.table.end() && !found->second) {
        kind.backOff.Failed(SteadyNow());
    }
    Release(kind.table, place, std::move(ad));
}

void AdSystem::Release(AdTable& table, const void* place, std::shared_ptr<IAd> ad) {
    table.erase(place);
    if (ad) {
        ad->Dispose();
        // The ad is still inside the call that brought us here; the empty call only keeps it alive.
        _engine.Post({this, [ad] {}});
    }
}

double AdSystem::SteadyNow() const {
    return _engine.SteadyClock().Seconds();
}

void AdSystem::StartCheckVideo(float seconds, IRewardedAdPlace* place) {
    _adConfig.CoroutineHandler().StartRoutine(CheckVideo(seconds, place));
}

Routine AdSystem::CheckVideo(float seconds, IRewardedAdPlace* place) {
    co_await WaitForSeconds(seconds);
    while (IsVideoAdExist(place)) {
        co_await WaitForSeconds(_adConfig.DelayWhenIsRequesting());
    }
    LoadVideoAd(place);
}

} // namespace Orvane::inline AdDomain
