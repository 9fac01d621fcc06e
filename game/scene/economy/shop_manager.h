/*
 * Ties the steps of a purchase together through events and fields: the constructor is the only
 * method the class opens to callers, and it subscribes the private handlers. What a purchase
 * leaves behind stays in the three fields at the end, since the code that uses it runs later, when
 * a screen closes. The offer type and the record belong to the latest purchase, while the chest
 * queue adds up across purchases.
 */
#pragma once

#include <deque>

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_storage_operation.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "framework/presentation/ui/i_toast.h"
#include "framework/presentation/vendor/vendor_currency_item.h"
#include "game/data/common/e_chest_type.h"
#include "game/data/common/e_pack_offers_types.h"
#include "game/data/shop/purchase_result.h"
#include "game/data/shop/purchased_items.h"

namespace Pellory {

class IAdvertiseService;
class IChestService;
class ICurrencyService;
class IGameplayService;
class IHeroService;
class IPackOffersService;
class IRewardService;
class IShopService;

/// Hands over what was bought, then leads the player through the result: the dialog, an offer's cards, each chest,
/// and the flying coins and gems once the shop closes.
class ShopManager final : public Trackable {
public:
    using Dependencies = Needs<IEvent&, IShopService&, IAdvertiseService&, ICurrencyService&, IHeroService&,
                               IRewardService&, IGameplayService&, IScreenStack&, IAnalytic&, ILocalize&, IToast&,
                               IPackOffersService&, IChestService&, IStorageOperation&>;

    // The services are kept as references, so they must outlive this object.
    ShopManager(IEvent& event, IShopService& shopService, IAdvertiseService& advertiseService,
                ICurrencyService& currencyService, IHeroService& heroService, IRewardService& rewardService,
                IGameplayService& gameplayService, IScreenStack& screenStack, IAnalytic& analytic, ILocalize& localize,
                IToast& toast, IPackOffersService& packOffersService, IChestService& chestService,
                IStorageOperation& storageOperation);

private:
    void VendorPurchaseSucceeded(std::string_view sku);
    void VendorPurchaseFailed(std::string_view sku);
    PurchaseResult MoneyResult(std::string_view sku) const;

    void PurchaseSucceeded(const IPurchaseResult& result);
    void PurchaseFailed(const IPurchaseResult& result);
    void Grant(const IPurchaseCurrencyItem& line, std::string_view packName);
    void GrantRandomHero(std::string_view rarityName, int quantity);
    void Record(std::string_view currencyId, int quantity);
    void ReportSuccess(const IPurchaseResult& result);

    void ScreenClosed(std::string_view screenName);
    void ShowResultDialog(bool isSuccess);
    void ShowPackOfferResult();
    // Runs from ScreenClosed and also as the action given to a chest screen, so it has to cope
    // with an empty queue.
    void ShowNextChest();
    void PlayPurchaseAnimations();

    void OnApplicationStateChange(bool hasFocus);
    void SaveUnopenedChests();

    IEvent& _event;
    IShopService& _shopService;
    IAdvertiseService& _advertiseService;
    ICurrencyService& _currencyService;
    IHeroService& _heroService;
    IRewardService& _rewardService;
    IGameplayService& _gameplayService;
    IScreenStack& _screenStack;
    IAnalytic& _analytic;
    ILocalize& _localize;
    IToast& _toast;
    IPackOffersService& _packOffersService;
    IChestService& _chestService;
    IStorageOperation& _storageOperation;

    // None means that no offer's cards are due. A success sets it, and it returns to None when the
    // cards are to be shown or a purchase ends in the failure dialog.
    EPackOffersTypes _boughtOfferType = EPackOffersTypes::None;
    // Filled anew by each success and emptied when the shop screen closes, so code that needs it
    // beyond that point has to copy it.
    PurchasedItems _purchasedItems;
    /// Paid for and not yet opened.
    std::deque<EChestType> _boughtChests;
};

} // namespace Pellory
