/*
 * Checks the rules of heroes, decorations, chests and gifts through the services themselves,
 * mostly without touching a screen. A test starts the game, often in a restaurant chosen by its
 * index from 0, grants cards or sets gems, and reads back factors, states and prices. Time moves
 * on in two ways: Pass lets it go by in the running game, and Restart with a time span lets it go
 * by across a stop, which also shows what was saved.
 */
#include <limits>
#include <map>
#include <set>

#include "engine/base/log.h"
#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_gift_service.h"
#include "tests/play/collecting_fixture.h"

namespace Pellory {
namespace {

using testing::ElementsAre;
using CardRules = CollectingFixture;

TEST_F(CardRules, AHeroWorksRestsAndIsReadyAgainAcrossRestarts) {
    StartIn(1);
    const HeroChestCartBaseData card = *Chests().GetHeroBaseData("SweetyKate");
    Heroes().AddCart("SweetyKate", 1);
    Heroes().SelectHero("SweetyKate", 0);

    Restart(TimeSpan::FromSeconds(60));
    EXPECT_EQ(Heroes().GetActiveHeroName(0), "SweetyKate");
    EXPECT_EQ(Heroes().GetHeroState("SweetyKate").state, EHeroState::Active);
    // The minute away counts as working time. The tolerance of 10 s leaves room for the restart
    // itself.
    EXPECT_NEAR(Heroes().GetHeroState("SweetyKate").remaining.TotalSeconds(), card.ActiveTime() - 60, 10);

    Pass(card.ActiveTime() - 60);
    EXPECT_EQ(Heroes().GetHeroState("SweetyKate").state, EHeroState::CoolDown);
    EXPECT_EQ(Heroes().ActiveHerosCount(), 0);

    Restart(TimeSpan::FromSeconds(card.CoolDownTime()));
    EXPECT_EQ(Heroes().GetHeroState("SweetyKate").state, EHeroState::Ready);
}

TEST_F(CardRules, ANameThatIsNoHerosGrantsNoCard) {
    StartIn(1);
    expectsErrors = true;
    const Log::Capture log;
    // Names must match exactly: the empty one, an unknown one and one in the wrong case are each
    // refused with one log line, three in all.
    for (const char* name : {"", "Nobody", "sweetykate"}) {
        EXPECT_FALSE(Heroes().AddCart(name, 1)) << name;
    }
    EXPECT_TRUE(Heroes().OwnedHeroes().empty());
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(CardRules, AHeroHelpsTheirCarrierOrEverybodyAndAFullTeamDoubles) {
    StartIn(1);
    for (const char* hero : {"SweetyKate", "DonGiovanni", "PrincessCharm"}) {
        Heroes().AddCart(hero, 1);
    }
    const float own = Heroes().GetHeroFactor("SweetyKate");
    const float shared = Heroes().GetHeroFactor("DonGiovanni");

    Heroes().SelectHero("SweetyKate", 0);
    EXPECT_FLOAT_EQ(Heroes().GetHeroIncomeFactor("SweetyKate"), own);
    EXPECT_FLOAT_EQ(Heroes().GetHeroIncomeFactor(""), 1);
    EXPECT_FLOAT_EQ(Heroes().GetHeroWorkerSpeed("SweetyKate"), 1);

    // SweetyKate raises only the income that carries her name, DonGiovanni everybody's, and the
    // two factors add up: own + shared for SweetyKate, shared alone for the empty name.
    Heroes().SelectHero("DonGiovanni", 1);
    EXPECT_FLOAT_EQ(Heroes().GetHeroIncomeFactor("SweetyKate"), own + shared);
    EXPECT_FLOAT_EQ(Heroes().GetHeroIncomeFactor(""), shared);

    // Two alike and an empty place make no team and give 1; three alike double the factor.
    Heroes().SetTeamEffect(std::vector<std::string>{"Band", "Band", ""});
    EXPECT_EQ(Heroes().TeamEffect(), 1);
    Heroes().SetTeamEffect(std::vector<std::string>(3, "Band"));
    EXPECT_FLOAT_EQ(Heroes().GetHeroIncomeFactor(""), 2 * shared);

    // Taking over slot 0 sends the hero who held it to rest at once.
    Heroes().SelectHero("PrincessCharm", 0);
    EXPECT_EQ(Heroes().GetHeroState("SweetyKate").state, EHeroState::CoolDown);
    Decorations().AddTimeFor2xIncome();
    EXPECT_FLOAT_EQ(Decorations().Get2XBoosterCoefficient(), 2 * Heroes().GetHeroFactor("PrincessCharm"));

    // Closing the level sends DonGiovanni to rest and empties that slot, while PrincessCharm stays
    // in slot 0.
    BroadcastEvent<EEventType::OnLevelClose>(Get<IEvent>());
    EXPECT_THAT(Heroes().ActiveHeros(), ElementsAre("PrincessCharm", "", ""));
    EXPECT_EQ(Heroes().GetHeroState("DonGiovanni").state, EHeroState::CoolDown);
}

TEST_F(CardRules, TheEmptyNameCountsAsSelectedWhileASlotIsEmpty) {
    StartIn(1);
    Heroes().UnlockAllSlots();
    EXPECT_TRUE(Heroes().IsHeroSelected(""));
    const std::vector<std::string> heroes = {"SweetyKate", "DonGiovanni", "PrincessCharm"};
    for (int slot = 0; slot < 3; ++slot) {
        Heroes().AddCart(heroes[slot], 1);
        Heroes().SelectHero(heroes[slot], slot);
        EXPECT_TRUE(Heroes().IsHeroSelected(heroes[slot]));
        // After slots 0 and 1 are filled there is still an empty place, so the empty name counts
        // as selected. Filling slot 2 ends that.
        EXPECT_EQ(Heroes().IsHeroSelected(""), slot < 2) << "slot " << slot;
    }
    EXPECT_FALSE(Heroes().IsHeroSelected("sweetykate"));
}

TEST_F(CardRules, SlotsAreSoldForGemsInTheirFirstRestaurantAndForAdsAfterIt) {
    using enum EHeroSlotState;
    StartIn(1);
    // Gives the states of the three slots in order, read as if in that restaurant with that many
    // staff.
    const auto states = [&](int restaurantIndex, int staff) {
        PretendToBeIn(restaurantIndex);
        return std::vector{Heroes().GetHeroSlotState(0, staff).State(), Heroes().GetHeroSlotState(1, staff).State(),
                           Heroes().GetHeroSlotState(2, staff).State()};
    };
    EXPECT_THAT(states(0, 3), ElementsAre(LevelNotEnough, LevelNotEnough, LevelNotEnough));
    EXPECT_TRUE(Heroes().CanShowLockButton(3));
    EXPECT_THAT(states(3, 3), ElementsAre(ReadyToUse, UnlockWithGem, LevelNotEnough));
    EXPECT_THAT(states(5, 3), ElementsAre(ReadyToUse, UnlockWithAd, UnlockWithGem));

    // The second slot costs two ads here: one is left after the first, and the next one opens it.
    Heroes().AdWatchedToUnlockSlot(3);
    EXPECT_EQ(Heroes().GetAddSlotButtonState(3).RemainingAds(), 1);
    Heroes().AdWatchedToUnlockSlot(3);
    // With a staff of one the second slot stays bought but cannot be used.
    EXPECT_THAT(states(5, 1), ElementsAre(ReadyToUse, ReadyButNotEnoughChef, UnlockWithGem));

    // The price is 400: one gem less is refused, and the exact sum is taken whole.
    SetGems(399);
    EXPECT_EQ(Heroes().UnlockSlotWithGem(), EPurchaseResult::NotEnoughGem);
    SetGems(400);
    EXPECT_EQ(Heroes().UnlockSlotWithGem(), EPurchaseResult::Success);
    EXPECT_EQ(Wallet().GemCount(), 0);
    EXPECT_THAT(states(5, 3), ElementsAre(ReadyToUse, ReadyToUse, ReadyToUse));
    EXPECT_EQ(Heroes().GetAddSlotButtonState(3).State(), Hidden);
}

TEST_F(CardRules, SpendingTheLastCardKeepsTheHeroAndPricesNeverTurnNegative) {
    Start();
    Heroes().AddCart("Delilah", 2);
    Heroes().LevelUpCard("Delilah", 2);
    EXPECT_EQ(Heroes().GetCartCount("Delilah"), 0);
    EXPECT_THAT(Heroes().OwnedHeroes(), ElementsAre("Delilah"));

    EXPECT_EQ(Heroes().UpgradeHeroCartCost(0), 0);
    EXPECT_EQ(Heroes().UpgradeHeroCartCost(3), 18);
    EXPECT_EQ(Heroes().UpgradeHeroGemCost(3), 40);
    // Levels whose price would pass the range of int get its largest value, in place of one that
    // wrapped and might be negative.
    for (const int level : {40, 5000}) {
        EXPECT_EQ(Decorations().UpgradeHeroGemCost(level), std::numeric_limits<int>::max());
    }
    EXPECT_EQ(Heroes().UpgradeHeroCartCost(100'000), std::numeric_limits<int>::max());
}

TEST_F(CardRules, ChestsOpenOldestFirstAcrossARestart) {
    StartIn(1);
    for (const EChestType chest : {EChestType::Common, EChestType::Magic, EChestType::Wonder}) {
        Chests().AddChest(chest);
    }
    Restart();
    std::vector<EChestType> opened;
    while (Chests().ChestCount() > 0) {
        // Both calls take the chest that was added first, whatever their names say, so the list
        // comes out in the order of adding.
        opened.push_back(Chests().LastChestType());
        Chests().UseLastChest();
        Screens().CloseScreen("ChestScreen", false);
    }
    EXPECT_THAT(opened, ElementsAre(EChestType::Common, EChestType::Magic, EChestType::Wonder));
    // With no chest left this does nothing, and no screen opens.
    Chests().UseLastChest();
    EXPECT_FALSE(IsOpen("ChestScreen"));
}

TEST_F(CardRules, ChestsDealSpecialHeroesOnlyToThoseWhoOwnThem) {
    Start();
    const std::vector<std::string> owned{"RedCape"};
    std::set<std::string> special;
    // Enough draws for the special heroes to turn up. The set must end as RedCape alone: the owned
    // one has to be dealt at least once, and one that is not owned must not be.
    for (int draw = 0; draw < 200; ++draw) {
        const ChestCardBaseData* card =
            Chests().GetRandomCart(owned, {EChestCardType::Hero, EChestCardRarity::Epic, 1});
        ASSERT_EQ(card->Rarity(), EChestCardRarity::Epic);
        if (card->ChestCardSource() != EChestCardSource::None) {
            special.insert(card->CartName());
        }
    }
    EXPECT_THAT(special, ElementsAre("RedCape"));
    EXPECT_EQ(Chests().GetRandomCart(owned, {EChestCardType::Coin, EChestCardRarity::None, 1}), nullptr);
    EXPECT_TRUE(Chests().GetChestCards(EChestType::None).empty());
}

TEST_F(CardRules, TheInvestorVariesHerGiftsAndTheFreeChestTakesThreeHours) {
    StartIn(1);
    auto& gifts = Get<IGiftService>();
    const std::map<int, std::size_t> kindsByRestaurant{{1, 1}, {3, 2}, {5, 3}};
    for (const auto& [restaurantIndex, kindCount] : kindsByRestaurant) {
        PretendToBeIn(restaurantIndex);
        std::vector<EGiftTypes> drawn;
        for (int visit = 0; visit < 40; ++visit) {
            drawn.push_back(gifts.GetInvestorGift().GiftType());
        }
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), kindCount);
        // With one kind each gift repeats the last; with two or three the same kind must not come
        // twice running.
        EXPECT_EQ(std::ranges::adjacent_find(drawn) != drawn.end(), kindCount == 1);
        EXPECT_EQ(gifts.IsFreeChestAvailable(), restaurantIndex >= 2);
    }

    gifts.TakeFreeChest();
    // Half of the three hours, 5400 of 10800 s, gives 0.5; the second half makes the chest
    // available again.
    Pass(90 * 60);
    EXPECT_FALSE(gifts.IsFreeChestAvailable());
    EXPECT_NEAR(gifts.AvailableTimePercentage(), 0.5, 0.01);
    Pass(90 * 60);
    EXPECT_TRUE(gifts.IsFreeChestAvailable());
}

TEST_F(CardRules, OneDecorationOfAKindIsActiveAndGivesItsFactor) {
    Start();
    EXPECT_EQ(Decorations().UpgradeCostFactor(), 1);
    EXPECT_EQ(Decorations().GetFoodMakerDecorationSprite(0), "");

    EXPECT_TRUE(Decorations().AddCart("PumpExpand", 1));
    const std::string pump = Decorations().GetFoodMakerDecorationSprite(0);
    EXPECT_TRUE(Decorations().AddCart("SuperOptimizer", 1));
    // A further card for a decoration already owned gives false and does not make it the active
    // one again.
    EXPECT_FALSE(Decorations().AddCart("PumpExpand", 1));
    EXPECT_EQ(Decorations().UpgradeCostFactor(), Decorations().CalculateDecorationEffect("SuperOptimizer"));
    EXPECT_NE(Decorations().GetFoodMakerDecorationSprite(0), pump);

    Decorations().SwitchDecoration("PumpExpand", EDecorationType::Optimize);
    Restart();
    EXPECT_FALSE(Decorations().IsDecorationItemActive("SuperOptimizer"));
    EXPECT_EQ(Decorations().UpgradeCostFactor(), Decorations().CalculateDecorationEffect("PumpExpand"));
    EXPECT_EQ(Decorations().TotalIncomeFactor(), 1);
}

TEST_F(CardRules, TheBoostGrowsByWholeMinutesUntilAnotherAdWouldPassTheCap) {
    Start();
    Decorations().AddTimeFor2xIncome();
    EXPECT_EQ(Decorations().ProgressPowerUp2XSeconds(), 10 * 60);
    EXPECT_TRUE(Decorations().CanAddMoreTime());

    // With this decoration an ad brings 15 minutes and not 10, so the boost stands at 10 + 15 =
    // 25, and one more ad would pass the cap.
    Decorations().AddCart("AdTelevision", 1);
    Decorations().AddTimeFor2xIncome();
    EXPECT_EQ(Decorations().ProgressPowerUp2XSeconds(), 25 * 60);
    EXPECT_FALSE(Decorations().CanAddMoreTime());
    EXPECT_EQ(Decorations().Get2XBoosterCoefficient(), 2);

    // The boost runs on while the game is closed: 25 minutes away use up exactly what was left.
    Restart(TimeSpan::FromMinutes(25));
    EXPECT_EQ(Decorations().Get2XBoosterCoefficient(), 1);
    EXPECT_EQ(Decorations().ProgressPowerUp2XSeconds(), 0);
}

} // namespace

} // namespace Pellory
