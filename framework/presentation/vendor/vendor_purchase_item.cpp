/*
 * Maps a pack's three store ids to their prices and lists its stored fields. StoreIds supplies the
 * keys for the product table, and PriceOf and SetPriceData then use the same ids to pick a price.
 */
#include "framework/presentation/vendor/vendor_purchase_item.h"

namespace Orvane::inline VendorDomian {

std::vector<std::string> VendorPurchaseItem::StoreIds() const {
    std::vector<std::string> ids{_productId, _offProductId, _increasedProductId};
    // Unused price variants have empty ids. Dropping them keeps the product table free of an empty
    // key; a pack with only a normal price yields one id.
    std::erase(ids, std::string());
    return ids;
}

float VendorPurchaseItem::PriceOf(std::string_view sku) const {
    if (sku == _productId) {
        return _price;
    }
    if (sku == _offProductId) {
        return _offPrice;
    }
    // An id that matches none of the three gives 0.
    return sku == _increasedProductId ? _increasedPrice : 0;
}

void VendorPurchaseItem::SetPriceData(float localizedPrice, std::string_view isoCurrencyCode, std::string_view sku) {
    if (sku == _productId) {
        _price = localizedPrice;
    } else if (sku == _offProductId) {
        _offPrice = localizedPrice;
    } else if (sku == _increasedProductId) {
        _increasedPrice = localizedPrice;
    }
    _isoCurrencyCode = isoCurrencyCode;
}

void VendorPurchaseItem::Fields(Archive& archive) {
    archive("_name", _name);
    archive("_productId", _productId);
    archive("_price", _price);
    archive("_offProductId", _offProductId);
    archive("_offPrice", _offPrice);
    archive("_increasedProductId", _increasedProductId);
    archive("_increasedPrice", _increasedPrice);
    archive("_itemsData", _itemsData);
    archive("_type", _type);
    archive("_purchaseLimit", _purchaseLimit);
    archive("_isEnable", _isEnable);
    archive("_isoCurrencyCode", _isoCurrencyCode);
    archive("_hasOff", _hasOff);
}

} // namespace Orvane::inline VendorDomian
