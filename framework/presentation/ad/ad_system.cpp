#include "framework/presentation/ad/ad_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Orvane::inline AdDomain {
namespace {

constexpr float SETUP_DELAY_SECONDS = 0.2f;

} // namespace

AdSystem::AdSystem(const IAdvertiseConfig& adConfig, IAdBannerHandler* bannerHandler, IAdVideoHandler* adVideoHandler,
                   IAdNativeBannerHandler* adNativeBannerHandler, IAdInterstitialHandler* adInterstitialHandler,
                   Engine& engine)
    : _adConfig(adConfig),
      _bannerHandler(bannerHandler),
      _videoHandler(adVideoHandler),
      _nativeBannerHandler(adNativeBannerHandler),
      _interstitialHandler(adInterstitialHandler),
      _engine(engine) {}

Task<> AdSystem::WaitForLoading() {
    if (!_adConfig.DefaultVideoAdPlace()) {
        Log::Error("The Default VideoAd Place is null");
    }
    if (!_adConfig.DefaultInterstitialPlace()) {
        Log::Error("The Default Interstitial Place is null");
    }
    if (_videoHandler) {
        co_await _engine.Delay(SETUP_DELAY_SECONDS);
        _videoHandler->Setup({this, [this] { LoadVideoAd(nullptr); }});
    }
}

bool AdSystem::IsVideoAdExist(IRewardedAdPlace* place) const {
    return AvailableAd(_rewardedTable, OrDefault(place)) != nullptr;
}

bool AdSystem::IsInterstitialExist(IInterstitialAdPlace* place) const {
    return AvailableAd(_interstitialTable, OrDefault(place)) != nullptr;
}

bool AdSystem::IsAnyVideoAdExist() const {
    return HasAvailableAd(_rewardedTable);
}

bool AdSystem::IsAnyInterstitialExist() const {
    return HasAvailableAd(_interstitialTable);
}

void AdSystem::LoadVideoAd(IRewardedAdPlace* place) {
    place = OrDefault(place);
    if (BeginRequest(_rewardedTable, place) && _videoHandler) {
        _videoHandler->LoadVideoAd(*place, *this);
    }
}

void AdSystem::LoadInterstitialAd(IInterstitialAdPlace* place) {
    place = OrDefault(place);
    if (BeginRequest(_interstitialTable, place) && _interstitialHandler) {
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
    const std::shared_ptr<IAd> ad = AvailableAd(_rewardedTable, place);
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
    const std::shared_ptr<IAd> ad = AvailableAd(_interstitialTable, place);
    return ad ? ad->Show() : EAdState::NotRequest;
}

void AdSystem::OnRewardedAdLoaded(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) {
    _onVideoAvailable(place);
    _rewardedTable[place] = std::move(rewardedAd);
}

void AdSystem::OnRewardedAdFailed(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) {
    Release(_rewardedTable, place, std::move(rewardedAd));
}

void AdSystem::OnRewardedAdClosed(std::shared_ptr<IRewardedAd> rewardedAd, IRewardedAdPlace* place) {
    Release(_rewardedTable, place, std::move(rewardedAd));
}

void AdSystem::OnInterstitialAdLoaded(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) {
    _interstitialTable[place] = std::move(interstitialAd);
}

void AdSystem::OnInterstitialAdFailed(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) {
    Release(_interstitialTable, place, std::move(interstitialAd));
}

void AdSystem::OnInterstitialAdClosed(std::shared_ptr<IInterstitialAd> interstitialAd, IInterstitialAdPlace* place) {
    Release(_interstitialTable, place, std::move(interstitialAd));
}

std::shared_ptr<IAd> AdSystem::AvailableAd(const AdTable& table, const void* place) {
    const auto found = table.find(place);
    return found != table.end() && found->second && found->second->IsAvailable() ? found->second : nullptr;
}

bool AdSystem::HasAvailableAd(const AdTable& table) {
    return std::ranges::any_of(table, [](const auto& entry) { return entry.second && entry.second->IsAvailable(); });
}

IRewardedAdPlace* AdSystem::OrDefault(IRewardedAdPlace* place) const {
    return place ? place : _adConfig.DefaultVideoAdPlace();
}

IInterstitialAdPlace* AdSystem::OrDefault(IInterstitialAdPlace* place) const {
    return place ? place : _adConfig.DefaultInterstitialPlace();
}

bool AdSystem::BeginRequest(AdTable& table, const void* place) const {
    return _engine.IsNetworkReachable() && place && table.try_emplace(place).second;
}

void AdSystem::Release(AdTable& table, const void* place, std::shared_ptr<IAd> ad) {
    table.erase(place);
    if (ad) {
        ad->Dispose();
        // The ad is still inside the call that brought us here; the empty call only keeps it alive.
        _engine.Post({this, [ad] {}});
    }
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
