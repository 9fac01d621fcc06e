#pragma once

#include <string_view>

#include "engine/base/delegate.h"

namespace Orvane::inline VendorDomian {

/// Sells for real money. Outcomes arrive later, through `IVendorEventHandler`.
class IVendor {
public:
    virtual ~IVendor() = default;

    virtual void PurchaseProduct(std::string_view sku, bool hasOff) = 0;
    /// Opens the application's page in the store.
    virtual void OpenVendorLocation() = 0;
    virtual void OpenRate(Action<bool> onDone) = 0;
    virtual void CheckUnconsumePurchase() = 0;
    virtual void ResolveLastUnconsumePurchase() = 0;
};

} // namespace Orvane::inline VendorDomian
