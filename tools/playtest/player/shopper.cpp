/*
 * Turns the state of the restaurant into a ranked list of purchases and picks one from it. Choose
 * first looks for an upgrade item payable with gems or an advert, and only then goes through
 * CoinOffers, which gives stations, levels and items one common measure, the payback. That measure
 * is built from Takings, a food's rough earning rate, and from the gain a purchase would add to
 * the sum of those rates. Nothing is cached: each call reads the services anew, so an answer holds
 * only until the next purchase or change of income.
 */
#include "tools/playtest/player/shopper.h"

#include <algorithm>
#include <cmath>

#include "game/data/common/coin_currency.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/upgrade/upgrade_data_items.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/abstraction/i_user_interface_service.h"

namespace Pellory {
namespace {

/// Whatever costs less than this share of the thing saved for is bought on the way.
constexpr double SMALL_CHANGE = 0.05;
/// How much worse than the best purchase another level in the open popup may be.
constexpr double POPUP_LOYALTY = 1.5;

// Taken once per run in LevelOffer: the star at the end of the run counts as doubling the food's
// income.
constexpr double STAR_GAIN = 2.0;
constexpr double EXTRA_STATION_GAIN = 1.1;
/// A new food earns little at first, but its first levels are cheap.
constexpr double LEAST_NEW_FOOD_GAIN = 0.5;
// How much of a gain in one place reaches the till, with the rest of the restaurant as slow as before.
constexpr double PEOPLE_YIELD = 0.6;
// These two scale the gains of faster cooking and faster walking, so that an upgrade to one step
// of the work does not rank like one that raises prices outright.
constexpr double COOKING_YIELD = 0.5;
constexpr double WALKING_YIELD = 0.3;
constexpr double GAIN_PER_ORDER_SECOND = 0.1;
// Keeps Payback from dividing by zero or by a negative gain. A useless item at 100 coins comes out
// at about 100,000,000 and sorts behind the useful ones.
constexpr double LEAST_GAIN = 1e-6;

// The unit counts powers of a thousand: 2.5 with unit 2 is 2,500,000. Doubles are exact enough for
// ranking; whether something can be paid for is left to HaveCoin.
double Coins(CurrencyCarrier amount) {
    return amount.BaseValue() * std::pow(1000.0, amount.BaseUnit());
}

// The decimal part is in thousandths of the biggest part: 12 and 345 with unit 1 make 12.345 *
// 1000 = 12,345.
double Coins(const CoinCurrency& wallet) {
    return (wallet.BigestPart() + wallet.DecimalPart() / 1000.0) * std::pow(1000.0, wallet.UnitIndex());
}

} // namespace

Shopper::Shopper(IServiceProvider& services, bool watchesAds) : _watchesAds(watchesAds) {
    services.SetProperties(_advertise, _currency, _foods, _heroes, _levels, _restaurants, _upgrades, _interface);
}

// Walks the offers from the best down. If the best costs 1000 and is out of reach, a patient
// shopper still takes an affordable offer under 50 and otherwise gets nothing. With no offers the
// loop does not run, so front() is never called on an empty list.
std::optional<Purchase> Shopper::Choose(bool isImpatient) const {
    if (std::optional<Purchase> item = ItemWithoutCoins()) {
        return item;
    }
    const std::vector<Purchase> offers = CoinOffers();
    for (const Purchase& offer : offers) {
        const bool isWanted =
            isImpatient || &offer == &offers.front() || Coins(offer.price) < SMALL_CHANGE * Coins(offers.front().price);
        if (isWanted && _currency->HaveCoin(offer.price)) {
            return offer;
        }
    }
    return std::nullopt;
}

bool Shopper::IsWorthAnotherLevel(EFoodType food) const {
    const std::vector<Purchase> offers = CoinOffers();
    // With a best payback of 200, an affordable level of this food passes at up to 300. A level
    // under the small change limit passes whatever its payback.
    return std::ranges::any_of(offers, [&](const Purchase& offer) {
        return offer.kind == Purchase::EKind::Level && offer.food == food && _currency->HaveCoin(offer.price) &&
               (offer.payback <= POPUP_LOYALTY * offers.front().payback ||
                Coins(offer.price) < SMALL_CHANGE * Coins(offers.front().price));
    });
}

int Shopper::CoinItemsLeft() const {
    return static_cast<int>(
        std::ranges::count(_upgrades->GetUpgradeDataItems(), EPayment::Coins,
                           [this](const IndexedUpgradeItem& row) { return PaymentFor(*row.item); }));
}

const RetaurantConfiguration& Shopper::Restaurant() const {
    return *_levels->CurrentLevelConfigurationData();
}

// An advert goes before gems, and gems before coins. The answer can change for the same item: once
// HasExtraAd turns false, an advert item is counted as a gem or coin item.
Shopper::EPayment Shopper::PaymentFor(const IUpgradeDataItem& item) const {
    if (item.BuyWithWatchAd() && _advertise->HasExtraAd()) {
        return EPayment::Ad;
    }
    return item.BuyWithGem() ? EPayment::Gems : EPayment::Coins;
}

std::vector<Purchase> Shopper::CoinOffers() const {
    // Summed before any offer is made, because each gain is a share of this total. Foods at level
    // 0 earn nothing yet and are left out.
    double takings = 0.0;
    for (const FoodMakerBaseData& maker : Restaurant().FoodCreatorBaseDatas()) {
        takings += _upgrades->GetFoodMakerLevel(maker.FoodType()) > 0 ? Takings(maker.FoodType()) : 0.0;
    }

    std::vector<Purchase> offers;
    for (const FoodMakerBaseData& maker : Restaurant().FoodCreatorBaseDatas()) {
        const int level = _upgrades->GetFoodMakerLevel(maker.FoodType());
        if (level == 0) {
            offers.push_back(StationOffer(maker.FoodType(), takings));
        } else if (level < Restaurant().MaxLevel()) {
            offers.push_back(LevelOffer(maker.FoodType(), takings));
        }
    }
    // Item gains are shares of the present income, so items wait until some station earns; Gain
    // would otherwise divide by zero.
    if (takings > 0.0 && _interface->IsUpgradeButtonUnlocked()) {
        for (const auto& [item, index] : _upgrades->GetUpgradeDataItems()) {
            if (PaymentFor(*item) == EPayment::Coins) {
                offers.push_back({.kind = Purchase::EKind::Item,
                                  .itemIndex = index,
                                  .price = item->Price(),
                                  .payback = Payback(Coins(item->Price()), Gain(*item, takings))});
            }
        }
    }
    // Equal paybacks keep the order of insertion, which puts stations and levels ahead of items
    // and makes the choice repeatable.
    std::ranges::stable_sort(offers, {}, &Purchase::payback);
    return offers;
}

// Takes the first item in list order that can be had, without comparing gains, since it costs none
// of the coins being saved.
std::optional<Purchase> Shopper::ItemWithoutCoins() const {
    if (!_interface->IsUpgradeButtonUnlocked()) {
        return std::nullopt;
    }
    // While no slot is unlocked, the gems for the second one are held back. If that slot costs 50,
    // an item at 30 needs 80 gems in the purse.
    const int gemsKept = _heroes->UnlockedSlots() == 0 ? _heroes->SecondSlotGemPrice() : 0;
    for (const auto& [item, index] : _upgrades->GetUpgradeDataItems()) {
        const EPayment payment = PaymentFor(*item);
        const bool paysGems = payment == EPayment::Gems && _currency->HaveGem(item->GemPrice() + gemsKept);
        const bool paysAttention = payment == EPayment::Ad && _watchesAds && _upgrades->CanUpgradeWithAdv(index) &&
                                   _advertise->IsAdAvailable();
        if (paysGems || paysAttention) {
            return Purchase{.kind = Purchase::EKind::Item, .itemIndex = index, .price = CurrencyCarrier::Zero()};
        }
    }
    return std::nullopt;
}

Purchase Shopper::StationOffer(EFoodType food, double takings) const {
    const CurrencyCarrier price = _foods->GetFoodMakerUnlockPrice(food);
    // The first station has no income to compare with and counts as a gain of 1. Later, a food
    // with takings of 20 beside a total of 100 would give 0.2, which is raised to 0.5.
    const double gain = takings > 0.0 ? std::max(Takings(food) / takings, LEAST_NEW_FOOD_GAIN) : 1.0;
    return {.kind = Purchase::EKind::Station, .food = food, .price = price, .payback = Payback(Coins(price), gain)};
}

// Rates the next level both alone and as the start of a run, and keeps the better payback. Only
// called for a food above level 0, whose own takings are part of the total.
Purchase Shopper::LevelOffer(EFoodType food, double takings) const {
    const RetaurantConfiguration& restaurant = Restaurant();
    const CurrencyCarrier price = _upgrades->GetFoodMakerUpgradePrice(food);
    const double share = Takings(food) / takings;
    const double incomeStep = restaurant.UpgradeIncomeMulti();
    const double priceStep = restaurant.UpgradePriceMulti();

    // A level is also worth buying as the first of a run up to the next star.
    const int levels = _upgrades->CurrentMaxLevel(food) - _upgrades->GetFoodMakerLevel(food);
    // The sum of a geometric series: at 100 coins, a price step of 2 and 3 levels it is 100 * (8 -
    // 1) / (2 - 1) = 700. A step of 1 would divide by zero, so there the price is just multiplied
    // by the number of levels.
    const double runPrice =
        Coins(price) * (priceStep > 1.0 ? (std::pow(priceStep, levels) - 1.0) / (priceStep - 1.0) : levels);
    const bool addsStation = restaurant.StartData().at(_upgrades->GetFoodMakerStars(food)).AddDevice();
    // With an income step of 1.2 and 3 levels this is 1.728 * 2 = 3.456, or about 3.8 when a
    // station is added.
    const double runFactor = std::pow(incomeStep, levels) * STAR_GAIN * (addsStation ? EXTRA_STATION_GAIN : 1.0);

    const double payback =
        std::min(Payback(Coins(price), share * (incomeStep - 1.0)), Payback(runPrice, share * (runFactor - 1.0)));
    // The price is that of a single level even when the run set the payback, so one affordable
    // level is enough to begin.
    return {.kind = Purchase::EKind::Level, .food = food, .price = price, .payback = payback};
}

// Gives a fraction of the total income: 0.15 for one more customer beside four, as 0.6 * 1 / 4.
// Multipliers lose 1 first, since a value of 1 changes nothing.
double Shopper::Gain(const IUpgradeDataItem& item, double takings) const {
    const double value = item.Value();
    // Called only for the kinds tied to one food, as the cast throws for an item of another type.
    // A food not yet unlocked gives 0.
    const auto shareOfFood = [&] {
        const EFoodType food = dynamic_cast<const FoodUpgradeDataItem&>(item).FoodType();
        return _upgrades->GetFoodMakerLevel(food) > 0 ? Takings(food) / takings : 0.0;
    };
    switch (item.UpgradeType()) {
        case EUpgradeType::AddCustomer:
            return PEOPLE_YIELD * value / std::max(_restaurants->CustomerCount(), 1);
        case EUpgradeType::AddWaiter:
        case EUpgradeType::AddChef:
            return PEOPLE_YIELD * value / std::max(_restaurants->GetTotalEmployees(), 1);
        case EUpgradeType::MultiplyFoodIncome:
            return shareOfFood() * (value - 1.0);
        case EUpgradeType::MultiplyAllFoodIncome:
        case EUpgradeType::AllProfit:
            return value - 1.0;
        case EUpgradeType::MultiplyCustomerSpeed:
        case EUpgradeType::MultiplyWaiterSpeed:
            return WALKING_YIELD * (value - 1.0);
        case EUpgradeType::ReduceOrderTime:
            return GAIN_PER_ORDER_SECOND * value;
        case EUpgradeType::ReduceCreateFoodTime:
            return COOKING_YIELD * shareOfFood() * value;
        case EUpgradeType::MultiplyChefSpeed:
        // Kinds without an estimate gain 0 and so rank last, but they stay on offer.
        case EUpgradeType::None:
            break;
    }
    return 0.0;
}

// With 100 coins in hand, a price of 300 and a gain of 0.5 give 200 still to save plus 600 to earn
// back, 800 in all.
double Shopper::Payback(double price, double gain) const {
    return std::max(price - Coins(_currency->CoinCount()), 0.0) + price / std::max(gain, LEAST_GAIN);
}

// Price over cooking time: 30 coins in 3 units of time give 10. Only the ratios between foods
// matter.
double Shopper::Takings(EFoodType food) const {
    return Coins(_restaurants->GetFoodPrice(food)) / Restaurant().BaseCookingTime(food);
}

} // namespace Pellory
