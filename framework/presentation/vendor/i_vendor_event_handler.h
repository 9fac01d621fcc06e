#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/presentation/vendor/vendor_purchase_item.h"

namespace Orvane::inline VendorDomian {

/// Hears every outcome of the store. The game supplies it.
class IVendorEventHandler {
public:
    virtual ~IVendorEventHandler() = default;

    virtual void PurchasedFailed(int state, std::string_view error, std::string_view sku) = 0;
    /// The time is in milliseconds since 1970.
    virtual void PurchasedSuccessful(const VendorPurchaseItem& purchaseItem, std::string_view currencyType,
                                     std::int64_t purchaseTime, std::string_view purchaseToken) = 0;
    virtual void StoreInitializeFailed() = 0;
    virtual void UserCancelPurchase(std::string_view error, std::string_view sku) = 0;
    virtual void OnError(int state, std::string_view error, std::string_view sku) = 0;
    virtual void ConsumeFailed(std::string_view sku, std::string_view purchaseToken) = 0;
    virtual void UpdatePurchaseItems(std::span<const VendorPurchaseItem> /*items*/) {}
    virtual void OnPurchaseItemUpdate(std::span<const VendorPurchaseItem> items) = 0;
    virtual void OnStoreInitializeFailed() = 0;

    // The steps of a purchase, for a game that wants to report them. Nothing may be granted on these.
    virtual void PurchaseStartSuccess(std::string_view /*sku*/, std::string_view /*isoCurrencyCode*/,
                                      double /*localizedPrice*/, std::string_view /*transactionId*/) {}
    virtual void PurchaseStartFailed(std::string_view /*sku*/, std::string_view /*reason*/) {}
    virtual void PurchaseFailedResult(std::string_view /*sku*/, std::string_view /*isoCurrencyCode*/,
                                      double /*localizedPrice*/, std::string_view /*transactionId*/,
                                      std::string_view /*reason*/) {}
    virtual void PurchaseSuccessResult(std::string_view /*id*/, std::string_view /*isoCurrencyCode*/,
                                       double /*localizedPrice*/, std::string_view /*transactionId*/) {}
    virtual void PurchaseComplete(std::string_view /*id*/, std::string_view /*isoCurrencyCode*/,
                                  double /*localizedPrice*/, std::string_view /*transactionId*/) {}
};

} // namespace Orvane::inline VendorDomian
