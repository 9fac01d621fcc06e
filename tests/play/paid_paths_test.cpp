/*
 * Drives the upgrade list, renovation, the festival, the cheat button and the store prompts by
 * taps, and compares what was paid with what was gained. Tests steer the adverts through
 * Platform().ads, where loading can be made to fail, and play them out with WatchAd or SkipAd.
 * Remote values go into a file before the game starts or restarts, and the analytics log is read
 * after Stop.
 */
#include "engine/base/file_system.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_upgrade_data_item.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;

/// The ways of getting on that cost an ad or gems, and those that a remote switch turns on.
class PaidPathsTest : public HudFixture {
protected:
    // Callers write the file before StartIn or Restart, so that the run which follows begins with
    // the values.
    void SetRemoteValues(std::string_view json) const { DataDir().Write("remote_config.json", json); }

    std::string Analytics() const {
        return DiskFileSystem().Read(DataDir().Path() / "analytics/app_events.jsonl").value();
    }

    /// A list of its own, so that the rows are in view and do not depend on the tuning.
    void OpenUpgradeList() {
        Overlay("Restaurant02Configuration.list.json", R"({"_upgradeCollectionName": "PaidUpgrades"})");
        const std::string_view paid = R"({"type": "AllProfit", "_value": 2, "_buyWithWatchAdv": true,
            "_buyWithGem": true, "_gemPrice": 10, "_localizeTitleKey": "Upgrade_LoyaltyCards_Title"})";
        // Row 0 costs 100 coins; rows 1 and 2 are the same item, to be had for an ad or 10 gems,
        // since {0} is filled in twice. The doubled braces are literal ones for fmt. Both files
        // are in place before StartIn.
        Overlay("PaidUpgrades.json", fmt::format(R"({{"_collection": [
            {{"type": "AddCustomer", "_price": 100, "_localizeTitleKey": "Upgrade_ChalkBoard_Title"}}, {0}, {0}]}})",
                                                 paid));
        StartIn(2);
        Tap("bar/upgradeButton");
        Wait(0.5);
    }

    // Opens the way to the ad rows, which stay grey until row 0 is bought.
    void BuyFirstRow() const {
        Fund(Get<IUpgradeService>().GetLastUpgradeItem()->Price());
        Tap("0/upgradeWithCoinButton");
    }

    bool IsBought(int row) const { return Get<IUpgradeService>().IsItemUpgraded(row); }
};

TEST_F(PaidPathsTest, AnAdRowWaitsForTheRowsBeforeItAndNeedsTheWholeAd) {
    OpenUpgradeList();
    const std::string noAd = Get<ILocalize>().GetTermTranslation("Ad_Not_Available");
    for (const bool isAdReady : {true, false}) {
        SCOPED_TRACE(isAdReady ? "an ad is ready" : "no ad is ready");
        if (!isAdReady) {
            Platform().ads.SetFailsToLoad(true);
            // Failing to load stops only new adverts; those loaded ahead have to be watched until
            // none is left.
            while (Get<IAdvertiseService>().IsAdAvailable()) {
                Get<IAdvertiseService>().ShowAd(nullptr, "Test");
                WatchAd();
            }
        }
        ASSERT_EQ(Get<IAdvertiseService>().IsAdAvailable(), isAdReady);
        const int adsShown = Platform().ads.ShownCount();
        Tap("1/upgradeWithAdvButton");
        Wait(0.5);
        // The count before and after the tap shows that row 0 still bars the way, even with an ad
        // ready.
        EXPECT_EQ(Platform().ads.ShownCount(), adsShown);
        EXPECT_FALSE(IsBought(1));
        // Grey as it is, it tells that no ad is ready, as every other ad button does.
        EXPECT_EQ(Shows(noAd), !isAdReady);
        Wait(2);
    }
    EXPECT_FALSE(CanTap("1/upgradeWithGemButton"));
    Platform().ads.SetFailsToLoad(false);
    WaitUntil([&] { return Get<IAdvertiseService>().IsAdAvailable(); });
    BuyFirstRow();

    Tap("1/upgradeWithAdvButton");
    SkipAd();
    EXPECT_FALSE(IsBought(1));

    // The row could also be sold for gems, so an unchanged count proves that the ad paid for it.
    const int gems = State().gems;
    Tap("1/upgradeWithAdvButton");
    WatchAd();
    EXPECT_TRUE(IsBought(1));
    EXPECT_FALSE(IsBought(2));
    EXPECT_EQ(State().gems, gems);
    Stop();
    EXPECT_THAT(Analytics(), AllOf(HasSubstr(R"("RV_Finish","parameters":{"rv_reason":"UpgradeList"})"),
                                   HasSubstr("Lvl2_UpgradeMenu_Rewarded")));
}

TEST_F(PaidPathsTest, AnAdButtonTappedAfterTheNetworkWentSaysThatNoAdIsReady) {
    OpenUpgradeList();
    BuyFirstRow();
    const std::string noAd = Get<ILocalize>().GetTermTranslation("Ad_Not_Available");
    ASSERT_TRUE(Get<IAdvertiseService>().IsAdAvailable());
    // The ad asserted above stays loaded while the network is off; the buttons have to refuse it
    // all the same.
    Run("network off");
    for (const char* button : {"1/upgradeWithAdvButton", "2xButton"}) {
        SCOPED_TRACE(button);
        Wait(3);
        Tap(button);
        Wait(0.5);
        EXPECT_TRUE(Shows(noAd));
        EXPECT_FALSE(CanTap("AdCard/closeButton"));
        Run("back");
    }
    EXPECT_FALSE(IsBought(1));

    Run("network on");
    Tap("2xButton");
    EXPECT_TRUE(CanTap("AdCard/closeButton")) << "the ad loaded before is still there";
}

TEST_F(PaidPathsTest, WithoutExtraAdsTheSameRowCostsGems) {
    SetRemoteValues(R"({"focus_on_progression": 1})");
    OpenUpgradeList();
    // Row 2 is tried with rows 0 and 1 unbought, first with no gems, then with 13, of which 10 are
    // spent and 3 remain after the restart.
    Wallet().RemoveGem(State().gems);
    Tap("2/upgradeWithGemButton");
    EXPECT_TRUE(Shows("Not enough gems"));
    EXPECT_FALSE(IsBought(2));

    Wallet().AddGem(13);
    Tap("2/upgradeWithGemButton");
    Restart();
    EXPECT_TRUE(IsBought(2));
    EXPECT_EQ(State().gems, 3);
}

TEST_F(PaidPathsTest, InAFestivalAPlayerWithoutAdsWaitsBetweenTwoAdRows) {
    StartIn(2);
    Get<IAdvertiseService>().SetNoAds();
    Play(20);
    Get<IScreenStack>().ClearScreens(false);
    Tap("MainMenuScreen/festivalButton");
    Tap("joinButton");
    Wait(6);
    ASSERT_EQ(State().mode, EGamplayType::Festival);

    // Leaves two ad rows at the head of the list.
    auto& upgrades = Get<IUpgradeService>();
    std::vector<std::string> adButtons;
    for (const auto& [item, index] : upgrades.GetUpgradeDataItems()) {
        // The first two ad rows are kept and the rest applied: of rows coin, ad, coin, ad, ad, the
        // second and fourth remain. Their own indexes go into the button names.
        if (item->BuyWithWatchAd() && adButtons.size() < 2) {
            adButtons.push_back(fmt::format("{}/upgradeWithAdvButton", index));
        } else {
            upgrades.ApplyUpgrade(index);
        }
    }
    Tap("bar/upgradeButton");
    Tap(adButtons.at(0));
    Wait(1.5);
    // The first row is had at once and without an ad. After 1.5 seconds 58 are left to show, and
    // waiting those out frees the second row.
    EXPECT_THAT(Texts(), Contains("58 s"));
    EXPECT_FALSE(CanTap(adButtons.at(1)));
    Wait(58);
    Tap(adButtons.at(1));
    EXPECT_EQ(upgrades.GetAvailableUpgradesCount(), 0);
}

TEST_F(PaidPathsTest, ARenovationBehindAnAdNeedsTheWholeAd) {
    SetRemoteValues(R"({"RewardedAdOnRenovate": 1})");
    StartIn(2);
    RaiseStations(Get<IUpgradeService>().FoodCreatorMaxLevel());
    Fund(Get<IRestaurantsService>().QuestCurrencyAmount() * 2);
    Tap("renovateButton");
    Tap("completeButton");
    Platform().ads.SetFailsToLoad(true);
    SkipAd();
    // StartIn counts restaurants from one and State from zero: StartIn(2) gives 1, and the
    // renovation turns it into 2.
    EXPECT_EQ(State().restaurant, 1);

    // The adverts that were loaded ahead run out.
    while (Get<IAdvertiseService>().IsAdAvailable()) {
        Tap("completeButton");
        SkipAd();
    }
    Tap("completeButton");
    EXPECT_THAT(Texts(), Contains(HasSubstr("No ad is ready")));

    Platform().ads.SetFailsToLoad(false);
    WaitUntil([&] { return Get<IAdvertiseService>().IsAdAvailable(); });
    Tap("completeButton");
    WatchAd();
    WaitUntil([&] { return CanTap("confirmButton"); });
    EXPECT_EQ(State().restaurant, 2);
    Stop();
    EXPECT_THAT(Analytics(), AllOf(HasSubstr("Lvl_Complete_AdDone"), HasSubstr("Lvl_CompleteNoAd_Tap"),
                                   HasSubstr(R"("Lvl2_RV_Finish","parameters":{"rv_reason":"Renovate"})")));
}

TEST_F(PaidPathsTest, TheCheatIsOffUnlessSwitchedOnAndPaysFromTheEleventhQuickTap) {
    StartIn(2);
    Tap("mapButton");
    Wait(1);
    EXPECT_FALSE(CanTap("cheatButton"));

    SetRemoteValues(R"({"CheatEnable": 1})");
    Restart();
    Wait(4);
    Tap("mapButton");
    Wait(1);
    // Taps 0.3 seconds apart count as one run, which goes on from one call to the next: ten taps
    // pay nothing, then the eleventh and twelfth bring 400 gems between them. A further pause of
    // half a second begins the count again, so the last ten pay nothing.
    const auto gemsFor = [this](int taps) {
        const int before = State().gems;
        for (int i = 0; i < taps; ++i) {
            Tap("cheatButton");
            Wait(0.3);
        }
        return State().gems - before;
    };
    EXPECT_EQ(gemsFor(10), 0);
    EXPECT_EQ(gemsFor(2), 400);
    EXPECT_TRUE(Wallet().HaveCoin(CurrencyCarrier(2.0, 5)));
    Wait(0.5);
    EXPECT_EQ(gemsFor(10), 0);
}

TEST_F(PaidPathsTest, TheRateAndUpdateButtonsLeadToTheStore) {
    StartIn(2);
    const auto show = [this](std::string_view screen) {
        Get<IScreenStack>().ShowScreen(screen, ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    };
    show("RateUsScreen");
    Tap("rateUsButton");
    EXPECT_TRUE(Get<ILevelService>().IsRateUsSeen());
    EXPECT_THAT(Platform().device.OpenedAddresses(), Contains("market://details?id=org.pellory.game"));
    Tap("RateUsScreen/cancelButton");

    // The recommended update can be put off, leaving a single screen; the forced one survives the
    // back key, and its button also asks the engine to quit.
    show("RecommendedUpdateScreen");
    Tap("RecommendedUpdateScreen/cancelButton");
    EXPECT_EQ(State().screens.size(), 1u);

    show("ForceUpdateScreen");
    Run("back");
    EXPECT_TRUE(IsOpen("ForceUpdateScreen"));
    Tap("updateButton");
    EXPECT_TRUE(GetEngine().IsQuitRequested());
}

} // namespace
} // namespace Pellory::Testing
