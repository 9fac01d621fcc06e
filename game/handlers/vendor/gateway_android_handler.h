/*
 * Declares a market handler that takes its payments through a gateway plugin. The base class
 * supplies the payment server, the configuration and the consuming of payments; this class starts
 * purchases and receives the gateway's answers. Store links and the package name come from
 * StoreConventions.
 */
#pragma once

#include "framework/core/injection/needs.h"
#include "game/handlers/vendor/payment_server_market_handler.h"
#include "game/handlers/vendor/store_conventions.h"
#include "platform/ports/i_payment_gateway.h"

namespace Pellory {

/// Sells through a payment gateway's plugin, and delivers once the payment server has consumed the payment.
class GatewayAndroidHandler final : public PaymentServerMarketHandler, private IPaymentGatewayListener {
public:
    using Dependencies = Needs<IPaymentGateway&, IDevice&, Engine&>;

    GatewayAndroidHandler(IPaymentGateway& gateway, IDevice& device, Engine& engine)
        : PaymentServerMarketHandler(device, engine), _gateway(gateway) {}

    // The vendor type is Google although payments go through the gateway; MarketId is what names
    // this handler.
    EVendorType VendorType() const override { return EVendorType::Google; }
    std::string_view MarketId() const override { return "GatewayAndroid"; }
    std::string_view MarketPackageName() const override { return StoreConventions::PACKAGE_NAME; }
    std::string VendorLink() const override { return StoreConventions::WebPage(_device); }
    std::string_view PriceUnit() const { return "T"; }
    // True from construction on, before the gateway is initialised. TryBuyProduct checks for
    // itself whether a purchase can start.
    bool IsInitialized() const { return true; }

    void TryBuyProduct(std::string_view sku, std::string_view payload) override;
    void OpenPage() override { StoreConventions::OpenPage(_device); }
    // Rating means opening the store page, which gives no answer, so the callback is not called.
    void RateUs(Action<bool>) override { OpenPage(); }
    void RefreshPruchases(std::string_view sku) override;
    void Dispose() override;

private:
    // Reached through the base class. The gateway is initialised here and not in the constructor,
    // because it needs the payment server's URL.
    void OnProductsLoaded() override;
    Task<> StartPurchase(std::string sku);

    // The gateway's callbacks. The listener base is private, so only this class can hand itself to
    // the gateway, and outside code cannot call them through it.
    void OnStoreInitialized(std::string_view data) override;
    void PassData(std::string_view data) override;
    void OnPurchaseSucceed(std::string_view data) override;
    void OnPurchaseCancel(std::string_view sku) override;
    void OnStartPurchaseCancel(std::string_view sku) override;
    void OnPurchaseFailed(std::string_view message) override;
    void PaymentRequestError(std::string_view errorMessage) override;

    // Not owned. The gateway is given a reference to this handler in return, so the handler must
    // stay alive while callbacks can still arrive.
    IPaymentGateway& _gateway;
};

} // namespace Pellory
