#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/presentation/vendor/i_purchase_item_data.h"
#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_chest_type.h"
#include "game/data/common/e_purchase_result.h"
#include "game/data/common/e_shop_pack_state.h"

namespace Pellory {

class IShopItemData;

/// The catalogue and the till. It takes payment and announces the outcome; `ShopManager` hands the goods over.
/// A pack name is looked for among the store's products first, then among the packs sold for gems.
class IShopService {
public:
    virtual ~IShopService() = default;

    static constexpr std::string_view NoAdCurrencyId() { return "NoAd"; }
    static constexpr std::string_view GemCurrencyId() { return "Gem"; }
    /// Its quantity counts hours of income.
    static constexpr std::string_view CoinCurrencyId() { return "Coin"; }
    static constexpr std::string_view ChestCurrencyIdPrefix() { return "Chest_"; }
    static constexpr std::string_view HeroCurrencyIdPrefix() { return "Hero_"; }
    static constexpr std::string_view RandomHeroCurrencyIdPrefix() { return "RandomHero_"; }
    static constexpr std::string_view UnlockAllSlotsCurrencyId() { return "UnlockAllSlots"; }
    static constexpr std::string_view PackOfferNamePrefix() { return "packOffer_"; }
    static constexpr std::string_view HeroOfDayCurrencyId() { return "HeroOfDay"; }
    static constexpr std::string_view HeroOfDayPackNamePrefix() { return "heroofday_"; }

    /// The hours of the "Coin" line of the store product with this id.
    virtual int GetQuantityOfShopItemById(std::string_view itemId) const = 0;
    virtual CurrencyCarrier GetCoinValueOfShopItem(int hours) const = 0;
    virtual std::string GetHeroNameFromCurrencyId(std::string_view currencyId) const = 0;
    virtual const IShopItemData* GetShopItemData(std::string_view itemId) const = 0;
    /// Only takes the gems: nothing is announced, and the caller adds the card.
    virtual EPurchaseResult PurchaseHeroCardWithGem(int gemCount) = 0;
    virtual PackContents GetPurchaseItemsData(std::string_view packName) const = 0;
    virtual std::string GetShopItemPriceString(std::string_view packName) const = 0;
    virtual float GetShopItemPrice(std::string_view packName) const = 0;
    virtual void BuyFreely(std::string_view packName) = 0;
    virtual bool BuyWithGem(std::string_view packName) = 0;
    virtual std::string GetShopItemSkuByName(std::string_view packName) const = 0;
    virtual EChestType GetChestTypeFromCurrencyId(std::string_view currencyId) const = 0;
    /// Knows a store product by its normal id only.
    virtual std::string GetPurchaseItemPackNameBySku(std::string_view sku) const = 0;
    virtual void BuyWithMoney(std::string_view packName) = 0;
    virtual const IPurchaseItemData* GetPurchaseItemDataByName(std::string_view packName) const = 0;
    virtual void ChangeShopPackState(std::string_view packName, EShopPackState state) = 0;
    virtual std::string GetSkuConsideringPackState(std::string_view packName) const = 0;
    virtual bool HasOff(std::string_view packName) const = 0;
    virtual float GetshopItemNormalPrice(std::string_view packName) const = 0;

    bool HasPack(std::string_view packName) const {
        return GetPurchaseItemDataByName(packName) != nullptr || GetShopItemData(packName) != nullptr;
    }
    /// A known pack each of whose lines would grant nothing now, such as hours of income while nothing earns.
    bool PaysNothing(std::string_view packName) const {
        const PackContents lines = GetPurchaseItemsData(packName);
        return !lines.empty() && std::ranges::all_of(lines, [this](const VendorCurrencyItem& line) {
            return line.CurrnecyId() == CoinCurrencyId()
                       ? !(GetCoinValueOfShopItem(line.Quantity()) > CurrencyCarrier::Zero())
                       : line.Quantity() <= 0;
        });
    }
};

} // namespace Pellory
