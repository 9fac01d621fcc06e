/*
 * Buys things in the shop as a player would, by taps, and compares what the wallet, hero cards and
 * chests hold before and after. The catalogue test derives each pack's grant from the shop's own
 * item lines and then buys every pack in one session, so each expectation starts from what is
 * owned at that moment. The remaining tests take single situations: refused or pending payments,
 * bad remote factors, chests left unopened, the free chest, and coin packs while nothing earns. In
 * all of them the order is the same: read the state, tap, settle the payment, wait for the result,
 * then compare.
 */
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/presentation/vendor/vendor_configuration_object.h"
#include "game/data/common/coin_currency.h"
#include "game/data/keys/variable_key.h"
#include "game/data/shop/shop_item_data.h"
#include "game/services/abstraction/i_gift_service.h"
#include "game/ui/shop/hero_pack_card.h"
#include "tests/play/shop_fixture.h"

namespace Pellory::Testing {
namespace {

using ShopTest = ShopFixture;

/// What one purchase should add.
struct Expectation {
    // The whole state after the purchase, not a difference: it starts as a copy of what is owned
    // and the grants are added to it.
    Holdings holdings;
    // An increase, unlike the holdings. Zero means that the pack has no coins and the coin check
    // is skipped.
    CurrencyCarrier coins;
    int chests = 0;
    // Random heroes are known by name only after the grant, so just their number is foretold here
    // and counted down later.
    int unnamedHeroes = 0;
};

// Takes its list of packs and their contents from the game's tables, so a pack added to either
// table is bought and checked without a change here.
class CatalogueTest : public ShopFixture {
protected:
    // Each unit is a factor of a thousand: a base value of 2.5 in unit 2 is 2.5 * 1000^2 =
    // 2,500,000.
    static double ValueOf(CurrencyCarrier amount) { return amount.BaseValue() * std::pow(1000.0, amount.BaseUnit()); }

    // The decimal part counts thousandths of the unit: 12 and 345 in unit 1 give 12.345 * 1000 =
    // 12,345. Digits below that are lost, which is one reason to compare with a tolerance.
    double Coins() const {
        const CoinCurrency& coins = Wallet().CoinCount();
        return (coins.BigestPart() + coins.DecimalPart() / 1000.0) * std::pow(1000.0, coins.UnitIndex());
    }

    std::vector<std::string> AllPacks() const {
        IVariableDatabase& tables = Get<IVariableDatabase>();
        std::vector<std::string> packs;
        for (const auto& item : tables.GetDataObject<ShopItemGroupData>(VariableKey::SHOP_ITEMS_DATA)->ShopItems()) {
            packs.push_back(item.PackName());
        }
        for (const auto& product :
             tables.RequestConfigData<VendorConfigurationObject>(VariableKey::GOOGLE_VENDOR_CONFIG_NAME)->Products()) {
            packs.push_back(product.Name());
        }
        return packs;
    }

    // Must run before the purchase, because it starts from the present holdings, and close to it,
    // because the worth of coin lines is asked of the shop at this moment.
    Expectation Expect(const std::string& pack) const {
        Expectation expected{Owned(), {}};
        for (const VendorCurrencyItem& line : Shop().GetPurchaseItemsData(pack)) {
            const std::string& id = line.CurrnecyId();
            if (id == "Gem") {
                expected.holdings.gems += line.Quantity();
            } else if (id == "Coin") {
                // The quantity is hours of income, not coins. The value is assigned, so a pack is
                // taken to have one coin line at most.
                expected.coins = Shop().GetCoinValueOfShopItem(line.Quantity());
            } else if (id == "NoAd") {
                expected.holdings.hasNoAds = true;
            } else if (id == "UnlockAllSlots") {
                // A state that is reached rather than an amount that is added, so buying it again
                // would still leave 2.
                expected.holdings.extraSlots = 2;
            } else if (id == "HeroOfDay") {
                // The last character of the pack's name picks the entry: a name ending in 1 reads
                // entry 3. This works for a single digit only.
                const HeroOfDayCardData card = Rewards().GetHeroOfDayAt(pack.back() - '0' + 2);
                expected.holdings.heroCards[card.HeroName()] += card.CardCount();
            } else if (id.starts_with("Hero_")) {
                expected.holdings.heroCards[id.substr(5)] += line.Quantity();
            } else if (id.starts_with("RandomHero_")) {
                // Counts the line, whatever its quantity, as one hero whom the player does not own
                // yet.
                ++expected.unnamedHeroes;
            } else if (id.starts_with("Chest_")) {
                expected.chests += line.Quantity();
            } else {
                // A kind of line without a branch above fails here instead of passing unchecked,
                // so a new kind needs its own branch.
                ADD_FAILURE() << "Nothing grants " << id;
            }
        }
        return expected;
    }

    void TapToBuy(const std::string& pack) const {
        if (pack.starts_with("heroofday_")) {
            Open("HeroOfDayScreen");
            // The card's number is one higher than the entry that Expect reads: a name ending in 1
            // taps "card4" for entry 3. The two offsets must change together.
            TapItem("card" + std::to_string(pack.back() - '0' + 3), "buyWithMoneyButton");
        } else {
            Open(pack.starts_with("heropack_") ? "HeroOfDayScreen" : "ShopScreen");
            TapItem(pack);
        }
    }
};

TEST_F(CatalogueTest, EveryPackIsBoughtByTapsAndGrantedOnce) {
    StartEarning();
    // Every purchase is delivered twice. A second grant would show up as doubled gems or cards in
    // the comparison of holdings.
    Platform().store.SetFaults({.deliveryCount = 2});
    Wallet().AddGem(2000);
    PretendToBeIn(2);
    // Made now, while every team is still for sale.
    Open("HeroOfDayScreen");

    for (const std::string& pack : AllPacks()) {
        SCOPED_TRACE(pack);
        // Closes what the previous pack left open, so that each purchase starts from the same
        // place.
        Screens().ClearScreens(false);
        if (pack.starts_with("packOffer_")) {
            // An offer has to be given before it can be bought. The prefix is ten characters long,
            // so "packOffer_Mega" is parsed as "Mega".
            Offers().GivePackOffer(*ParseEnum<EPackOffersTypes>(pack.substr(10)));
        }
        Expectation expected = Expect(pack);
        const double coinsBefore = Coins();

        TapToBuy(pack);
        // Packs with purchase data are paid for in the store's dialog. The others cost gems, which
        // come off the expected total, except for the free chest.
        if (Shop().GetPurchaseItemDataByName(pack)) {
            Tap("payButton");
        } else if (pack != "chest_free") {
            expected.holdings.gems -= static_cast<int>(Shop().GetShopItemPrice(pack));
        }
        AwaitResult();
        Wait(0.2);

        const Holdings owned = Owned();
        for (const auto& [hero, cards] : owned.heroCards) {
            // A hero missing from the expectation is inserted with the count really owned, and
            // each insertion takes one off the unnamed heroes. The comparison below then passes
            // for that hero, while one hero too many or too few leaves the counter away from 0.
            expected.unnamedHeroes -= expected.holdings.heroCards.emplace(hero, cards).second;
        }
        EXPECT_EQ(owned, expected.holdings);
        EXPECT_EQ(expected.unnamedHeroes, 0);
        if (expected.coins != CurrencyCarrier::Zero()) {
            // The restaurant goes on earning, but nothing like these hours.
            EXPECT_NEAR((Coins() - coinsBefore) / ValueOf(expected.coins), 1.0, 0.05);
        }
        // Chests are opened after the holdings were compared, so their contents cannot blur what
        // the pack itself granted. The next pack's expectation then includes them.
        EXPECT_EQ(Collect(), expected.chests);
    }

    PretendToBeIn(0);
    const Holdings owned = Owned();
    const double coins = Coins();
    Restart();
    EXPECT_EQ(Owned(), owned);
    EXPECT_NEAR(Coins() / coins, 1.0, 0.01);
    EXPECT_EQ(Get<IChestService>().ChestCount(), 0);
    EXPECT_EQ(Offers().GetOffersCount(), 0);
    EXPECT_TRUE(Rewards().GetHeroOfDayAt(5).IsPurchased());
}

TEST_F(ShopTest, CoinPacksKeepTheirWorthWhenTheirRemoteFactorsAreNotAboveZero) {
    StartEarning();
    const std::string sixHours = Shop().GetCoinValueOfShopItem(6).ToString();
    // If the income were worth nothing, every comparison below would hold without proving
    // anything.
    ASSERT_NE(sixHours, "0");
    // The pack's factor is a whole number from 1, so 0.5 is refused; the income factor may be a fraction, but none of
    // these.
    for (const auto& [packFactor, incomeFactor] :
         {std::pair{"0.5", "0"}, {"0", "-1"}, {"-1", "1e-50"}, {"1e-50", R"("NaN")"}}) {
        SCOPED_TRACE(fmt::format("{} and {}", packFactor, incomeFactor));
        // Doubled braces are literal ones to fmt, so the first pair writes {"CoinTimeWrapFactor":
        // 0.5, "PersecIncomeFactor": 0}. The restart makes the game start with the new file.
        DataDir().Write("remote_config.json", fmt::format(R"({{"CoinTimeWrapFactor": {}, "PersecIncomeFactor": {}}})",
                                                          packFactor, incomeFactor));
        Restart();
        EXPECT_EQ(Shop().GetCoinValueOfShopItem(6).ToString(), sixHours);
    }
}

TEST_F(ShopTest, AWalletTakesNoNegativeAmount) {
    expectsErrors = true;
    const Log::Capture log;
    StartEarning();
    Wallet().AddCoinWithoutBooster(CurrencyCarrier(500, 0));
    const Holdings before = Owned();
    const std::string coins = Wallet().CoinCount().ToString();
    // Taking away -5 would add 5 if the sign were not checked. No time passes between the two
    // readings, so income cannot change the coin text either.
    Wallet().RemoveGem(-5);
    Wallet().RemoveCoin(CurrencyCarrier(-100, 0));
    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(Wallet().CoinCount().ToString(), coins);
    // One error for each refused call.
    EXPECT_EQ(Session().ErrorCount(), 2);
}

TEST_F(ShopTest, APurchaseThatFailsChangesNothingAndSaysSo) {
    expectsErrors = true;
    const Log::Capture log;
    Start();
    const Holdings before = Owned();
    Open("ShopScreen");

    TapItem("chest_wonder");
    EXPECT_TRUE(Shows(Translate("No_Gem")));

    // Four ways to fail: cancelling, going back, a declined payment and an unknown pack. Each must
    // end in the same failure dialog and return to the shop, which lets the loop below treat them
    // alike.
    const std::function<void()> failures[] = {
        [&] {
            TapItem("gems_1");
            EXPECT_TRUE(Shows("No money moves") && Shows("Pinch of Gems") && Shows("0.99 USD"));
            Tap("cancelButton");
        },
        [&] {
            TapItem("gems_1");
            Run("back");
        },
        [&] {
            Platform().store.SetFaults({.failure = EStoreFailure::PaymentDeclined});
            TapItem("gems_1");
            Tap("payButton");
        },
        [&] { EXPECT_FALSE(Shop().BuyWithGem("no_such_pack")); },
    };
    for (const auto& fail : failures) {
        fail();
        AwaitResult();
        Tap("failButton");
        EXPECT_EQ(TopScreen(), "ShopScreen");
    }
    EXPECT_TRUE(log.Contains("Google Purchase Failed Item:gems_1 : PaymentDeclined"));
    EXPECT_TRUE(log.Contains("no_such_pack"));

    // Replaces the whole set of faults, so the declined payment no longer applies. The payment now
    // stays undecided, hence a fixed wait instead of one for a result.
    Platform().store.SetFaults({.staysPending = true});
    TapItem("gems_1");
    Tap("payButton");
    Wait(1);
    // Compared once at the end, so it covers all the failures above as well as the pending
    // payment.
    EXPECT_EQ(Owned(), before);
}

TEST_F(ShopTest, ThreeChestsOpenInTurnOverHeroSelection) {
    Start();
    Open("SelectHeroScreen");
    Open("ShopScreen");
    TapItem("big_deal");
    Pay();
    EXPECT_EQ(Collect(), 3);
    EXPECT_EQ(Get<IChestService>().ChestCount(), 0);
}

TEST_F(ShopTest, TheAttentivePlayerGoesOnPastTheCardsOfABoughtPack) {
    StartEarning();
    Open("ShopScreen");
    TapItem("packOffer_Premium");
    Pay();
    Tap("successButton");
    Wait(0.5);
    // Makes sure that the cards are really showing; otherwise the last check would pass without
    // the player having got past anything.
    ASSERT_EQ(TopScreen(), "PackOffersResultScreen");
    Play(30);
    EXPECT_FALSE(IsOpen("PackOffersResultScreen"));
}

TEST_F(ShopTest, UnopenedChestsSurviveAnotherPurchaseAQuitAndALossOfFocus) {
    Start();
    Open("ShopScreen");
    TapItem("big_deal");
    Pay();
    // Bought while the first purchase's result is still open: three chests and this one make the
    // four expected after the restart.
    Shop().BuyFreely("chest_common");
    Restart();
    EXPECT_EQ(Get<IChestService>().ChestCount(), 4);

    Open("ShopScreen");
    TapItem("big_deal");
    Pay();
    Tap("successButton");
    Away(TimeSpan::FromSeconds(2));
    // Four kept and three bought make seven. One has left the count since the tap on the success
    // button, and the loss of focus must not cost the other six.
    EXPECT_EQ(Get<IChestService>().ChestCount(), 6);
    EXPECT_EQ(Collect(), 0);
    Restart();
    EXPECT_EQ(Get<IChestService>().ChestCount(), 6);
}

TEST_F(ShopTest, TheFreeChestNeverChargesWhileItIsFree) {
    Launch();
    // Set between launch and start, so that the start-up cannot already have loaded an ad.
    Platform().ads.SetFailsToLoad(true);
    AwaitStart();
    PretendToBeIn(2);
    // Gives the player gems to lose, so that a wrong charge would show.
    Wallet().AddGem(100);
    const int gems = Wallet().GemCount();

    Open("ShopScreen");
    TapItem("chest_free");
    EXPECT_TRUE(Shows(Translate("Ad_Not_Available")));
    EXPECT_EQ(Wallet().GemCount(), gems);

    TapItem("no_ads");
    Pay();
    Collect();
    EXPECT_FALSE(CanTap("ShopScreen/no_ads/buyButton"));
    EXPECT_TRUE(Shop().HasOff("packOffer_Mega"));

    // Without ads the reward comes at the tap.
    TapItem("chest_free");
    EXPECT_EQ(TopScreen(), "ShopResultDialog");
    EXPECT_EQ(Wallet().GemCount(), gems);
    EXPECT_FALSE(Get<IGiftService>().IsFreeChestAvailable());
    EXPECT_EQ(Collect(), 1);

    // Read again after the chest was opened, since its contents may include gems. From here on the
    // same chest has a price.
    const int gemsAfterChest = Wallet().GemCount();
    Open("ShopScreen");
    TapItem("chest_free");
    EXPECT_EQ(Wallet().GemCount(), gemsAfterChest - static_cast<int>(Shop().GetShopItemPrice("chest_free")));
}

// Before any station earns, hours of income are worth nothing: each coin pack says why, in words that fit, and takes
// no gems, by a tap or otherwise. It sells once a station earns, even while the shop is open, and no longer in the
// restaurant that a renovation opens, where nothing earns yet.
TEST_F(ShopTest, ACoinPackWorthNothingSaysWhyAndTakesNoGems) {
    Start();
    Wallet().AddGem(1000);
    Open("ShopScreen");
    const auto expectWorthless = [&](bool worthless, std::string_view step) {
        for (const std::string pack : {"coins_1", "coins_2", "coins_3"}) {
            SCOPED_TRACE(fmt::format("{} {}", pack, step));
            SceneObject& item = *GetEngine().Root().Find("ShopScreen/" + pack);
            // The item has to be scrolled into view before its button can be judged tappable.
            item.GetBehaviourInParents<ScrollView>()->ScrollTo(item);
            Wait(0.1);
            const std::string button = "ShopScreen/" + pack + "/buyButton";
            EXPECT_EQ(CanTap(button), !worthless);
            const SceneObject* said = item.Find("noIncome");
            // A failed ASSERT leaves this lambda only; the test itself goes on with its next step.
            ASSERT_TRUE(said) << "Nothing tells why";
            Label& reason = *said->GetBehaviour<Label>();
            EXPECT_EQ(said->IsActiveInHierarchy(), worthless);
            if (worthless) {
                const int gems = Wallet().GemCount();
                // Goes around the disabled button, so the shop itself has to refuse.
                EXPECT_FALSE(Shop().BuyWithGem(pack));
                EXPECT_EQ(Wallet().GemCount(), gems);
                EXPECT_EQ(reason.PlainText(), Translate("Shop_No_Income"));
                EXPECT_FALSE(reason.IsClipped());
                // Leaves time for a failure dialog to appear; none may cover the shop.
                Wait(0.5);
                EXPECT_EQ(TopScreen(), "ShopScreen");
            } else {
                EXPECT_TRUE(
                    Shows(Shop().GetCoinValueOfShopItem(Shop().GetPurchaseItemsData(pack)[0].Quantity()).ToString()));
            }
        }
    };
    expectWorthless(true, "before any station earns");
    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    Wait(0.5);
    expectWorthless(true, "in French");
    Get<ILocalize>().ChangeLanguage(ELanguageType::En);

    Get<IUpgradeService>().UnlockDevice(State().stations[0].food);
    Wait(1);
    expectWorthless(false, "once a station earns");
    TapItem("coins_1");
    AwaitResult();
    // Of the 1000 gems exactly 100 are gone, the price of one pack, so the refused attempts before
    // it were free.
    EXPECT_EQ(Wallet().GemCount(), 900);
    Tap("successButton");

    Screens().ClearScreens(false);
    BroadcastEvent<EEventType::OnLevelClose>(Get<IEvent>());
    BroadcastEvent<EEventType::OnRenovateLevel>(Get<IEvent>());
    WaitUntil([this] { return !IsOpen("LoadingScreen"); });
    Open("ShopScreen");
    expectWorthless(true, "after a renovation");
}

// A team whose term is missing from a language still has a name on its card: the table's.
TEST_F(ShopTest, AHeroTeamWithoutItsTermKeepsItsTableNameOnItsCard) {
    std::ifstream file(SourceDir() / "assets/terms/LocalizationData_Fr.shop.json");
    std::stringstream terms;
    // Copies the terms line by line without the one for this team, which relies on the file
    // keeping each term on its own line. The overlay has to be in place before the start.
    for (std::string line; std::getline(file, line);) {
        if (line.find("\"Team_heropack_brass_band\"") == std::string::npos) {
            terms << line << '\n';
        }
    }
    Overlay("terms/LocalizationData_Fr.shop.json", terms.str());
    Start();
    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    Open("HeroOfDayScreen");

    std::map<std::string, std::string, std::less<>> shown;
    for (HeroPackCard* card : GetEngine().Root().GetBehavioursInChildren<HeroPackCard>()) {
        shown.emplace(card->ProductPackName(),
                      card->Object().Find("packNameLabel")->GetBehaviour<Label>()->PlainText());
    }
    EXPECT_EQ(shown["heropack_brass_band"], "Brass Band");
    // The counterpart: a team that still has its term shows the translation. A card that was not
    // found would give an empty text and fail.
    EXPECT_EQ(shown["heropack_parcel_patrol"], Translate("Team_heropack_parcel_patrol"));
}

} // namespace
} // namespace Pellory::Testing
