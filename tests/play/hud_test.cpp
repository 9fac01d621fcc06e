/*
 * Plays the head-up display as a player would, through taps, ads, waits and restarts, and compares
 * what is on screen with what the services and the wallet hold. The tests cover upgrades, idle
 * income, the investor's gifts, the timed boost, chests, settings and renovation. Time moves by
 * waiting or by going away, and remote values are changed by writing the configuration file in the
 * data directory. Checks on money and timers depend on the order of steps, because the game goes
 * on running during each wait.
 */
#include "engine/ui/slider.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/audio/i_audio_loop.h"
#include "game/data/chest/gift_data.h"
#include "game/data/keys/remote_config_key.h"
#include "game/services/abstraction/i_booster_service.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_gift_service.h"
#include "game/services/abstraction/i_idle_income_service.h"
#include "game/services/abstraction/i_profile_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_upgrade_data_item.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

using ::testing::ElementsAre;

class HudTest : public HudFixture {
protected:
    // Announces the gift by the event instead of waiting for the game to offer one, then opens it
    // through its icon. The first wait lets the icon arrive before it is tapped, the second lets
    // the screen open.
    void OpenInvestorOffer(const GiftData& gift) const {
        BroadcastEvent<EEventType::OnShowInvestor>(Get<IEvent>(), gift);
        Wait(0.5);
        Tap("showInvestorOfferButton");
        Wait(0.5);
    }

    // Meets the level quest by raising the stations to their top level, and the coin quest with
    // twice the amount it asks for.
    void MeetRenovationQuests() {
        RaiseStations(Get<IUpgradeService>().FoodCreatorMaxLevel());
        Fund(Get<IRestaurantsService>().QuestCurrencyAmount() * 2);
    }
};

TEST_F(HudTest, AnUpgradeIsPaidForAndLeavesTheList) {
    StartIn(2);
    const auto& upgrades = Get<IUpgradeService>();
    const std::size_t count = upgrades.GetUpgradeDataItems().size();
    Tap("bar/upgradeButton");
    Wait(0.5);
    Tap("0/upgradeWithCoinButton");
    // The first tap comes before any funding and must be refused with the list unchanged.
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_EQ(upgrades.GetUpgradeDataItems().size(), count);

    // The funding equals the price of one item, so a balance of 0.00 after the purchase shows that
    // exactly this price was taken.
    Fund(upgrades.GetLastUpgradeItem()->Price());
    Tap("0/upgradeWithCoinButton");
    EXPECT_TRUE(upgrades.IsItemUpgraded(0));
    EXPECT_EQ(State().coins, "0.00");
    EXPECT_FALSE(CanTap("0/upgradeWithCoinButton"));
}

TEST_F(HudTest, TheIdleIncomeShowsTheTimeAwayUpToItsCapAndPaysOnceOrThreefold) {
    StartIn(1);
    RaiseStations(5);
    Away(TimeSpan::FromMinutes(90));
    Wait(0.5);
    EXPECT_TRUE(Shows("01:30:00  /  03:00:00"));
    // Going back must leave the screen open, so that the income cannot be dismissed uncollected.
    Run("back");
    ASSERT_TRUE(IsOpen("IdleIncomeScreen"));
    // Read before the tap, since collecting pays this amount out.
    const CurrencyCarrier income = Get<IIdleIncomeService>().UnAchievedIncome();
    Tap("collectButton");
    // The band from 0.99 to 1.1 times the income tells a single payment from none and from a
    // threefold one.
    EXPECT_TRUE(Wallet().HaveCoin(income * 0.99f));
    EXPECT_FALSE(Wallet().HaveCoin(income * 1.1f));

    Wait(1);
    // Twenty-five hours is far beyond the cap, so the time shown stops at three hours.
    Away(TimeSpan::FromHours(25));
    Wait(0.5);
    EXPECT_TRUE(Shows("03:00:00  /  03:00:00"));
    // The first payment is still in the wallet and must be counted in. If income grows evenly with
    // time, three hours bring twice what 90 minutes did, and the total is 1 + 3 * 2 = 7 times the
    // first income.
    const CurrencyCarrier total = income + Get<IIdleIncomeService>().UnAchievedIncome() * 3;
    Tap("adOfferButton");
    WatchAd();
    EXPECT_TRUE(Wallet().HaveCoin(total * 0.99f));
    EXPECT_FALSE(Wallet().HaveCoin(total * 1.1f));
}

TEST_F(HudTest, TheInvestorsGiftNeedsTheWholeAdAndIsGivenOnce) {
    StartIn(2);
    const int gems = State().gems;
    OpenInvestorOffer(GiftData(EGiftTypes::Gem, 10));
    Tap("watchAdButton");
    SkipAd();
    EXPECT_EQ(State().gems, gems);

    Tap("watchAdButton");
    // This time the ad is left to run to its end, and the screen closes by itself once the gift is
    // given.
    WaitUntil([&] { return !IsOpen("InvenstorOfferScreen"); });
    EXPECT_EQ(State().gems, gems + 10);
    Tap("showInvestorOfferButton");
    EXPECT_FALSE(IsOpen("InvenstorOfferScreen")) << "the icon is on its way out";
}

TEST_F(HudTest, GemsDoubleTheInvestorsGift) {
    StartIn(2);
    // Emptying the gems makes the first purchase fail whatever the restaurant started with.
    Wallet().RemoveGem(State().gems);
    OpenInvestorOffer(GiftData(CurrencyCarrier(1.5, 1)));
    Tap("buyWithGemButton");
    EXPECT_TRUE(Shows("Not enough gems"));

    Wallet().AddGem(40);
    Tap("buyWithGemButton");
    // The gift of 1.5 thousand is doubled to 3.00 K, and 40 gems less the 5 left make the price
    // 35.
    EXPECT_EQ(State().coins, "3.00 K");
    EXPECT_EQ(State().gems, 5);
    EXPECT_FALSE(IsOpen("InvenstorOfferScreen"));
}

TEST_F(HudTest, TheBoostNeedsTheWholeAdAndStacksWithTheInvestors) {
    StartIn(2);
    const auto& decorations = Get<IDecorationService>();
    Tap("2xButton");
    SkipAd();
    EXPECT_EQ(decorations.Get2XBoosterCoefficient(), 1.0f);

    Tap("2xButton");
    WatchAd();
    EXPECT_EQ(decorations.Get2XBoosterCoefficient(), 2.0f);
    EXPECT_TRUE(Shows("X2"));
    // An ad gives ten minutes, so just after it the timer reads between 09:50 and 09:59.
    EXPECT_THAT(Texts(), ::testing::Contains(::testing::StartsWith("09:5")));

    OpenInvestorOffer(GiftData(EGiftTypes::CoinBooster, GiftData::NO_AMOUNT));
    Tap("watchAdButton");
    WatchAd();
    // The badge shows both boosts together, where the ad's alone read X2.
    EXPECT_TRUE(Shows("X10"));
}

TEST_F(HudTest, TheBoostKeepsItsTimeLeftWhenTheClockIsSetBack) {
    StartIn(2);
    Tap("2xButton");
    WatchAd();
    // 397 of the 600 seconds pass, which leaves 203, or 03:23. The prefix 03:2 leaves room for a
    // few seconds either way.
    Wait(6 * 60 + 37);
    ASSERT_THAT(Texts(), ::testing::Contains(::testing::StartsWith("03:2")));
    // A negative absence sets the clock back. A timer that only compared the clock with a fixed
    // end time would now show three hours more.
    Away(-TimeSpan::FromHours(3));
    Wait(0.5);
    EXPECT_THAT(Texts(), ::testing::Contains(::testing::StartsWith("03:2")));
    EXPECT_EQ(Get<IDecorationService>().Get2XBoosterCoefficient(), 2.0f);
}

/// The boost's bar, by its range and value in seconds.
std::pair<float, float> BoostBar(const Engine& engine) {
    const auto& bar = *engine.Root().Find("2xButton/slider")->GetBehaviour<Slider>();
    return {bar.MaxValue(), bar.Value()};
}

TEST_F(HudTest, TheBoostsBarSpansTheLongestBoostThatTheMinutesAndTelevisionsAllow) {
    StartIn(2);
    EXPECT_EQ(BoostBar(GetEngine()).first, 30 * 60);
    DataDir().Write("remote_config.json", R"({"PowerUp2xTime": 45})");
    // No time passes here; the call is what makes the running game take up the file just written.
    Away({});
    Wait(0.5);
    EXPECT_EQ(BoostBar(GetEngine()).first, 45 * 60);
    // Brings back the default range, so that the last case does not start from 45 minutes.
    DataDir().Write("remote_config.json", "{}");
    Away({});
    Wait(0.5);
    // An ad lengthened by half needs 35 minutes: 20 before the ad is offered, then 15.
    Get<IDecorationService>().AddCart("AdTelevision", 1);
    Wait(0.5);
    EXPECT_EQ(BoostBar(GetEngine()).first, 35 * 60);
}

TEST_F(HudTest, FewerMinutesPublishedForAnAdTakeNothingFromTheBoostRunning) {
    // Written before the start, so the first ad already gives the full hour.
    DataDir().Write("remote_config.json", R"({"PowerUp2xTime": 60})");
    StartIn(2);
    Tap("2xButton");
    WatchAd();
    Wait(1);
    ASSERT_THAT(Texts(), ::testing::Contains(::testing::StartsWith("59:5")));
    for (const std::string_view fewer : {"30", "1", "0", "\"\""}) {
        SCOPED_TRACE(fewer);
        // The value is inserted as raw JSON, and doubled braces stand for single ones: 30 gives
        // {"PowerUp2xTime": 30}.
        DataDir().Write("remote_config.json", fmt::format(R"({{"PowerUp2xTime": {}}})", fewer));
        Away({});
        Wait(0.5);
        // The rounds wait half a second each, and the timer began at 59:50 or more, so it is still
        // within the same minute after all of them.
        EXPECT_THAT(Texts(), ::testing::Contains(::testing::StartsWith("59:")));
        const auto [range, value] = BoostBar(GetEngine());
        EXPECT_EQ(value, range) << "the bar is full";
        EXPECT_EQ(Get<IDecorationService>().Get2XBoosterCoefficient(), 2.0f);
    }
    // The remaining time must also survive a restart while the last published value is in force.
    Restart();
    Wait(0.5);
    EXPECT_GT(Get<IDecorationService>().GetPowerUp2XRemainTime(), TimeSpan::FromMinutes(59));
}

TEST_F(HudTest, TheHeaderShowsTheInvestorsFactorThatTheWalletApplies) {
    DataDir().Write("remote_config.json", R"({"InvestorIncomeOfferEffect": 3})");
    StartIn(2);
    OpenInvestorOffer(GiftData(EGiftTypes::CoinBooster, GiftData::NO_AMOUNT));
    EXPECT_TRUE(Shows("Income x3"));
    Tap("watchAdButton");
    WatchAd();
    EXPECT_TRUE(Shows("X3"));
    // Nothing waits between this reading and the comparison, so no sale can add coins of its own.
    const CoinCurrency before = Wallet().CoinCount();
    Wallet().AddCoin(CurrencyCarrier(1, 1));
    CoinCurrency expected = before;
    // One thousand coins must arrive as three, the factor that the header promised.
    expected.AddValue(CurrencyCarrier(3, 1));
    EXPECT_EQ(Wallet().CoinCount().ToString(), expected.ToString());
}

/// Sets to zero the investor's remote values whose keys hold this text.
class ZeroInvestorValuesTest : public HudTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ZeroInvestorValuesTest, EachGiftKeepsTheRestaurantSelling) {
    // Collects the matching keys into one JSON object. The text starts as a single brace, so a
    // length above 1 means that a key is already there and a comma is due. Two keys A and B give
    // {"A": 0, "B": 0}.
    std::string values = "{";
    for (const std::string_view key : RemoteConfigKey::ALL) {
        if (key.starts_with("Investor") && key.find(GetParam()) != std::string_view::npos) {
            values += fmt::format("{}\"{}\": 0", values.size() > 1 ? ", " : "", key);
        }
    }
    DataDir().Write("remote_config.json", values + "}");
    // Where the investor brings coins or speed; the other two gifts come from elsewhere in play.
    StartIn(3);
    RaiseStations(3);
    std::vector<GiftData> gifts{GiftData(EGiftTypes::Gem, 10), GiftData(EGiftTypes::CoinBooster, GiftData::NO_AMOUNT)};
    // Two kinds are given above and the service is asked until it has brought two others. Repeated
    // kinds are dropped, and the loop ends only if the service does bring both.
    while (gifts.size() < 4) {
        const GiftData gift = Get<IGiftService>().GetInvestorGift();
        if (std::ranges::none_of(gifts, [&](const GiftData& known) { return known.GiftType() == gift.GiftType(); })) {
            gifts.push_back(gift);
        }
    }
    // The speed gift first: it is the one that used to stop every order.
    std::ranges::sort(gifts, std::greater<>(), &GiftData::GiftType);
    // The least that one guest pays, boosts included.
    std::optional<CurrencyCarrier> leastPaid;
    // The first payment after a reset is compared with itself and so becomes the least; later ones
    // can only lower it.
    ListenToEvent<EEventType::OnRecieveFoodCoin>(
        Get<IEvent>(), Action<CurrencyCarrier>::Unowned(
                           [&](CurrencyCarrier coins) { leastPaid = std::min(coins, leastPaid.value_or(coins)); }));
    // Returns the dishes sold within the span and the least payment in it, or zero if nobody paid.
    // The reset keeps payments made between spans out of the result.
    const auto soldIn = [&](double seconds) {
        const int before = State().dishes;
        leastPaid.reset();
        Wait(seconds);
        return std::pair(State().dishes - before, leastPaid.value_or(CurrencyCarrier::Zero()));
    };
    // Measured before any gift is taken, as the measure for all of them. More than ten dishes are
    // required so that a restaurant that hardly sells cannot pass for a usual one.
    const auto [usual, usualLeast] = soldIn(120);
    ASSERT_GT(usual, 10);
    for (const GiftData& gift : gifts) {
        SCOPED_TRACE(EnumName(gift.GiftType()));
        OpenInvestorOffer(gift);
        Tap("watchAdButton");
        WatchAd();
        EXPECT_FALSE(IsOpen("InvenstorOfferScreen"));
        // At the usual pace or better, and no guest paying less than the usual least: a boost never lowers a price.
        const auto [sold, least] = soldIn(240);
        // This span is twice as long as the usual one, so 15 dishes in 120 seconds call for at
        // least 30 in 240.
        EXPECT_GE(sold, usual * 2) << "usual " << usual;
        EXPECT_GE(least, usualLeast * 0.99f) << least.ToString() << " against " << usualLeast.ToString();
        // Even with the investor's values at zero, the coin gift must still bring something.
        if (gift.GiftType() == EGiftTypes::Coin) {
            EXPECT_FALSE(gift.IsEmpty());
        }
    }
}

// Every value, and the multipliers alone: with its time at zero the speed gift ends before it can stop anything.
INSTANTIATE_TEST_SUITE_P(, ZeroInvestorValuesTest, ::testing::Values("Investor", "Multi"));

TEST_F(HudTest, TheChestIconOpensNothingWhileItSlidesOut) {
    StartIn(2);
    Get<IChestService>().ChestOfferUnlocked();
    Get<IChestService>().AddChest(EChestType::Common);
    Wait(1);
    // Each round opens one chest and closes its screen. The loop relies on that to bring the count
    // down to zero, and stops early if the screen fails to open.
    while (Get<IChestService>().ChestCount() > 0) {
        Tap("showChestButton");
        ASSERT_TRUE(IsOpen("ChestScreen"));
        Run("back");
    }
    // No wait comes after the last chest, so the icon is still on its way out when it is tapped.
    Tap("showChestButton");
    EXPECT_THAT(State().screens, ElementsAre("MainMenuScreen"));
}

TEST_F(HudTest, SettingsSurviveARestart) {
    StartIn(2);
    Tap("settingButton");
    Wait(0.5);
    Tap("sfxToggle");
    Tap("musicToggle");
    Tap("editUsernameButton");
    Run("type x");
    Wait(1);
    // The name is read back from the profile, so the check after the restart does not depend on
    // how the typed letter was taken in.
    const std::string name = Get<IProfileService>().DisplayName();
    Tap("languageDropdown");
    Wait(0.5);
    // The option is found by its text. If none matches, nothing is tapped and the check for the
    // French title fails.
    for (const TapTarget& option : Targets()) {
        if (option.text == "Français") {
            Session().Tap(option.point);
        }
    }
    EXPECT_TRUE(Shows("Réglages"));

    Restart();
    EXPECT_FALSE(Get<IAudioEffect>().SfxEnableState());
    EXPECT_FALSE(Get<IAudioLoop>().MusicEnableState());
    Tap("settingButton");
    Wait(0.5);
    EXPECT_THAT(Texts(), ::testing::IsSupersetOf({std::string("Réglages"), std::string("Français"), name}));
    // Turning the music back on must leave the sound effects off, which shows that the two
    // settings are kept apart.
    Tap("musicToggle");
    EXPECT_TRUE(Get<IAudioLoop>().MusicEnableState());
    EXPECT_FALSE(Get<IAudioEffect>().SfxEnableState());
}

TEST_F(HudTest, RenovatingNeedsBothQuestsAndADoubleTapMovesOnOnce) {
    StartIn(2);
    Tap("renovateButton");
    Tap("levelQuestButton");
    RaiseStations(Get<IUpgradeService>().FoodCreatorMaxLevel());
    Tap("renovateButton");
    Tap("coinQuestButton");
    // Restaurants count from 1 when starting but from 0 in the state, so 1 here is still the
    // second restaurant. With only the level quest met, nothing may have moved on.
    EXPECT_EQ(State().restaurant, 1);

    Fund(Get<IRestaurantsService>().QuestCurrencyAmount());
    Wait(0.5);
    // The point is taken once, before the first tap, so the second tap lands on the same spot
    // whatever the screen shows by then.
    const Vector2 button = FindTarget(Targets(), "completeButton")->point;
    Session().Tap(button);
    Session().Tap(button);
    Wait(3.5);
    EXPECT_TRUE(IsOpen("LoadingScreen"));
    EXPECT_TRUE(Targets().empty());
    Wait(1.5);
    EXPECT_THAT(State().screens, ElementsAre("MainMenuScreen", "NewLevelUnlockedScreen"));
    // One step on from 1; a second renovation from the double tap would have made it 3.
    EXPECT_EQ(State().restaurant, 2);
}

TEST_F(HudTest, ANewRestaurantIsGreetedAgainAfterAQuitUntilTheGreetingIsClosed) {
    StartIn(2);
    MeetRenovationQuests();
    Tap("renovateButton");
    Tap("completeButton");
    WaitUntil([&] { return IsOpen("NewLevelUnlockedScreen"); });
    // Two restarts in a row, because merely showing the greeting once must not count as closing
    // it.
    for (int start = 0; start < 2; ++start) {
        Restart(TimeSpan::FromMinutes(10));
        Wait(1);
        EXPECT_THAT(State().screens, ElementsAre("MainMenuScreen", "NewLevelUnlockedScreen"));
        EXPECT_EQ(State().restaurant, 2);
    }
    Tap("confirmButton");
    Restart();
    Wait(1);
    EXPECT_THAT(State().screens, ElementsAre("MainMenuScreen"));
}

TEST_F(HudTest, TheLastRestaurantCannotBeRenovatedAway) {
    StartIn(7);
    // Confirms that no restaurant follows the seventh, which the rest of the test rests on.
    ASSERT_EQ(Get<ILevelService>().NextLevelBaseData(), nullptr);
    MeetRenovationQuests();
    // With both quests met, the button to complete can be missing only for want of a next
    // restaurant.
    ASSERT_TRUE(Get<IRestaurantsService>().CanRenovate().AreMet());
    const std::vector<StationState> stations = State().stations;
    Tap("renovateButton");
    Wait(0.5);
    EXPECT_FALSE(CanTap("completeButton"));
    Tap("comingSoonButton");
    // As long as the double-tap test above takes to reach its new restaurant, 3.5 + 1.5 seconds,
    // so a move begun by mistake would show.
    Wait(5);
    EXPECT_THAT(State().screens, ElementsAre("MainMenuScreen", "RenovatePopUp"));
    EXPECT_EQ(State().stations, stations);
}

} // namespace
} // namespace Pellory::Testing
