/*
 * Describes packs with their gem price and contents, and groups them into one loadable table.
 * Readers can use the IShopItemData interface, while Fields on the concrete types fills in the
 * values.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/presentation/vendor/vendor_currency_item.h"
#include "game/pellory.h"

namespace Pellory {

/// A pack that is sold for gems or given away.
class IShopItemData {
public:
    virtual ~IShopItemData() = default;

    virtual const std::string& PackName() const = 0;
    virtual const std::string& ProductId() const = 0;
    /// In gems.
    virtual float Price() const = 0;
    virtual PackContents CurrenciesData() const = 0;
};

class ShopItemData final : public IShopItemData {
public:
    // The product id doubles as the pack name, so both getters return the same string and only one
    // is loaded.
    const std::string& PackName() const override { return _productId; }
    const std::string& ProductId() const override { return _productId; }
    float Price() const override { return _price; }
    PackContents CurrenciesData() const override { return _itemsData; }

    void Fields(Archive& archive) {
        archive("_productId", _productId);
        archive("_price", _price);
        archive("_itemsData", _itemsData);
    }

private:
    std::string _productId;
    float _price = 0;
    std::vector<VendorCurrencyItem> _itemsData;
};

/// The table of everything that is sold for gems.
class ShopItemGroupData {
public:
    // The span views the table's own vector, so it must not be used after the table is destroyed
    // or its items are reloaded.
    std::span<const ShopItemData> ShopItems() const { return _shopItems; }

    void Fields(Archive& archive) { archive("_shopItems", _shopItems); }

private:
    std::vector<ShopItemData> _shopItems;
};

} // namespace Pellory
