/*
 * Plays the economy rules through the real services: buying, unlocking, renovating, festivals and
 * saves. A test drives the game through the wallet, upgrade and restaurant services, then compares
 * prices, levels, events or analytics with values worked out by hand. Many tests relaunch the game
 * and check again, because a rule has to hold for the loaded state as well as the live one. Wallet
 * and upgrades are separate services, so paying for an upgrade takes a call to each.
 */
#include <gmock/gmock.h>

#include "game/data/common/e_festival_state.h"
#include "game/data/config/level_data_collection.h"
#include "game/data/models/level_data_model.h"
#include "game/data/models/upgrade_data_model.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_upgrade_data_item.h"
#include "tests/game/rules/rules_fixture.h"

namespace Pellory::RulesTesting {
namespace {

using enum EFoodType;
using ::testing::ElementsAre;

class EconomyTest : public RulesFixture {
protected:
    void BuyLevel(EFoodType food) {
        // The price must be read before the upgrade, which moves the maker on to the next price.
        // Reading it afterwards would charge 20 for the step that costs 10.
        const CurrencyCarrier price = Upgrades().GetFoodMakerUpgradePrice(food);
        ASSERT_TRUE(Wallet().HaveCoin(price));
        Upgrades().UpgradeFoodMaker(food);
        Wallet().RemoveCoin(price);
    }

    void BuyFirstItem() {
        // The list holds only items still to be bought, so its front changes after each purchase.
        // The index identifies the item itself, not its place in this list.
        const IndexedUpgradeItem first = Upgrades().GetUpgradeDataItems().front();
        Wallet().RemoveCoin(first.item->Price());
        Upgrades().ApplyUpgrade(first.index);
    }

    template <class Model>
    void OverwriteSave(std::string_view file, std::string_view json) {
        // Writes the JSON into the model that the storage hands out and marks it as changed. The
        // tests relaunch afterwards so that the services read the altered save.
        Get<IStorage>().LoadingModelAsync<Model>(file, false, Action<Model&>::Unowned([json](Model& model) {
                                                     FromJson(json, model);
                                                     model.SetAsChange();
                                                 }));
    }
};

TEST_F(EconomyTest, TheFirstRestaurantAddsUpBeforeAndAfterARestart) {
    Wallet().AddCoinWithoutBooster({900, 0});
    EXPECT_EQ(Foods().GetFoodMakerUnlockPrice(Donut), CurrencyCarrier::Zero());
    EXPECT_EQ(Restaurant().RestaurantPersecIncome(), CurrencyCarrier::Zero());
    Unlock(Donut);
    EXPECT_EQ(ValueOf(Restaurant().GetFoodPrice(Donut)), 4);

    // Three purchases take the maker from level 1 to 4 for 10, 20 and 40 coins. The price doubles
    // each time, hence 80 for the next level and 160 for the one after.
    for (int level = 1; level < 4; ++level) {
        BuyLevel(Donut);
    }
    for (int item = 0; item < 4; ++item) {
        BuyFirstItem();
    }

    // The first pass checks the live state and ends with a relaunch, so the second pass checks the
    // same numbers as loaded from the save.
    for (const char* moment : {"before the restart", "after it"}) {
        SCOPED_TRACE(moment);
        EXPECT_EQ(Coins(), "660"); // 900 - (10 + 20 + 40) - (20 + 50 + 100)
        EXPECT_EQ(Upgrades().GetFoodMakerLevel(Donut), 4);
        EXPECT_EQ(Upgrades().GetFoodMakerStars(Donut), 1);
        EXPECT_EQ(Upgrades().GetFoodMakerDeviceCount(Donut), 2);
        EXPECT_EQ(Upgrades().LevelFillPercent(Donut), 0.5f);
        EXPECT_EQ(ValueOf(Upgrades().GetFoodMakerUpgradePrice(Donut)), 80);
        EXPECT_EQ(ValueOf(Upgrades().GetFoodMakerUpgradePriceForNextLevel(Donut)), 160);
        EXPECT_EQ(ValueOf(Restaurant().RawFoodPrice(Donut)), 27); // 4 x 1.5^3 x 2
        EXPECT_EQ(ValueOf(Restaurant().GetFoodPrice(Donut)), 81); // x 2 x 1.5
        EXPECT_EQ(Restaurant().GetFoodMakerCreateTime(Donut), 1.5f);
        EXPECT_NEAR(ValueOf(Restaurant().RestaurantPersecIncome()), 54, 1e-4); // 81 / 1.5 s x 2 stations x 0.5
        EXPECT_EQ(Restaurant().WaiterCount(), 3);
        EXPECT_EQ(Restaurant().TotalStarsInLevel(), 1);
        // Four of the six items are bought, which leaves those with index 4 and 5. Only the first
        // of them can be had for an ad.
        EXPECT_EQ(Upgrades().GetAvailableUpgradesCount(), 2);
        EXPECT_TRUE(Upgrades().CanUpgradeWithAdv(4));
        EXPECT_FALSE(Upgrades().CanUpgradeWithAdv(5));
        Relaunch();
    }
    // The game has been launched again twice by now, yet the welcome journey must have started
    // only once.
    EXPECT_THAT(player.journeys, ElementsAre("Welcome"));
}

TEST_F(EconomyTest, RenovatingStartsOverAndPaysItsRewardOnce) {
    Unlock(Donut);
    Unlock(Coffee);
    Upgrades().ApplyUpgrade(0);
    LevelUp(Donut, 4);
    Wallet().AddCoinWithoutBooster({600, 0});
    // 600 coins meet the price, but Coffee is still at level 1. Both conditions are needed.
    EXPECT_EQ(Restaurant().CanRenovate(), (RenovateConditions{.coins = true, .levels = false}));
    // Nine steps from level 1 would give 10, but the level stops at 5.
    LevelUp(Coffee, 9);
    Wallet().AddCoinWithoutBooster({1, 0});
    EXPECT_TRUE(Restaurant().CanRenovate().AreMet());
    EXPECT_EQ(Upgrades().GetFoodMakerLevel(Coffee), 5);
    EXPECT_EQ(player.heard["RenovateComplete"], 1);
    Restaurant().GiveRenovateReward();
    Relaunch(); // From here on, only the renovation itself can mark the wallet as changed.
    Step(20);

    Renovate();
    for (const char* moment : {"before the restart", "after it"}) {
        SCOPED_TRACE(moment);
        EXPECT_EQ(Levels().ActiveLevelIndex(), 1);
        // Index 1 is the last level, so there is no next one to offer.
        EXPECT_EQ(Levels().NextLevelBaseData(), nullptr);
        EXPECT_EQ(Coins(), "0.00");
        EXPECT_EQ(Restaurant().WaiterCount(), 1);
        EXPECT_EQ(Upgrades().GetFoodMakerLevel(Coffee), 0);
        EXPECT_FALSE(Upgrades().IsItemUpgraded(0));
        EXPECT_EQ(ValueOf(Restaurant().RawFoodPrice(Coffee)), 6);
        Relaunch();
    }

    // The second pass asks for the reward again after a relaunch. Gems and chests must not grow,
    // so the fact that it was paid has to be saved too.
    for (int start = 0; start < 2; ++start) {
        Restaurant().GiveRenovateReward();
        EXPECT_EQ(Wallet().GemCount(), 7);
        EXPECT_EQ(Get<IChestService>().ChestCount(), 2);
        EXPECT_EQ(Get<IChestService>().LastChestType(), EChestType::Magic);
        Relaunch();
    }
}

TEST_F(EconomyTest, StartingPricesGrowWithThePositionAndUnlockPricesWithItsPower) {
    Renovate();
    EXPECT_EQ(ValueOf(Upgrades().GetFoodMakerUpgradePrice(Coffee)), 100);
    EXPECT_EQ(ValueOf(Upgrades().GetFoodMakerUpgradePrice(Fries)), 300);
    EXPECT_EQ(ValueOf(Upgrades().GetFoodMakerUpgradePrice(Pizza)), 600);
    // The second number is the same for both prices, so unlocking Pizza costs ten times as much as
    // Fries.
    EXPECT_EQ(Foods().GetFoodMakerUnlockPrice(Fries), CurrencyCarrier(1, 1));
    EXPECT_EQ(Foods().GetFoodMakerUnlockPrice(Pizza), CurrencyCarrier(10, 1));
}

TEST_F(EconomyTest, ALevelCountsOnceWhetherOrNotThePriceWasReadBefore) {
    Unlock(Donut);
    LevelUp(Donut, 1);
    // One level makes 4 x 1.5 = 6.
    EXPECT_EQ(ValueOf(Restaurant().RawFoodPrice(Donut)), 6);
    Relaunch();
    // The price is deliberately not read between the relaunch and this level. Level 3 gives 4 x
    // 1.5^2 = 9, doubled by the star gained there to 18. Counting the level twice would give 27.
    LevelUp(Donut, 1);
    EXPECT_EQ(ValueOf(Restaurant().RawFoodPrice(Donut)), 18);
}

TEST_F(EconomyTest, AStarIsAnnouncedFirstAndBothEventsCarryTheOldValue) {
    std::vector<std::string> events;
    ListenToEvent<EEventType::OnFoodCreatorStarChanged>(
        Bus(), Action<EFoodType, int, bool>::Unowned([&](EFoodType food, int stars, bool addsDevice) {
            events.push_back(fmt::format("star {} {} at {}", stars, addsDevice, Upgrades().GetFoodMakerLevel(food)));
        }));
    ListenToEvent<EEventType::OnDeviceUpgraded>(
        Bus(), Action<EFoodType, int>::Unowned([&](EFoodType food, int level) {
            events.push_back(fmt::format("level {} at {}", level, Upgrades().GetFoodMakerLevel(food)));
        }));
    Unlock(Donut);

    EXPECT_FALSE(Upgrades().UpgradeFoodMaker(Donut));
    EXPECT_TRUE(Upgrades().UpgradeFoodMaker(Donut));
    // Reaching level 3 brings the first star. Its event comes while the maker is still at level 2
    // and carries the old count of 0. The level event follows with the old level 2, when the maker
    // is already at 3. The return value tells whether a star was gained.
    EXPECT_THAT(events, ElementsAre("level 1 at 2", "star 0 true at 2", "level 2 at 3"));
    EXPECT_EQ(player.ratingRequests, 0);
}

TEST_F(EconomyTest, ReportsFirstVisitsLevelUpsAndRenovations) {
    Relaunch();
    EXPECT_THAT(analytic.Take(), ElementsAre("Lvl1_Start", "start level 1"));

    Unlock(Donut);
    Unlock(Coffee);
    LevelUp(Donut, 1);
    // Two customers join the one already there, so the event reports 3.
    Restaurant().AddCustomer(2);
    EXPECT_THAT(analytic.Take(),
                ElementsAre("done Donut 2 in 1", "start Donut 3 in 1", "Lvl1_Custumer_Added CustomerCount=3"));

    LevelUp(Donut, 3);
    LevelUp(Coffee, 3);
    // Throws away the reports of the levels in between, so the next check starts at the step that
    // completes the restaurant.
    analytic.Take();
    // Coffee reaches 5, the last level. So it is reported as done with no start of a level 6, and
    // the quest is done because Donut is at 5 already.
    LevelUp(Coffee, 1);
    Renovate();
    EXPECT_THAT(analytic.Take(),
                ElementsAre("done Coffee 5 in 1", "Lvl_Quest_Done lvl=1", "complete level 1", "Lvl_Loading_Start lvl=1",
                            "Lvl_Loading_End lvl=1", "Lvl2_Start", "start level 2"));
}

TEST_F(EconomyTest, TheEarlyBoostEndsAndALowAllFoodFactorIsIgnored) {
    Unlock(Coffee);
    // A factor below 1 must have no effect. If it counted, the price would be 60 and not 120.
    Restaurant().MultiplyAllFoodIncome(0.5f);
    EXPECT_EQ(ValueOf(Restaurant().GetFoodPrice(Coffee)), 120); // 4 x 10 x 3
    LevelUp(Coffee, 1);
    // Level 2 gives 4 x 1.5 x 10 = 60. The early factor of 3 is gone, so the price falls although
    // the level rose.
    EXPECT_EQ(ValueOf(Restaurant().GetFoodPrice(Coffee)), 60);
}

TEST_F(EconomyTest, OrderingGetsFasterButNeverTakesLessThanNoTime) {
    Upgrades().ApplyUpgrade(4);
    EXPECT_EQ(Restaurant().CustomerOrderTime() - Restaurant().ReducedOrderTime(), 0.5f);
    Upgrades().ApplyUpgrade(5);
    // The reduction may use up the whole order time but not exceed it, so the time left ends at
    // exactly zero.
    EXPECT_EQ(Restaurant().CustomerOrderTime() - Restaurant().ReducedOrderTime(), 0.0f);
}

TEST_F(EconomyTest, DescriptionsShowTheirAmounts) {
    const std::vector<IndexedUpgradeItem> items = Upgrades().GetUpgradeDataItems();
    EXPECT_THAT(items[1].item->Description(), ::testing::EndsWith("x2"));
    EXPECT_THAT(items[2].item->Description(), ::testing::EndsWith("x1.5"));
    EXPECT_THAT(items[3].item->Description(), ::testing::HasSubstr(" 25%"));
}

TEST_F(EconomyTest, NothingIsEarnedOrRenovatedBetweenLevels) {
    Unlock(Donut);
    CloseLevel();
    // Far more coins than a renovation costs, so a lack of money cannot be what makes the
    // conditions false.
    Wallet().AddCoinWithoutBooster({1, 2});

    EXPECT_EQ(Restaurant().CanRenovate(), RenovateConditions{});
    EXPECT_EQ(Restaurant().RestaurantPersecIncome(), CurrencyCarrier::Zero());
    EXPECT_EQ(Restaurant().GetFoodPrice(Donut), CurrencyCarrier::Zero());
    EXPECT_FALSE(Upgrades().UpgradeFoodMaker(Donut));
    EXPECT_EQ(player.heard["RenovateComplete"], 0);
}

TEST_F(EconomyTest, AFestivalHasItsOwnCoinsAndMakersUntilItEnds) {
    Wallet().AddCoinWithoutBooster({100, 0});
    Wallet().AddGem(3);
    Unlock(Donut);
    EnterFestival();
    Wallet().AddCoin({40, 0});
    Unlock(Egg);
    Relaunch();
    // A relaunch returns to the normal restaurant, so the festival has to be entered again before
    // its coins can be read.
    EnterFestival();
    EXPECT_EQ(Coins(), "40.0");
    // Gems are shared: the 3 added before the festival are there inside it, while the 100 coins
    // are not.
    EXPECT_EQ(Wallet().GemCount(), 3);
    EXPECT_EQ(Upgrades().GetFoodMakerLevel(Egg), 1);

    // The end of the festival clears its coins and makers. The normal wallet and Donut must come
    // through untouched.
    BroadcastEvent<EEventType::OnFestivalStateChanged>(Bus(), EFestivalState::Finished);
    Relaunch();
    EXPECT_EQ(Coins(), "100");
    EXPECT_EQ(Upgrades().GetFoodMakerLevel(Donut), 1);
    EnterFestival();
    EXPECT_EQ(Coins(), "0.00");
    EXPECT_EQ(Upgrades().GetFoodMakerLevel(Egg), 0);
}

TEST_F(EconomyTest, SavesMadeWithOtherContentStillFit) {
    // The save has a flag for one item only and no entry for Coffee, while Steak comes first in
    // its list. Loading has to match makers by type and not by position, and make room for the
    // entries that are missing.
    OverwriteSave<UpgradeDataModel>("UDo.bin", R"({"_isItemUpgraded": [true], "_foodmakerCount": 2,
        "_foodCreatorDatas": [{"_foodType": "Steak"}, {"_foodType": "Donut", "_upgradeLevel": 4, "_starCount": 9}]})");
    Relaunch();
    Upgrades().ApplyUpgrade(5);
    Unlock(Coffee);
    LevelUp(Coffee, 4);
    LevelUp(Donut, 1);
    EXPECT_TRUE(Upgrades().IsItemUpgraded(0) && Upgrades().IsItemUpgraded(5));
    EXPECT_TRUE(Restaurant().CanRenovate().levels);

    // No level has the id 40, so loading must fall back to an existing one and not fail.
    OverwriteSave<LevelDataModel>("LDMo.bin", R"({"_activeLevelId": 40})");
    Relaunch();
    EXPECT_EQ(Levels().CurrentLevelBaseData().SceneName(), "Diner");
}

} // namespace
} // namespace Pellory::RulesTesting
