/*
 * Holds one product as up to three store ids, each with its own price, plus the currencies that a
 * purchase grants. The getters hand out the stored values as they are, without weighing the off
 * flag or the enabled flag. `SetPriceData` and `SetOffState` change a row after it has been
 * filled.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/presentation/vendor/i_purchase_item_data.h"
#include "framework/presentation/vendor/vendor_types.h"

namespace Orvane::inline VendorDomian {

/// A row of the product table. The market handler overwrites its prices with the store's own.
class VendorPurchaseItem final : public IPurchaseItemData {
public:
    const std::string& Name() const override { return _name; }
    const std::string& ProductId() const override { return _productId; }
    float Price() const override { return _price; }
    const std::string& OffProductId() const override { return _offProductId; }
    float OffPrice() const override { return _offPrice; }
    const std::string& IncreasedProductId() const override { return _increasedProductId; }
    float IncreasedPrice() const override { return _increasedPrice; }
    const std::string& CurrencyCode() const override { return _isoCurrencyCode; }
    PackContents CurrenciesData() const override { return _itemsData; }

    ProductType Type() const { return _type; }
    // Counts the entries of `_itemsData`, not the amounts inside them: a product with two entries
    // gives 2, however much each one grants.
    int ItemCounts() const { return static_cast<int>(_itemsData.size()); }
    // `OffPrice` and `OffProductId` do not look at this flag, so a caller has to check it before
    // showing either.
    bool HasOff() const { return _hasOff; }
    int PurchaseLimit() const { return _purchaseLimit; }
    bool EnableState() const { return _isEnable; }

    /// The ids in use, the normal one first.
    std::vector<std::string> StoreIds() const;
    /// Zero for an id that is not this product's.
    float PriceOf(std::string_view sku) const;

    // Touches neither ids nor prices, so an offer can be switched off and on again without pricing
    // the product anew.
    void SetOffState(bool hasOff) { _hasOff = hasOff; }
    void SetPriceData(float localizedPrice, std::string_view isoCurrencyCode, std::string_view sku);

    void Fields(Archive& archive);

private:
    std::string _name;
    std::string _productId;
    float _price = 0;
    std::string _offProductId;
    float _offPrice = 0;
    std::string _increasedProductId;
    float _increasedPrice = 0;
    std::vector<VendorCurrencyItem> _itemsData;
    ProductType _type = ProductType::Consumable;
    int _purchaseLimit = 0;
    bool _isEnable = true;
    // One code serves all three prices, so they have to be in the same currency.
    std::string _isoCurrencyCode;
    bool _hasOff = false;
};

} // namespace Orvane::inline VendorDomian
