#pragma once

#include <string_view>
#include <utility>

#include "framework/presentation/vendor/i_purchase_item_data.h"
#include "framework/presentation/vendor/vendor_types.h"

namespace Orvane::inline VendorDomian {

/// Facts about the market and its products, which are all addressed by store id.
class IVendorData {
public:
    virtual ~IVendorData() = default;

    virtual std::string_view MarketId() const = 0;
    virtual EVendorType VendorId() const = 0;
    virtual int UnconsumePurchaseCount() const = 0;
    virtual bool IsValidate() const = 0;
    virtual std::pair<const IPurchaseItemData*, PackContents> GetProducePriceAndData(std::string_view name) const = 0;
    virtual const IPurchaseItemData* GetProducePriceData(std::string_view name) const = 0;
    /// The number of content lines, and the lines.
    virtual std::pair<int, PackContents> GetCurrencyByPurchaseId(std::string_view purchaseId) const = 0;
    virtual void EnableProductOffState(std::string_view itemName) = 0;
    virtual void DisableAllProductOffState() = 0;
};

} // namespace Orvane::inline VendorDomian
