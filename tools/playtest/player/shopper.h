#pragma once

#include <optional>
#include <vector>

#include "framework/core/injection/i_service_provider.h"
#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_food_type.h"

namespace Pellory {

class IAdvertiseService;
class ICurrencyService;
class IFoodService;
class IHeroService;
class ILevelService;
class IRestaurantsService;
class IUpgradeDataItem;
class IUpgradeService;
class IUserInterfaceService;
class RetaurantConfiguration;

/// Something on sale in the loaded restaurant.
struct Purchase {
    enum class EKind { Station, Level, Item };

    EKind kind = EKind::Level;
    EFoodType food = EFoodType::None;
    /// An item's position in the upgrade list.
    int itemIndex = 0;
    CurrencyCarrier price;
    /// In coins earned at today's income: the saving up, and then the earning back. Less is better.
    double payback = 0.0;
};

/// Decides what to buy next from what the screens would tell a player, by a rough idea of what each thing earns.
/// A restaurant must be loaded.
class Shopper {
public:
    Shopper(IServiceProvider& services, bool watchesAds);

    /// Nothing while saving up for the best purchase; out of patience, the best that can be paid for.
    std::optional<Purchase> Choose(bool isImpatient) const;
    /// With its popup open anyway, a station's next level need not be the very best purchase.
    bool IsWorthAnotherLevel(EFoodType food) const;
    bool IsAnythingOnSale() const { return !CoinOffers().empty(); }
    int CoinItemsLeft() const;

private:
    enum class EPayment { Coins, Gems, Ad };

    const RetaurantConfiguration& Restaurant() const;
    EPayment PaymentFor(const IUpgradeDataItem& item) const;
    /// The best first.
    std::vector<Purchase> CoinOffers() const;
    std::optional<Purchase> ItemWithoutCoins() const;
    Purchase StationOffer(EFoodType food, double takings) const;
    Purchase LevelOffer(EFoodType food, double takings) const;
    /// The share by which it raises the income.
    double Gain(const IUpgradeDataItem& item, double takings) const;
    double Payback(double price, double gain) const;
    /// In proportion to the food's part of the income: every food gets about the same cooking time.
    double Takings(EFoodType food) const;

    IAdvertiseService* _advertise = nullptr;
    ICurrencyService* _currency = nullptr;
    IFoodService* _foods = nullptr;
    IHeroService* _heroes = nullptr;
    ILevelService* _levels = nullptr;
    IRestaurantsService* _restaurants = nullptr;
    IUpgradeService* _upgrades = nullptr;
    IUserInterfaceService* _interface = nullptr;
    bool _watchesAds;
};

} // namespace Pellory
