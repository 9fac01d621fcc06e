/*
 * Plays the part of an ad network and of time, to pin down when the ad module sends a request,
 * keeps an ad or lets one go. A single fake stands behind the configuration and both ad handlers;
 * it counts requests and hands out ads that stay unfilled, so a test reports each load, failure or
 * close to the module by hand. Request counts run on through a test and cover all placements of a
 * kind, so an expected count is a total. Pauses are bracketed by stepping to just before and just
 * after their end.
 */
#include <functional>

#include "engine/base/log.h"
#include "framework/core/task/quick_retry.h"
#include "framework/presentation/ad/ad_system.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

// Ignores what it is told, as the tests read results from request counts and ads; what matters is
// that each instance is a placement with an address of its own.
struct Place : IRewardedAdPlace {
    void OnVideoLoaded() override {}
    void OnVideoLoadFailed(EAdState, int, std::string_view) override {}
    void OnVideoReward(bool) override {}
    void OnVideoOpen(std::string_view, std::string_view) override {}
    void OnVideoShowFailed(EAdState, int, std::string_view) override {}
    void OnVideoPaidData(std::string_view, std::string_view, std::int64_t, std::string_view) override {}
};

struct Interruption : IInterstitialAdPlace {
    void OnInterstitialLoaded() override {}
    void OnInterstitialOnAdLoadFailed(int, std::string_view) override {}
    void OnInterstitialOpen(std::string_view, std::string_view) override {}
    void OnInterstitialShowFailed(EAdState, int, std::string_view) override {}
    void OnInterstitialPaidData(std::string_view, std::string_view, std::int64_t, std::string_view) override {}
    void OnInterstitialAdClosed() override {}
};

struct Ad : IRewardedAd, IInterstitialAd {
    bool IsAvailable() const override { return isAvailable; }
    EAdState Show() override {
        // As a network's ad, one that is on screen cannot be shown again.
        isAvailable = isAvailable && showResult != EAdState::Success;
        return showResult;
    }
    void Dispose() override { isAvailable = false, isDisposed = true; }

    bool isAvailable = true;
    // Tells an ad the module has let go of from one that was merely shown, since either way
    // isAvailable ends up false.
    bool isDisposed = false;
    EAdState showResult = EAdState::Success;
};

struct Network : IAdvertiseConfig, IAdVideoHandler, IAdInterstitialHandler {
    Behaviour& CoroutineHandler() const override { return *runner; }
    float WaitAfterNotExsit() const override { return 3; }
    float WaitAfterNoInternet() const override { return 5; }
    float DelayWhenIsRequesting() const override { return 1; }
    std::string GetAdUnitId(EAdHandlerType, EUnitAdType) const override { return {}; }
    SceneObject* AdUnitNativeBanner(EAdHandlerType) const override { return nullptr; }
    // A null placement in a rewarded call stands for this one, which is why the first test can
    // load and show with nullptr. For interstitials there is no such default, and a show with
    // nullptr gives None.
    IRewardedAdPlace* DefaultVideoAdPlace() const override { return &place; }
    IInterstitialAdPlace* DefaultInterstitialPlace() const override { return nullptr; }

    void Setup(Action<> onInitializeDone) override { onInitializeDone(); }
    std::shared_ptr<IRewardedAd> LoadVideoAd(IRewardedAdPlace&, IRewardedEventListener&) override {
        ++requestCount;
        return Requested();
    }
    std::shared_ptr<IInterstitialAd> LoadInterstitialAd(IInterstitialAdPlace&, IInterstitialEventListener&) override {
        ++interstitialRequestCount;
        return Requested();
    }

    /// An ad that loads until it is told what became of it.
    std::shared_ptr<Ad> Requested() {
        // Keeps a share of the ad, so a test can later fill or fail the very object that the
        // module received.
        auto& ad = requested.emplace_back(std::make_shared<Ad>());
        ad->isAvailable = false;
        return ad;
    }

    Behaviour* runner = nullptr;
    mutable Place place;
    int requestCount = 0;
    int interstitialRequestCount = 0;
    // Holds both kinds in the order of request, so back() is the ad of the latest request,
    // whichever its kind.
    std::vector<std::shared_ptr<Ad>> requested;
};

class AdSystemTest : public Testing::FrameworkFixture {
protected:
    void AddServices(ServiceCollection& services) override {
        // Comes first because CoroutineHandler dereferences runner, which is null until now.
        network.runner = &GetEngine().CreateObject("Runner").AddBehaviour<Behaviour>();
        services.AddSingleton<IAdvertiseConfig>(network);
        services.AddSingleton<IAdVideoHandler>(network);
        services.AddSingleton<IAdInterstitialHandler>(network);
        services.AddSingleton<AdSystem>(&AdSystem::WaitForLoading);
    }

    /// Counts how often the module has said that a rewarded load is due again.
    int ListenForDueLoads() {
        Get<AdSystem>().OnVideoLoadDue().Add(Action<>::Unowned([this] { ++dueLoads; }));
        return dueLoads;
    }

    Log::Capture log;
    Network network;
    std::shared_ptr<Ad> ad = std::make_shared<Ad>();
    int dueLoads = 0;
};

TEST_F(AdSystemTest, APlacementAsksAgainOnlyOnceItsAdIsGone) {
    Start();
    auto& ads = Get<AdSystem>();
    ads.LoadVideoAd(nullptr);
    EXPECT_EQ(ads.ShowVideoAd(nullptr), EAdState::NotRequest);
    // The fixture's own ad is reported instead of the requested one, because network.requested
    // would keep its ads alive and the check for release below could not succeed.
    ads.OnRewardedAdLoaded(ad, &network.place);
    EXPECT_EQ(ads.ShowVideoAd(nullptr), EAdState::Success);
    EXPECT_EQ(network.requestCount, 1);

    const std::weak_ptr<Ad> released = ad;
    // Moving gives up the fixture's share, so from here on the module decides how long the ad
    // lives. The ad had been filled, so this is no failed load and no pause holds back the request
    // that follows.
    ads.OnRewardedAdFailed(std::move(ad), &network.place);
    EXPECT_FALSE(released.expired()) << "it is still inside its own callback";
    ads.LoadVideoAd(nullptr);
    EXPECT_EQ(network.requestCount, 2);
    StepFrame();
    EXPECT_TRUE(released.expired());
}

TEST_F(AdSystemTest, AnOfflineShowIsFollowedUpUntilANewAdIsRequested) {
    Start();
    auto& ads = Get<AdSystem>();
    ads.OnRewardedAdLoaded(ad, &network.place);
    GetEngine().SetNetworkReachable(false);
    EXPECT_EQ(ads.ShowVideoAd(nullptr), EAdState::NoInternet);
    GetEngine().SetNetworkReachable(true);
    // Twenty seconds online bring no request while the unshown ad fills the placement. The count
    // is read after the close, so zero covers this wait as well as the close itself.
    Step(20);
    ads.OnRewardedAdClosed(ad, &network.place);
    EXPECT_EQ(network.requestCount, 0) << "the module asks for nothing by itself";
    // Just over the one second of DelayWhenIsRequesting; the request comes from the follow-up
    // begun by the offline show, as the test calls no load.
    Step(1.1);
    EXPECT_EQ(network.requestCount, 1);
}

TEST_F(AdSystemTest, AfterAFailedLoadOneRequestAtATimeTriesAgainOnceThePauseIsOver) {
    Start();
    auto& ads = Get<AdSystem>();
    Place other;
    Interruption interruption;
    ads.LoadVideoAd(&network.place);
    ads.LoadVideoAd(&other);
    ASSERT_EQ(network.requestCount, 2);
    ads.OnRewardedAdFailed(nullptr, &network.place);
    ads.OnRewardedAdFailed(nullptr, &other);

    // How long after the failures, and how many requests the two placements have then made in all.
    for (const auto& [seconds, requests] :
         std::vector<std::pair<double, int>>{{1.9, 2}, {0.2, 3}, {3.8, 3}, {0.3, 4}}) {
        // The steps add up: 1.9 + 0.2 = 2.1 seconds brings one request for the two placements, and
        // 3.8 + 0.3 = 4.1 seconds after the next failure brings one more, so the pause has doubled
        // from about 2 to about 4.
        Step(seconds);
        ads.LoadVideoAd(&network.place);
        ads.LoadVideoAd(&other);
        EXPECT_EQ(network.requestCount, requests) << "the failures together count once, and one request probes";
        if (network.requestCount > 2) {
            // In the third round no request is under way, as the pause still runs. The failure
            // reported then must not lengthen it, or the fourth round would get no request after
            // 0.3 seconds more.
            ads.OnRewardedAdFailed(nullptr, &network.place);
        }
    }
    ads.LoadVideoAd(&other);
    EXPECT_EQ(network.requestCount, 4) << "the pause after the third failure runs";
    ads.LoadInterstitialAd(&interruption);
    EXPECT_EQ(network.interstitialRequestCount, 1) << "interstitials have a pause of their own";

    Step(8.1);
    ads.LoadVideoAd(&network.place);
    ads.LoadVideoAd(&other);
    EXPECT_EQ(network.requestCount, 5);
    ads.OnRewardedAdLoaded(ad, &network.place);
    ads.LoadVideoAd(&other);
    EXPECT_EQ(network.requestCount, 6) << "a load that filled ends the pause";
}

TEST_F(AdSystemTest, AnUnansweredRequestIsTakenAsLostAndItsPlacementAsksAgainOnceThePauseIsOver) {
    Start();
    auto& ads = Get<AdSystem>();
    Place other;
    Place third;
    Interruption interruption;
    ListenForDueLoads();
    // Each kind, with its way to ask for its placement, to fill the last request, and the count of its requests.
    const std::vector<std::tuple<std::string_view, std::function<void()>, std::function<void()>, const int*>> kinds = {
        {"rewarded", [&] { ads.LoadVideoAd(&network.place); },
         [&] { ads.OnRewardedAdLoaded(network.requested.back(), &network.place); }, &network.requestCount},
        {"interstitial", [&] { ads.LoadInterstitialAd(&interruption); },
         [&] { ads.OnInterstitialAdLoaded(network.requested.back(), &interruption); },
         &network.interstitialRequestCount},
    };
    for (const auto& [kind, load, fill, requests] : kinds) {
        load();
        ASSERT_EQ(*requests, 1) << kind;
        const std::shared_ptr<Ad> unanswered = network.requested.back();
        Step(AdSystem::LONGEST_ANSWER_SECONDS - 0.1);
        load();
        EXPECT_EQ(*requests, 1) << kind << ": its request may still be answered";
        EXPECT_FALSE(unanswered->isDisposed) << kind;

        Step(0.2);
        EXPECT_TRUE(unanswered->isDisposed) << kind << ": a late answer is dropped with its ad";
        load();
        EXPECT_EQ(*requests, 1) << kind << ": it failed, and its pause runs";
        Step(QuickRetry::FIRST_PAUSE_SECONDS);
        load();
        EXPECT_EQ(*requests, 2) << kind;
        // Answers the second request; left open, the rewarded one would be lost in turn while the
        // interstitial round steps through more than LONGEST_ANSWER_SECONDS.
        fill();
    }
    EXPECT_EQ(dueLoads, 1) << "the end of the rewarded pause is told";

    // While the probe after a failure goes unanswered, it holds back the other placements only until it is lost.
    ads.LoadVideoAd(&other);
    ads.OnRewardedAdFailed(network.requested.back(), &other);
    Step(QuickRetry::FIRST_PAUSE_SECONDS + 0.1);
    ads.LoadVideoAd(&other);
    ads.LoadVideoAd(&third);
    ASSERT_EQ(network.requestCount, 4);
    Step(AdSystem::LONGEST_ANSWER_SECONDS - 0.1);
    ads.LoadVideoAd(&third);
    EXPECT_EQ(network.requestCount, 4);
    // The probe is lost 0.1 seconds into this step and a doubled pause follows, so the step ends
    // 0.1 seconds after that pause.
    Step(0.2 + QuickRetry::FIRST_PAUSE_SECONDS * 2);
    ads.LoadVideoAd(&third);
    EXPECT_EQ(network.requestCount, 5) << "the probe was lost, and the pause after it is over";
}

TEST_F(AdSystemTest, TheEndOfAPauseAfterAFailedLoadIsToldOnceOnAFrameOnline) {
    Start();
    auto& ads = Get<AdSystem>();
    ListenForDueLoads();
    const auto failToLoad = [&] {
        ads.LoadVideoAd(&network.place);
        ads.OnRewardedAdFailed(network.requested.back(), &network.place);
    };
    failToLoad();
    Step(1.9);
    EXPECT_EQ(dueLoads, 0);
    GetEngine().SetNetworkReachable(false);
    // The pause ends in this step at about 2 seconds, but the notice waits for the network to come
    // back.
    Step(0.2);
    EXPECT_EQ(dueLoads, 0) << "offline";
    GetEngine().SetNetworkReachable(true);
    StepFrame();
    EXPECT_EQ(dueLoads, 1);
    Step(10);
    EXPECT_EQ(dueLoads, 1) << "once";

    failToLoad();
    Step(4.1);
    EXPECT_EQ(dueLoads, 2) << "the pause has doubled";

    ads.LoadVideoAd(&network.place);
    ads.OnRewardedAdLoaded(ad, &network.place);
    ad->showResult = EAdState::NotLoaded;
    // This callback reports failed loads and failed shows alike; the module has already been given
    // this ad as loaded, so it takes this for a failed show.
    ads.OnRewardedAdFailed(ad, &network.place);
    Step(10);
    EXPECT_EQ(dueLoads, 2) << "an ad that failed to show owes no retry";
}

TEST_F(AdSystemTest, AnAdTakenBackUnshownFreesItsPlacementButOneOnScreenHoldsItUntilClosed) {
    Start();
    auto& ads = Get<AdSystem>();
    Interruption interruption;
    using AdAction = std::function<void(std::shared_ptr<Ad>)>;
    // Each kind, with its way to ask for its placement, to fill it, to show its ad and to close it, and its requests.
    const std::vector<
        std::tuple<std::string_view, std::function<void()>, AdAction, std::function<EAdState()>, AdAction, const int*>>
        kinds = {
            {"rewarded", [&] { ads.LoadVideoAd(&network.place); },
             [&](std::shared_ptr<Ad> filled) { ads.OnRewardedAdLoaded(std::move(filled), &network.place); },
             [&] { return ads.ShowVideoAd(&network.place); },
             [&](std::shared_ptr<Ad> shown) { ads.OnRewardedAdClosed(std::move(shown), &network.place); },
             &network.requestCount},
            {"interstitial", [&] { ads.LoadInterstitialAd(&interruption); },
             [&](std::shared_ptr<Ad> filled) { ads.OnInterstitialAdLoaded(std::move(filled), &interruption); },
             [&] { return ads.ShowInterstitialAd(&interruption); },
             [&](std::shared_ptr<Ad> shown) { ads.OnInterstitialAdClosed(std::move(shown), &interruption); },
             &network.interstitialRequestCount},
        };
    for (const auto& [kind, load, fill, show, close, requests] : kinds) {
        const auto takenBack = std::make_shared<Ad>();
        load();
        fill(takenBack);
        // An ad can lapse without a show, and the module is not told; it finds out when the next
        // load is asked for.
        takenBack->isAvailable = false;
        load();
        EXPECT_EQ(*requests, 2) << kind << ": no news will come of the ad that the network took back";
        EXPECT_TRUE(takenBack->isDisposed) << kind;

        const auto shown = std::make_shared<Ad>();
        fill(shown);
        ASSERT_EQ(show(), EAdState::Success) << kind;
        // The ad on screen also reports itself unavailable, so the module must remember the
        // successful show; going by IsAvailable alone would dispose an ad in use and request
        // another.
        load();
        EXPECT_EQ(*requests, 2) << kind << ": the ad on screen is kept";
        EXPECT_FALSE(shown->isDisposed) << kind;
        close(shown);
        load();
        EXPECT_EQ(*requests, 3) << kind;
    }
}

TEST_F(AdSystemTest, AnInterstitialShowsOfflineButIsNeverReplacedUnasked) {
    Start();
    auto& ads = Get<AdSystem>();
    Interruption place;
    EXPECT_EQ(ads.ShowInterstitialAd(nullptr), EAdState::None);
    ads.LoadInterstitialAd(&place);
    ads.LoadInterstitialAd(&place);
    EXPECT_EQ(ads.ShowInterstitialAd(&place), EAdState::NotRequest);

    ads.OnInterstitialAdLoaded(ad, &place);
    GetEngine().SetNetworkReachable(false);
    EXPECT_EQ(ads.ShowInterstitialAd(&place), EAdState::Success);
    // Back online before the wait, so the missing request cannot be put down to the network.
    GetEngine().SetNetworkReachable(true);
    ads.OnInterstitialAdClosed(ad, &place);
    Step(10);
    EXPECT_FALSE(ads.IsAnyInterstitialExist());
    EXPECT_EQ(network.interstitialRequestCount, 1);
    ads.LoadInterstitialAd(&place);
    EXPECT_EQ(network.interstitialRequestCount, 2);
}

} // namespace
} // namespace Orvane
