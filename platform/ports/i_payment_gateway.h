#pragma once

#include <string_view>

namespace Orvane {

/// Hears what a payment gateway's plugin has to report.
class IPaymentGatewayListener {
public:
    virtual ~IPaymentGatewayListener() = default;

    virtual void OnStoreInitialized(std::string_view data) = 0;
    virtual void PassData(std::string_view data) = 0;
    /// `data` is a JSON receipt. The payment has still to be consumed on the payment server.
    virtual void OnPurchaseSucceed(std::string_view data) = 0;
    virtual void OnPurchaseCancel(std::string_view sku) = 0;
    virtual void OnStartPurchaseCancel(std::string_view sku) = 0;
    virtual void OnPurchaseFailed(std::string_view message) = 0;
    virtual void PaymentRequestError(std::string_view errorMessage) = 0;
};

/// The plugin that takes a player to a gateway's payment page and back.
class IPaymentGateway {
public:
    virtual ~IPaymentGateway() = default;

    /// The page returns to the game through `scheme` and `host`. The listener must outlive its use here.
    virtual void Initialize(std::string_view requestPayUrl, std::string_view applicationIdentifier,
                            std::string_view scheme, std::string_view host, IPaymentGatewayListener& listener) = 0;
    virtual void StartPurchase(std::string_view sku, std::string_view authorization) = 0;
};

} // namespace Orvane
