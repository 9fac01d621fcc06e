/*
 * Plays adverts in the running game against the local ad network, which the tests make fail to
 * load, fail to show, stay silent or lose what it loaded. The ads service puts an ad on the screen
 * as a card, and the callback adds to the rewards count, which starts at 0 in each test. The
 * network's own counts tell how often the game asked for an ad. Behaviour that must already hold
 * for the first loads is set between Launch and AwaitStart, after stopping the game that SetUp
 * started.
 */
#include <functional>

#include "framework/core/task/quick_retry.h"
#include "framework/presentation/ad/ad_system.h"
#include "game/data/keys/time_keys.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

class AdvertiseTest : public PlaytestFixture {
protected:
    void SetUp() override { Start(); }

    IAdvertiseService& Ads() const { return Get<IAdvertiseService>(); }
    bool IsCardUp() const { return CanTap("AdCard/closeButton"); }

    // The bool adds 1 for an ad that earned its reward and 0 for one that did not, so a callback
    // made twice would show as a reward too many. The short wait lets the card appear and counts
    // towards the ad's running time.
    void ShowAd() {
        Ads().ShowAd(Action<bool>::Unowned([this](bool hasReward) { rewards += hasReward; }), "test");
        Wait(0.2);
    }

    int rewards = 0;
};

TEST_F(AdvertiseTest, AnAdWatchedToItsEndPaysOnceAndTheNextIsLoaded) {
    for (int watched = 1; watched <= 5; ++watched) {
        ASSERT_TRUE(Ads().IsAdAvailable());
        ShowAd();
        EXPECT_EQ(Targets().size(), 1U) << "the card covers everything";
        EXPECT_THAT(Texts(), ::testing::IsSupersetOf({"Placeholder advert", "3"}));
        // With the 0.2 s in ShowAd this makes 2.7 s, just short of the three seconds on the card.
        // The next second takes it to 3.7 s, past the end.
        Wait(2.5);
        EXPECT_EQ(rewards, watched - 1);
        Wait(1);
        EXPECT_FALSE(IsCardUp());
        EXPECT_EQ(rewards, watched);
    }
}

TEST_F(AdvertiseTest, ASkippedAdPaysNothingAndLeavesTheScreensAsTheyWere) {
    const std::vector<std::string> screens = State().screens;
    for (const char* skip : {"tap AdCard/closeButton", "back"}) {
        Ads().RequestAd();
        Wait(0.1);
        ShowAd();
        ASSERT_TRUE(IsCardUp());
        Run(skip);
        // Outlasts the whole ad, so that a reward paid late for a skipped one would still be
        // caught.
        Wait(5);
        EXPECT_FALSE(IsCardUp());
        EXPECT_EQ(rewards, 0);
        EXPECT_EQ(State().screens, screens);
    }
}

TEST_F(AdvertiseTest, PlacementsRecoverFromFailuresToShowAndToLoad) {
    Platform().ads.SetFailsToShow(true);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Ads().IsAdAvailable());
        ShowAd();
        EXPECT_FALSE(IsCardUp());
    }
    Platform().ads.SetFailsToLoad(true);
    // Nothing can be loaded again now, so three shows use up what the three placements hold.
    for (int i = 0; i < 3; ++i) {
        ShowAd();
    }
    EXPECT_FALSE(Ads().IsAdAvailable());
    EXPECT_EQ(rewards, 0);

    Platform().ads.SetFailsToShow(false);
    Platform().ads.SetFailsToLoad(false);
    // The next load waits out the pause after the last failure, two seconds after the first.
    Wait(2);
    ShowAd();
    Wait(3.5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertiseTest, WithNoFillOneLoadProbesAfterAPauseThatGrowsAndThatNoChurnShortens) {
    Stop();
    Launch();
    LocalAdNetwork& network = Platform().ads;
    network.SetFailsToLoad(true);
    AwaitStart();
    ASSERT_TRUE(IsOpen("MainMenuScreen")) << "its boost button asks for an ad while none is loaded";
    // Each turn acts first and then waits. Time that passes inside the act itself, such as the 5 s
    // of the network drop, is not counted as played.
    const auto loadsIn = [&](double seconds, double cycleSeconds, const std::function<void()>& churn) {
        const int before = network.LoadCount();
        for (double played = 0; played < seconds; played += cycleSeconds) {
            churn();
            Wait(cycleSeconds);
        }
        return network.LoadCount() - before;
    };
    // The three placements at the start, then one for them all after 2, 4, 8 ... seconds, and every two minutes from
    // 126 s on.
    const int inTenMinutes = loadsIn(600, 1, [] {});
    // Probes fall due at 2, 6, 14, 30, 62 and 126 s, then at 246, 366 and 486 s: nine in all, the
    // next being at 606 s. The bounds allow one either way, 8 to 10.
    EXPECT_GE(inTenMinutes, 6 + 2);
    EXPECT_LE(inTenMinutes, 6 + 4);

    bool isBack = false;
    const std::vector<std::tuple<std::string_view, double, std::function<void()>>> churns = {
        {"no churn", 1, [] {}},
        {"a return every 2 s", 2, [&] { Away(TimeSpan()); }},
        {"a network drop a minute", 60, [&] { Run("network off"), Wait(5), Run("network on"); }},
        {"the network flapping every frame", 1.0 / 60, [&] { Run(isBack ? "network on" : "network off"); }},
        {"a screen asking every second", 1, [&] { Ads().RequestAd(); }},
        {"the clock set back and forward", 30, [&] { Run(isBack ? "clock -3600" : "clock 3600"); }},
        {"minimised for an hour", 300, [&] { Away(TimeSpan::FromHours(1)); }},
    };
    // By now the pause is at its longest, so 600 s hold about 600 / 120 = 5 probes whatever the
    // churn, give or take one.
    for (const auto& [churn, cycleSeconds, act] : churns) {
        const int loads = loadsIn(600, cycleSeconds, [&] {
            isBack = !isBack;
            act();
        });
        EXPECT_GE(loads, 4) << churn;
        EXPECT_LE(loads, 6) << churn;
        // The flapping may end offline, which would spoil the next row.
        Run("network on");
    }

    Run("network off");
    // Longer than the two-minute pause, so a probe falls due while there is no network.
    Wait(130);
    network.SetFailsToLoad(false);
    Run("network on");
    Wait(0.5);
    EXPECT_TRUE(Ads().IsAdAvailable()) << "the retry that fell due offline is made as the network returns";

    network.SetFailsToLoad(true);
    const int beforeShowing = network.LoadCount();
    while (Ads().IsAdAvailable()) {
        ShowAd();
        Wait(3.5);
    }
    // Pauses of 2, 4, 8 and 16 s add up to these 30 s. Had the two-minute pause been kept, hardly
    // a probe would fit.
    Wait(30);
    EXPECT_GE(network.LoadCount() - beforeShowing, 4) << "a load that filled starts the pauses again from the shortest";

    // Brings the pause back to its longest, so that the 121 s below cover the worst wait for the
    // next probe.
    Wait(600);
    network.SetFailsToLoad(false);
    WaitUntil([&] { return Ads().IsAdAvailable(); }, 121);
}

TEST_F(AdvertiseTest, RequestsThatTheNetworkLeavesUnansweredAreAskedAgainAtThePaceOfFailures) {
    Stop();
    Launch();
    LocalAdNetwork& network = Platform().ads;
    network.SetAnswersLoads(false);
    AwaitStart();
    const int atStart = network.LoadCount();
    ASSERT_GE(atStart, 1);
    // The loads come at about 32, 66, 104, 150, 212, 306 and 456 s, and the eighth would follow at
    // 606 s.
    Wait(600);
    // Each probe is lost after 30 s, and the next waits 2, 4, 8 ... s more: seven in ten minutes.
    EXPECT_GE(network.LoadCount() - atStart, 6);
    EXPECT_LE(network.LoadCount() - atStart, 8);
    EXPECT_FALSE(Ads().IsAdAvailable());

    network.SetAnswersLoads(true);
    // At worst a request has just gone out unanswered: it must first be given up, and then the
    // longest pause runs.
    WaitUntil([&] { return Ads().IsAdAvailable(); },
              AdSystem::LONGEST_ANSWER_SECONDS + QuickRetry::LONGEST_PAUSE_SECONDS + 1);
    ShowAd();
    Wait(3.5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertiseTest, AdsThatTheNetworkTakesBackUnsaidAreReplacedWhenTheGameNextAsks) {
    const std::vector<std::pair<std::string_view, std::function<void()>>> asks = {
        {"a return to the game", [this] { Away(TimeSpan()); }},
        {"a screen that wants an ad", [this] { Ads().RequestAd(); }},
    };
    for (const auto& [ask, act] : asks) {
        ASSERT_TRUE(Ads().IsAdAvailable()) << ask;
        Platform().ads.ExpireLoaded();
        EXPECT_FALSE(Ads().IsAdAvailable()) << ask;
        const int before = Platform().ads.LoadCount();
        act();
        Wait(0.5);
        EXPECT_EQ(Platform().ads.LoadCount() - before, 3) << ask << ": each placement asks once";
        EXPECT_TRUE(Ads().IsAdAvailable()) << ask;
    }
    ShowAd();
    Wait(3.5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertiseTest, NoAdIsLoadedThatCouldNotBeShown) {
    const auto loadsAfter = [this](const std::function<void()>& act) {
        const int before = Platform().ads.LoadCount();
        act();
        Wait(1);
        return Platform().ads.LoadCount() - before;
    };
    DataDir().Write("remote_config.json", R"({"IsShowInterstitialAdEnable": 0})");
    Restart();
    EXPECT_EQ(loadsAfter([this] { Ads().LoadInterstitialAd(); }), 0) << "interstitials are off";
    DataDir().Write("remote_config.json", R"({"IsShowInterstitialAdEnable": 1, "focus_on_progression": 1})");
    Restart();
    EXPECT_EQ(loadsAfter([this] { Ads().LoadInterstitialAd(); }), 0) << "progression comes first";
    DataDir().Write("remote_config.json", R"({"IsShowInterstitialAdEnable": 1})");
    Restart();
    EXPECT_EQ(loadsAfter([this] { Ads().LoadInterstitialAd(); }), 1);

    // The remote values now allow interstitials, so the zeros below come from SetNoAds and not
    // from them. The load count starts afresh with the restart.
    Ads().SetNoAds();
    Restart();
    EXPECT_EQ(Platform().ads.LoadCount(), 0) << "not at the start";
    EXPECT_EQ(loadsAfter([this] { Away(TimeSpan::FromMinutes(1)); }), 0) << "nor on coming back";
    EXPECT_EQ(loadsAfter([this] { Ads().RequestAd(), Ads().LoadInterstitialAd(); }), 0);
}

TEST_F(AdvertiseTest, WithoutAdsTheRewardIsFreeForGood) {
    Ads().SetNoAds();
    Restart();
    Run("network off");
    ASSERT_TRUE(Ads().IsAdAvailable());
    ShowAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Platform().ads.ShownCount(), 0);
    EXPECT_NEAR(Get<ITimeService>().RemainTime(TimeKeys::AD_COOLDOWN).TotalSeconds(), 60, 1);
}

TEST_F(AdvertiseTest, InterstitialsObeyBothRemoteSwitches) {
    const auto shownWith = [this](std::string_view remoteValues) {
        DataDir().Write("remote_config.json", remoteValues);
        Restart();
        Ads().LoadInterstitialAd();
        Wait(0.1);
        Ads().ShowInterstitialAd("test");
        return Platform().ads.ShownCount();
    };
    EXPECT_EQ(shownWith(R"({"IsShowInterstitialAdEnable": 0})"), 0);
    EXPECT_EQ(shownWith(R"({"IsShowInterstitialAdEnable": 1, "focus_on_progression": 1})"), 0);
    EXPECT_EQ(shownWith(R"({"IsShowInterstitialAdEnable": 1})"), 1);
}

} // namespace
} // namespace Pellory::Testing
