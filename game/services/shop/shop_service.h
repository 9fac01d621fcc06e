/*
 * Implements IShopService on top of catalogue data that it points to and a saved model of pack
 * states. The constructor binds the collaborators and asks storage for the model; Initialization
 * then fetches the catalogues. Lookups are const and read these pointers, while the buying methods
 * go through the currency service or the vendor. Both the model and the catalogues have to be in
 * place before packs can be priced.
 */
#pragma once

#include <memory>

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/core/storage/i_storage.h"
#include "framework/presentation/vendor/i_vendor.h"
#include "framework/presentation/vendor/i_vendor_data.h"
#include "framework/presentation/vendor/vendor_configuration_object.h"
#include "game/data/common/e_purchase_type.h"
#include "game/services/abstraction/i_shop_service.h"

namespace Pellory {

// Named only by reference or pointer here, so files that include this header do not depend on
// their definitions.
class ICurrencyService;
class IRemoteService;
class IRestaurantsService;
class ShopDataModel;
class ShopItemGroupData;

/// Prices every pack by its saved state, and takes payment for it.
class ShopService final : public IShopService, public Trackable {
public:
    using Dependencies = Needs<IEvent&, IVendorData&, IRestaurantsService&, IVariableDatabase&, ICurrencyService&,
                               IRemoteService&, IVendor&, IStorage&>;

    // Storage is the one parameter without a matching field, as it serves only during
    // construction.
    ShopService(IEvent& event, IVendorData& vendorData, IRestaurantsService& restaurantsService,
                IVariableDatabase& variableDatabase, ICurrencyService& currencyService, IRemoteService& remoteService,
                IVendor& vendor, IStorage& storage);

    void Initialization();

    int GetQuantityOfShopItemById(std::string_view itemId) const override;
    CurrencyCarrier GetCoinValueOfShopItem(int hours) const override;
    std::string GetHeroNameFromCurrencyId(std::string_view currencyId) const override;
    // The pointer is null when no item has this id, so check it before use.
    const IShopItemData* GetShopItemData(std::string_view itemId) const override;
    EPurchaseResult PurchaseHeroCardWithGem(int gemCount) override;
    PackContents GetPurchaseItemsData(std::string_view packName) const override;
    std::string GetShopItemPriceString(std::string_view packName) const override;
    float GetShopItemPrice(std::string_view packName) const override;
    void BuyFreely(std::string_view packName) override;
    // False means that no gems were taken; BuyFreely runs through the same sale but drops this
    // answer.
    bool BuyWithGem(std::string_view packName) override;
    std::string GetShopItemSkuByName(std::string_view packName) const override;
    EChestType GetChestTypeFromCurrencyId(std::string_view currencyId) const override;
    std::string GetPurchaseItemPackNameBySku(std::string_view sku) const override;
    void BuyWithMoney(std::string_view packName) override;
    const IPurchaseItemData* GetPurchaseItemDataByName(std::string_view packName) const override;
    // Changes which price and SKU later calls give for a product, so a price already on show has
    // to be read again.
    void ChangeShopPackState(std::string_view packName, EShopPackState state) override;
    std::string GetSkuConsideringPackState(std::string_view packName) const override;
    bool HasOff(std::string_view packName) const override;
    float GetshopItemNormalPrice(std::string_view packName) const override;

private:
    // Views the configuration's array without copying it, so do not keep the span beyond the
    // configuration.
    std::span<const VendorPurchaseItem> Products() const;
    // Shared by free and gem sales. The price is deducted only for the Gem type, so a free sale
    // passes 0.
    bool Sell(std::string_view packName, EPurchaseType purchaseType, int gemPrice);

    IEvent& _event;
    IVendorData& _vendorData;
    IRestaurantsService& _restaurantsService;
    IVariableDatabase& _variableDatabase;
    ICurrencyService& _currencyService;
    IRemoteService& _remoteService;
    IVendor& _vendor;

    // Set by the storage callback and not by Initialization, so the two can become ready at
    // different times.
    ShopDataModel* _dataModel = nullptr;
    // Null until Initialization, and not freed by this class, like the configuration below.
    const ShopItemGroupData* _shopItems = nullptr;
    const VendorConfigurationObject* _vendorConfig = nullptr;
};

} // namespace Pellory
