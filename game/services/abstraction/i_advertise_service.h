#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/delegate.h"
#include "framework/presentation/ad/i_interstitial_ad_place.h"
#include "framework/presentation/ad/i_rewarded_ad_place.h"
#include "game/pellory.h"

namespace Pellory {

/// The game's one door to ads.
class IAdvertiseService {
public:
    virtual ~IAdvertiseService() = default;

    virtual IInterstitialAdPlace* InterstitialAdPlace() = 0;
    /// The first placement that holds a loaded ad, else the first of all.
    virtual IRewardedAdPlace* RewardedAdPlace() = 0;
    virtual bool IsNoAds() const = 0;
    /// Always true for a player who bought the removal of ads: the reward is then free.
    virtual bool IsAdAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool HasRewardedAdOnRenovate() const = 0;
    virtual bool HasExtraAd() const = 0;

    /// `onDone` is told whether the reward was earned. It is never called for an ad that is skipped or fails to show.
    virtual void ShowAd(Action<bool> onDone, std::string_view placement) = 0;
    virtual void RequestAd() = 0;
    virtual void SetNoAds() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd(std::string_view placement) = 0;

    virtual void OnVideoLoaded() = 0;
    virtual void OnVideoLoadFailed(EAdState state, int code, std::string_view message) = 0;
    virtual void OnVideoOpen(std::string_view mediationName, std::string_view response) = 0;
    virtual void OnVideoPaidData(std::string_view mediationName, std::string_view currencyCode, std::int64_t amount,
                                 std::string_view precision) = 0;
    virtual void OnVideoReward(bool hasReward) = 0;
    virtual void OnVideoShowFailed(EAdState state, int statusCode, std::string_view message) = 0;

    virtual void IncreaseHeroSlotWatchedAdCount(int count, int slotIndex) = 0;
    virtual int GetWatchedAdCount(int slotIndex) const = 0;
};

} // namespace Pellory
