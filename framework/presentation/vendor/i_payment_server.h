#pragma once

#include <string>
#include <vector>

#include "engine/base/task.h"
#include "framework/presentation/vendor/purchase_records.h"

namespace Orvane::inline VendorDomian {

/// The server behind a payment gateway, for markets that have no store to keep their books.
class IPaymentServer {
public:
    virtual ~IPaymentServer() = default;

    virtual std::string RequestPayUrl() const = 0;
    virtual Task<std::string> GetAuthorizationAsync() = 0;
    /// Gives an HTTP status code.
    virtual Task<int> TryToConsumePayment(std::string identifier, std::string purchaseToken,
                                          EMarketProvider providerType) = 0;
    virtual Task<std::vector<UnconsumePurchase>> TryGetUnconsumePurchase(std::string identifier,
                                                                         EMarketProvider providerType) = 0;
};

} // namespace Orvane::inline VendorDomian
