#pragma once

#include <string>

#include "framework/presentation/vendor/vendor_currency_item.h"

namespace Orvane::inline VendorDomian {

/// A pack sold for money, under one store id for each of its normal, sale and increased prices.
class IPurchaseItemData {
public:
    virtual ~IPurchaseItemData() = default;

    virtual const std::string& Name() const = 0;
    virtual const std::string& ProductId() const = 0;
    virtual float Price() const = 0;
    virtual const std::string& OffProductId() const = 0;
    virtual float OffPrice() const = 0;
    virtual const std::string& IncreasedProductId() const = 0;
    virtual float IncreasedPrice() const = 0;
    virtual const std::string& CurrencyCode() const = 0;
    virtual PackContents CurrenciesData() const = 0;
};

} // namespace Orvane::inline VendorDomian
