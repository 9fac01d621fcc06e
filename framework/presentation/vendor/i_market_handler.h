/*
 * Separates purchase calls from the store that carries them out. Buying, fetching and resolving
 * return nothing, so their outcome cannot be read from the call itself, while product lookups
 * answer at once with a pointer. TableMarketHandler implements the lookups and sale switches,
 * leaving the rest to each concrete store.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/delegate.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/vendor/vendor_purchase_item.h"

namespace Orvane::inline VendorDomian {

/// Talks to one particular store.
class IMarketHandler {
public:
    virtual ~IMarketHandler() = default;

    virtual EVendorType VendorType() const = 0;
    virtual std::string_view MarketId() const = 0;
    virtual std::string_view MarketPackageName() const = 0;
    virtual std::string VendorLink() const = 0;
    virtual int UnconsumePurchaseCount() const = 0;
    virtual bool HasValidation() const = 0;

    virtual void Initialization(IServiceProvider& serviceProvider) = 0;
    virtual void OpenPage() = 0;
    virtual void RateUs(Action<bool> rateDone) = 0;
    virtual void FetchUnconsumePurchases() = 0;
    virtual void ResolveLastUnconsumePurchase() = 0;
    virtual void TryBuyProduct(std::string_view sku, std::string_view payload) = 0;
    virtual void RefreshPruchases(std::string_view sku) = 0;
    virtual void Dispose() = 0;

    // Null means the id is unknown. In TableMarketHandler both lookups take a store id and give
    // the same answer.
    virtual const VendorPurchaseItem* GetProductByName(std::string_view id) const = 0;
    virtual const VendorPurchaseItem* GetProductNameById(std::string_view productId) const = 0;
    virtual void SetProdcutSalesOffState(std::string_view itemName, bool state) = 0;
    virtual void SetAllProdcutSalesOffState(bool state) = 0;
};

} // namespace Orvane::inline VendorDomian
