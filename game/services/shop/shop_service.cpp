/*
 * Looks packs up in two catalogues, the vendor's products and the shop's own items, and sells them
 * for gems, for money or for nothing. Most lookups try the products first and fall back to the
 * items. A product's price and SKU depend on the pack state saved in the data model, while an item
 * has a single price. Free and gem sales meet in Sell, which announces the outcome as an event;
 * money sales are handed to the vendor. The model must be loaded before any pack state is read,
 * and Initialization must run before the catalogues hold anything.
 */
#include "game/services/shop/shop_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/remote_config_key.h"
#include "game/data/keys/variable_key.h"
#include "game/data/models/shop_data_model.h"
#include "game/data/shop/purchase_result.h"
#include "game/data/shop/shop_item_data.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {
namespace {

// Cuts by length alone and does not check that the text starts with the prefix. With a prefix of 5
// characters, a text of 8 keeps its last 3, and a text of 3 becomes empty, because min keeps
// substr from throwing past the end. The result views the caller's text, so it must not outlive
// it.
std::string_view WithoutPrefix(std::string_view text, std::string_view prefix) {
    return text.substr(std::min(prefix.size(), text.size()));
}

} // namespace

ShopService::ShopService(IEvent& event, IVendorData& vendorData, IRestaurantsService& restaurantsService,
                         IVariableDatabase& variableDatabase, ICurrencyService& currencyService,
                         IRemoteService& remoteService, IVendor& vendor, IStorage& storage)
    : _event(event),
      _vendorData(vendorData),
      _restaurantsService(restaurantsService),
      _variableDatabase(variableDatabase),
      _currencyService(currencyService),
      _remoteService(remoteService),
      _vendor(vendor) {
    // Storage is needed only for this request, so it gets no field. The callback keeps the model's
    // address, and _dataModel stays null until it runs; methods that read or change a pack's state
    // use it without a check.
    storage.LoadingModelAsync<ShopDataModel>(ShopDataModel::FILE_NAME, ShopDataModel::IS_ENCYPT,
                                             {this, [this](ShopDataModel& model) { _dataModel = &model; }});
}

void ShopService::Initialization() {
    // Until both lookups have run, the pointers are null and searches treat each catalogue as
    // empty instead of failing.
    _shopItems = _variableDatabase.GetDataObject<ShopItemGroupData>(VariableKey::SHOP_ITEMS_DATA);
    _vendorConfig =
        _variableDatabase.RequestConfigData<VendorConfigurationObject>(VariableKey::GOOGLE_VENDOR_CONFIG_NAME);
}

std::span<const VendorPurchaseItem> ShopService::Products() const {
    return _vendorConfig ? _vendorConfig->Products() : std::span<const VendorPurchaseItem>();
}

const IPurchaseItemData* ShopService::GetPurchaseItemDataByName(std::string_view packName) const {
    const auto products = Products();
    const auto found = std::ranges::find(products, packName, &VendorPurchaseItem::Name);
    // Points into the configuration's own array, so the result is valid only as long as that array
    // is.
    return found != products.end() ? &*found : nullptr;
}

// The key is the product id, even where callers pass on what they call a pack name.
const IShopItemData* ShopService::GetShopItemData(std::string_view itemId) const {
    if (!_shopItems) {
        return nullptr;
    }
    const auto items = _shopItems->ShopItems();
    const auto found = std::ranges::find(items, itemId, &ShopItemData::ProductId);
    return found != items.end() ? &*found : nullptr;
}

// A name found in both catalogues gives the product's contents, and a name found in neither gives
// empty contents.
PackContents ShopService::GetPurchaseItemsData(std::string_view packName) const {
    if (const IPurchaseItemData* product = GetPurchaseItemDataByName(packName)) {
        return product->CurrenciesData();
    }
    const IShopItemData* item = GetShopItemData(packName);
    return item ? item->CurrenciesData() : PackContents();
}

int ShopService::GetQuantityOfShopItemById(std::string_view itemId) const {
    const PackContents contents = _vendorData.GetProducePriceAndData(itemId).second;
    // The first coin entry alone counts: contents of 200 coins and then 300 coins give 200, and
    // contents without coins give 0.
    const auto coins = std::ranges::find(contents, CoinCurrencyId(), &VendorCurrencyItem::CurrnecyId);
    return coins != contents.end() ? coins->Quantity() : 0;
}

CurrencyCarrier ShopService::GetCoinValueOfShopItem(int hours) const {
    // Turns hours into seconds of income. An income of 10 a second for 2 hours with a factor of 3
    // gives 10 * 2 * 60 * 60 * 3 = 216000.
    return _restaurantsService.RestaurantPersecIncome() * hours * 60 * 60 *
           _remoteService.GetIntValue(RemoteConfigKey::CoinTimeWrapFactor);
}

std::string ShopService::GetHeroNameFromCurrencyId(std::string_view currencyId) const {
    return std::string(WithoutPrefix(currencyId, HeroCurrencyIdPrefix()));
}

EChestType ShopService::GetChestTypeFromCurrencyId(std::string_view currencyId) const {
    // An id whose remainder names no chest type gives None, so callers must be ready for it.
    return ParseEnum<EChestType>(WithoutPrefix(currencyId, ChestCurrencyIdPrefix())).value_or(EChestType::None);
}

float ShopService::GetShopItemPrice(std::string_view packName) const {
    if (const IPurchaseItemData* product = GetPurchaseItemDataByName(packName)) {
        // Each saved state picks its own price field. The switch has no default, which lets a
        // compiler warn when a new state is added without a price.
        switch (_dataModel->GetShopPackState(packName)) {
            case EShopPackState::Normal:
                return product->Price();
            case EShopPackState::Off:
                return product->OffPrice();
            case EShopPackState::Increased:
                return product->IncreasedPrice();
        }
        return 0;
    }
    const IShopItemData* item = GetShopItemData(packName);
    return item ? item->Price() : 0;
}

std::string ShopService::GetShopItemPriceString(std::string_view packName) const {
    if (const IPurchaseItemData* product = GetPurchaseItemDataByName(packName)) {
        return fmt::format("{} {}", GetShopItemPrice(packName), product->CurrencyCode());
    }
    const IShopItemData* item = GetShopItemData(packName);
    // The cast drops the fraction and the zeros that to_string prints for a float: 120 shows as
    // "120", not "120.000000". Items carry no currency code, unlike products.
    return item ? std::to_string(static_cast<int>(item->Price())) : std::string();
}

// Ignores the saved state, so a pack that is Off still gives its full price here. Shop items are
// not searched and give 0.
float ShopService::GetshopItemNormalPrice(std::string_view packName) const {
    const IPurchaseItemData* product = GetPurchaseItemDataByName(packName);
    return product ? product->Price() : 0;
}

std::string ShopService::GetSkuConsideringPackState(std::string_view packName) const {
    if (const IPurchaseItemData* product = GetPurchaseItemDataByName(packName)) {
        switch (_dataModel->GetShopPackState(packName)) {
            case EShopPackState::Normal:
                return product->ProductId();
            case EShopPackState::Off:
                return product->OffProductId();
            case EShopPackState::Increased:
                return product->IncreasedProductId();
        }
    }
    // Shop items and unknown names end here. GetShopItemSkuByName takes the empty result as its
    // cue to try the items.
    return {};
}

std::string ShopService::GetShopItemSkuByName(std::string_view packName) const {
    if (std::string sku = GetSkuConsideringPackState(packName); !sku.empty()) {
        return sku;
    }
    const IShopItemData* item = GetShopItemData(packName);
    return item ? item->ProductId() : std::string();
}

std::string ShopService::GetPurchaseItemPackNameBySku(std::string_view sku) const {
    const auto products = Products();
    if (const auto found = std::ranges::find(products, sku, &VendorPurchaseItem::ProductId); found != products.end()) {
        return found->Name();
    }
    const IShopItemData* item = GetShopItemData(sku);
    return item ? item->PackName() : std::string();
}

void ShopService::ChangeShopPackState(std::string_view packName, EShopPackState state) {
    _dataModel->ChangePackState(packName, state);
}

bool ShopService::HasOff(std::string_view packName) const {
    return _dataModel->GetShopPackState(packName) == EShopPackState::Off;
}

// Takes the gems and nothing more: unlike Sell it broadcasts no event, so the caller has to act on
// the result.
EPurchaseResult ShopService::PurchaseHeroCardWithGem(int gemCount) {
    if (!_currencyService.HaveGem(gemCount)) {
        return EPurchaseResult::NotEnoughGem;
    }
    _currencyService.RemoveGem(gemCount);
    return EPurchaseResult::Success;
}

void ShopService::BuyFreely(std::string_view packName) {
    Sell(packName, EPurchaseType::Free, 0);
}

bool ShopService::BuyWithGem(std::string_view packName) {
    // Gems are whole, so the cast drops any fraction: a price of 99.9 costs 99.
    return Sell(packName, EPurchaseType::Gem, static_cast<int>(GetShopItemPrice(packName)));
}

// Takes no payment itself and returns no outcome. The SKU follows the saved state, so a pack that
// is Off is requested under its off product.
void ShopService::BuyWithMoney(std::string_view packName) {
    // Every store product gives something besides hours of income, so none can pay nothing.
    _vendor.PurchaseProduct(GetSkuConsideringPackState(packName), false);
}

// Checks come before payment, and payment before the success event, so a refused sale costs
// nothing and listeners hear of success only after the gems have been taken.
bool ShopService::Sell(std::string_view packName, EPurchaseType purchaseType, int gemPrice) {
    // Its item says why it cannot be bought; taking the price for nothing would be the shop's fault.
    if (PaysNothing(packName)) {
        return false;
    }
    // Built ahead of the checks because the failure and success events both carry it.
    const PurchaseResult result(packName, packName, purchaseType);
    const bool isKnown = HasPack(packName);
    if (!isKnown) {
        Log::Error("The shop has no pack named \"{}\"", packName);
    }
    // An unknown pack fails before the balance is asked. Both refusals send the same event, and
    // only the unknown name is logged.
    if (!isKnown || !_currencyService.HaveGem(gemPrice)) {
        BroadcastEvent<EEventType::OnPurchaseFailed>(_event, result);
        return false;
    }
    if (purchaseType == EPurchaseType::Gem) {
        _currencyService.RemoveGem(gemPrice);
    }
    BroadcastEvent<EEventType::OnPurchaseSucceeded>(_event, result);
    return true;
}

} // namespace Pellory
