/*
 * Answers the watched-ad count with zero and sends every other ad call to NotImplemented(). It
 * suits code that only asks how many ads were watched; code that checks availability or shows an
 * ad needs more than this double gives.
 */
#pragma once

#include "game/doubles/not_implemented.h"
#include "game/services/abstraction/i_advertise_service.h"

namespace Pellory {

/// A player who has watched no ads.
class FakeAdvertiseService final : public IAdvertiseService {
public:
    // The argument is ignored, so the count is zero whatever is asked for and does not rise.
    int GetWatchedAdCount(int) const override { return 0; }

    // There is no return statement here or in the other value-returning stubs, so they depend on
    // NotImplemented() not returning.
    IInterstitialAdPlace* InterstitialAdPlace() override { NotImplemented(); }
    IRewardedAdPlace* RewardedAdPlace() override { NotImplemented(); }
    bool IsNoAds() const override { NotImplemented(); }
    bool IsAdAvailable() const override { NotImplemented(); }
    bool IsInterstitialAvailable() const override { NotImplemented(); }
    bool HasRewardedAdOnRenovate() const override { NotImplemented(); }
    bool HasExtraAd() const override { NotImplemented(); }
    // The callback is not invoked, so code waiting for an ad's outcome gets no answer, not even
    // false.
    void ShowAd(Action<bool>, std::string_view) override { NotImplemented(); }
    void RequestAd() override { NotImplemented(); }
    void SetNoAds() override { NotImplemented(); }
    void LoadInterstitialAd() override { NotImplemented(); }
    void ShowInterstitialAd(std::string_view) override { NotImplemented(); }
    void OnVideoLoaded() override { NotImplemented(); }
    void OnVideoLoadFailed(EAdState, int, std::string_view) override { NotImplemented(); }
    void OnVideoOpen(std::string_view, std::string_view) override { NotImplemented(); }
    void OnVideoPaidData(std::string_view, std::string_view, std::int64_t, std::string_view) override {
        NotImplemented();
    }
    void OnVideoReward(bool) override { NotImplemented(); }
    void OnVideoShowFailed(EAdState, int, std::string_view) override { NotImplemented(); }
    void IncreaseHeroSlotWatchedAdCount(int, int) override { NotImplemented(); }
};

} // namespace Pellory
