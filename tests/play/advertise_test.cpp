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

TEST_F(AdvertiseTest, WithNoFillLoadsAreRetriedAfterAPauseThatGrowsUntilTheNetworkReturns) {
    const LocalAdNetwork& network = Platform().ads;
    Platform().ads.SetFailsToLoad(true);
    ShowAd();
    Wait(3.5);
    ASSERT_EQ(rewards, 1);
    int loads = network.LoadCount();
    Wait(600);
    const int inTenMinutes = network.LoadCount() - loads;
    // The placement that was shown, at once and then after 2, 4, 8 ... seconds, and every two minutes from 126 s on.
    EXPECT_GE(inTenMinutes, 9);
    EXPECT_LE(inTenMinutes, 11);

    Platform().ads.SetFailsToLoad(false);
    Run("network off");
    Wait(1);
    Run("network on");
    Wait(0.5);
    EXPECT_TRUE(Ads().IsAdAvailable()) << "the network is back: no waiting out the last pause";

    Platform().ads.SetFailsToLoad(true);
    ShowAd();
    Wait(3.5);
    loads = network.LoadCount();
    Wait(10);
    EXPECT_GE(network.LoadCount() - loads, 2) << "a success starts the pauses again from the shortest";

    // The same with the network up all along, which would reset the pauses by itself.
    Wait(600);
    Platform().ads.SetFailsToLoad(false);
    loads = network.LoadCount();
    WaitUntil([&] { return network.LoadCount() > loads; }, 130);
    Wait(0.1);
    Platform().ads.SetFailsToLoad(true);
    ShowAd();
    Wait(3.5);
    ASSERT_EQ(rewards, 3);
    loads = network.LoadCount();
    Wait(10);
    EXPECT_GE(network.LoadCount() - loads, 2) << "a load starts the pauses again from the shortest";
}

TEST_F(AdvertiseTest, WithNoFillAnywhereEveryAskWaitsOutThePause) {
    Stop();
    Launch();
    Platform().ads.SetFailsToLoad(true);
    AwaitStart();
    ASSERT_TRUE(IsOpen("MainMenuScreen")) << "its boost button asks for an ad while none is loaded";
    const int first = Platform().ads.LoadCount();
    Wait(600);
    const int inTenMinutes = Platform().ads.LoadCount() - first;
    Wait(3000);
    const int inTheNextFifty = Platform().ads.LoadCount() - first - inTenMinutes;
    // The three placements together, after 2, 4, 8 ... seconds, and every two minutes from 126 s on.
    EXPECT_GE(inTenMinutes, 3 * 7);
    EXPECT_LE(inTenMinutes, 3 * 10);
    EXPECT_GE(inTheNextFifty, 3 * 24);
    EXPECT_LE(inTheNextFifty, 3 * 26);

    const int beforeComingBack = Platform().ads.LoadCount();
    Away(TimeSpan::FromHours(1));
    Wait(0.5);
    EXPECT_EQ(Platform().ads.LoadCount() - beforeComingBack, 3) << "coming back asks at once, and once";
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
