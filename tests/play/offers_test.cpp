/*
 * Plays through the shop's pack offers, the rotating sale on hero packs and the daily hero cards,
 * asking the services and the screens the same questions. A test gives itself an offer, gems or
 * owned packs through a service, moves time with Restart or Wait, then opens a screen and buys
 * with TapItem, Pay and Collect. Because Restart ends one run and begins another, what is checked
 * after it also shows that the state was saved.
 */
#include <set>

#include "engine/ui/label.h"
#include "game/services/abstraction/i_off_sale_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/ui/shop/pack_offers_screen.h"
#include "tests/play/shop_fixture.h"

namespace Pellory::Testing {
namespace {

using enum EPackOffersTypes;
using OffersTest = ShopFixture;

TEST_F(OffersTest, TheSecondStarBringsAnOfferThatSurvivesARestart) {
    Overlay("tables/shop/PackOffersData.json", R"({"_packOffers": [{"_levelNumber": 1, "_offerTypes": ["Starter"]}]})");
    StartEarning();
    const EFoodType food = State().stations[0].food;
    for (int stars = 1; stars <= 2; ++stars) {
        EXPECT_FALSE(Offers().CanShowOfferPackIcon(Starter));
        // The cap of 100 upgrades ends the loop if stars stop coming, and the check on
        // PendingOffer then fails instead of the test hanging.
        for (int level = 0; level < 100 && State().stations[0].stars < stars; ++level) {
            Get<IUpgradeService>().UpgradeFoodMaker(food);
        }
    }
    EXPECT_EQ(Offers().PendingOffer(), Starter);

    Restart(TimeSpan::FromHours(1));
    EXPECT_TRUE(Offers().CanShowOfferPackIcon(Starter));
    // The offer runs for two days, so an hour away leaves 48 - 1 = 47 hours; the tolerance of 0.1
    // is six minutes.
    EXPECT_NEAR(Offers().GetRemainingTime(Starter).TotalHours(), 47, 0.1);

    Screens().ClearScreens(false);
    Open("PackOffersScreen");
    Screens().FindScreenInStack<PackOffersScreen>("PackOffersScreen")->SetData(Starter);
    TapItem("packOffer_Starter");
    Pay();
    Collect();
    EXPECT_FALSE(IsOpen("PackOffersScreen"));
    EXPECT_FALSE(Offers().CanShowOfferPackIcon(Starter));
}

TEST_F(OffersTest, AfterTwoDaysSomeOffersExpireAndTheOthersCostMore) {
    Start();
    // The order matters: with a fourth offer given, Starter, the earliest, is the one left without
    // an icon.
    for (const EPackOffersTypes offer : {Starter, Premium, Mega, Super}) {
        Offers().GivePackOffer(offer);
    }
    EXPECT_FALSE(Offers().CanShowOfferPackIcon(Starter)) << "There are only three places for icons";
    EXPECT_EQ(Shop().GetShopItemPriceString("packOffer_Starter"), "1.99 USD");

    Restart(TimeSpan::FromDays(2));
    Wait(5);
    for (const EPackOffersTypes offer : {Starter, Premium, Mega, Super}) {
        // Once the two days are up, Starter and Premium stay on sale above their normal price and
        // keep an icon, while Mega and Super lose the icon and must not cost more than normal.
        const bool stays = offer == Starter || offer == Premium;
        const std::string pack = Offers().GetOfferPackName(offer);
        EXPECT_EQ(Offers().CanShowOfferPackIcon(offer), stays) << pack;
        EXPECT_EQ(Shop().GetShopItemPrice(pack) > Shop().GetshopItemNormalPrice(pack), stays) << pack;
        EXPECT_FALSE(Offers().CanShowPackTimer(offer)) << pack;
    }

    // Bought inside the shop, which closes as the cards come up.
    Open("ShopScreen");
    TapItem("packOffer_Premium");
    EXPECT_TRUE(Shows("9.99 USD"));
    Pay();
    // Confirmed by hand and not by Collect, since the result screen has to be looked at before it
    // is collected.
    Tap("successButton");
    Wait(0.5);
    EXPECT_EQ(TopScreen(), "PackOffersResultScreen");
    EXPECT_TRUE(Shows("Premium Pack") && Shows("500") && Shows("Rare"));
    Run("tap 270 480");
    EXPECT_EQ(TopScreen(), "PackOffersResultScreen");
    EXPECT_EQ(Collect(), 2);
}

TEST_F(OffersTest, AnOfferThatRunsOutOnScreenShowsItsNewPrice) {
    Start();
    Offers().GivePackOffer(Starter);
    Open("ShopScreen");
    EXPECT_TRUE(Shows("1.99 USD"));

    Get<ITimeService>().EndTime("Starter_offer");
    Wait(2);
    const SceneObject* price = GetEngine().Root().Find("ShopScreen/packOffer_Starter/buyButton/label");
    EXPECT_TRUE(Shop().GetShopItemPrice("packOffer_Starter") > 1.99f);
    // The label is compared with the service's own text, so the test holds whatever the raised
    // price is, provided that the open shop redrew it.
    EXPECT_EQ(price->GetBehaviour<Label>()->PlainText(), Shop().GetShopItemPriceString("packOffer_Starter"));
}

TEST_F(OffersTest, TheShopKeepsEveryPackOfferOnItsShelfAndShowsATimerOnlyWhileOneRuns) {
    Start();
    Offers().GivePackOffer(Starter);
    Offers().GivePackOffer(Mega);
    Restart(TimeSpan::FromDays(2));
    Wait(5);
    // Given after the two days, so Premium is the one offer still running when the shop opens.
    Offers().GivePackOffer(Premium);
    // Without a raised price for Starter the shelf would not show the ended and permanent case at
    // all, so the test stops here.
    ASSERT_GT(Shop().GetShopItemPrice("packOffer_Starter"), Shop().GetshopItemNormalPrice("packOffer_Starter"));

    Open("ShopScreen");
    // Ended and permanent, ended for good, running, never given.
    for (const EPackOffersTypes offer : {Starter, Mega, Premium, Super}) {
        const std::string item = "ShopScreen/" + Offers().GetOfferPackName(offer);
        SCOPED_TRACE(item);
        const SceneObject* shelf = GetEngine().Root().Find(item);
        ASSERT_TRUE(shelf);
        EXPECT_TRUE(shelf->IsActiveInHierarchy());
        EXPECT_EQ(shelf->Find("timer")->IsActiveSelf(), offer == Premium);
        EXPECT_EQ(shelf->Find("buyButton/label")->GetBehaviour<Label>()->PlainText(),
                  Shop().GetShopItemPriceString(Offers().GetOfferPackName(offer)));
    }

    // Read before the purchase, to compare the payment step with the price that stood on the
    // shelf.
    const std::string raised = Shop().GetShopItemPriceString("packOffer_Starter");
    TapItem("packOffer_Starter");
    EXPECT_TRUE(Shows(raised));
    Pay();
    Collect();
    EXPECT_FALSE(Offers().CanShowOfferPackIcon(Starter));
}

TEST_F(OffersTest, NoTimerShowsForAnOfferThatWasNeverGivenWhateverTheClock) {
    for (const DateTime now : {*DateTime::FromCalendar(2027, 1, 4, 12), *DateTime::FromCalendar(2027, 1, 7, 13, 30),
                               *DateTime::FromCalendar(2027, 12, 31, 23, 59)}) {
        // The clock is set before Start, and Stop at the end of the round lets the next one start
        // afresh at its own date.
        setup.now = now;
        Start();
        PretendToBeIn(3);
        Open("ShopScreen");
        for (const EPackOffersTypes offer : {Starter, Premium, Mega, Super}) {
            SCOPED_TRACE(EnumName(offer));
            EXPECT_FALSE(Offers().CanShowPackTimer(offer));
            const SceneObject* shelf = GetEngine().Root().Find("ShopScreen/" + Offers().GetOfferPackName(offer));
            ASSERT_TRUE(shelf);
            EXPECT_FALSE(shelf->Find("timer")->IsActiveInHierarchy());
        }
        EXPECT_FALSE(Shows("00:00:00"));
        Stop();
    }
}

TEST_F(OffersTest, TheSaleMovesOnToTheNextTeamThatIsNotOwnedAndWrapsRound) {
    Start();
    const auto onSale = [&] { return Get<IOffSaleService>().GetCurrentOffSalePackName(); };
    const std::string first = Rewards().GetHeroPackNameByIndex(0);
    const std::string third = Rewards().GetHeroPackNameByIndex(2);
    for (int index = 1; !Rewards().GetHeroPackNameByIndex(index).empty(); ++index) {
        // Only packs 0 and 2 stay unowned, so the sale has to skip pack 1 on its way from the
        // first to the third, and come back to the first after that.
        if (index != 2) {
            Shop().BuyFreely(Rewards().GetHeroPackNameByIndex(index));
        }
    }
    for (const std::string& expected : {first, third, first}) {
        Restart(TimeSpan::FromDays(2));
        Wait(61);
        EXPECT_EQ(onSale(), expected);
        // Two booleans that differ mean that exactly one of the two packs is reduced.
        EXPECT_NE(Shop().HasOff(first), Shop().HasOff(third));
    }

    Open("HeroOfDayScreen");
    TapItem(first);
    EXPECT_TRUE(Shows("3.99 USD"));
    Pay();
    Collect();
    EXPECT_FALSE(CanTap(first + "/buyButton"));
}

TEST_F(OffersTest, RedrawsDoubleInPriceUntilMidnight) {
    Start();
    Wallet().RemoveGem(Wallet().GemCount());
    Wallet().AddGem(180);
    EXPECT_TRUE(Rewards().CanShowHeroOfDayBadge());
    Open("HeroOfDayScreen");
    EXPECT_FALSE(Rewards().CanShowHeroOfDayBadge());

    // Prices run 25, 50, 100: 180 - 25 = 155, 155 - 50 = 105, 105 - 100 = 5. The fourth redraw
    // would cost 200, so it is refused and the 5 gems stay.
    for (const int gemsLeft : {155, 105, 5, 5}) {
        Tap("refreshButton");
        EXPECT_EQ(Wallet().GemCount(), gemsLeft);
        std::set<std::string> heroes;
        for (int card = 0; card < 6; ++card) {
            heroes.insert(Rewards().GetHeroOfDayAt(card).HeroName());
        }
        EXPECT_EQ(heroes.size(), 6);
    }
    EXPECT_TRUE(Shows(Translate("No_Gem")));

    const DateTime now = GetEngine().Clock().UtcNow();
    // Lands 20 seconds before midnight: from 12:00:00 this is 11 hours, 59 minutes and 40 seconds.
    // The price is still 200 there, and the wait of 20 seconds carries it over into the new day.
    Restart(now.Date() + TimeSpan::FromDays(1) - now - TimeSpan::FromSeconds(20));
    EXPECT_EQ(Rewards().RefreshPrice(), 200);
    Wait(20);
    EXPECT_EQ(Rewards().RefreshPrice(), 25);
    EXPECT_NEAR(Rewards().FreeRefreshRemainTime().TotalHours(), 24, 0.1);
}

// Hours of income in a pack bought before anything earns grant no coins, and the cards that come up show none.
TEST_F(OffersTest, APackBoughtBeforeAnythingEarnsShowsNoCoinsOnItsCards) {
    Start();
    Wallet().AddGem(35);
    Offers().GivePackOffer(Super);
    Open("ShopScreen");
    TapItem("packOffer_Super");
    Pay();
    Tap("successButton");
    Wait(0.5);
    ASSERT_EQ(TopScreen(), "PackOffersResultScreen");
    EXPECT_TRUE(Shows(Translate("Hero_Slot_2")));
    EXPECT_FALSE(std::ranges::count(Texts(), "0")) << testing::PrintToString(Texts());
    Collect();
}

TEST_F(OffersTest, DailyCardsAreBoughtOnceForAnAdOrForGems) {
    Start();
    Open("HeroOfDayScreen");
    Holdings expected = Owned();
    TapItem("card3", "buyWithGemButton");
    EXPECT_EQ(Owned(), expected);

    Screens().ClearScreens(false);
    Wallet().AddGem(777 - expected.gems);
    Open("HeroOfDayScreen");
    EXPECT_TRUE(Shows("777"));

    // Names on the screen count from one and the service from zero: card2 and card3 cost the gem
    // prices of indexes 1 and 2, and card1, index 0, is paid by an ad.
    TapItem("card2", "buyWithGemButton");
    TapItem("card3", "buyWithGemButton");
    TapItem("card1", "watchAdButton");
    WaitUntil([&] { return Rewards().GetHeroOfDayAt(0).IsPurchased(); });
    expected.gems = 777 - Rewards().GetHeroOfDayGemPrice(1) - Rewards().GetHeroOfDayGemPrice(2);
    for (int index = 0; index < 3; ++index) {
        const HeroOfDayCardData card = Rewards().GetHeroOfDayAt(index);
        // Added and not assigned, since the player may already hold cards of that hero.
        expected.heroCards[card.HeroName()] += card.CardCount();
    }
    Restart();
    EXPECT_EQ(Owned(), expected);
    Open("HeroOfDayScreen");
    EXPECT_FALSE(CanTap("watchAdButton") || CanTap("buyWithGemButton"));
    EXPECT_TRUE(CanTap("buyWithMoneyButton"));
}

} // namespace
} // namespace Pellory::Testing
