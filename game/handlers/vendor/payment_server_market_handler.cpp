/*
 * Keeps a stack of purchases that were paid but not yet consumed, and settles them through a
 * payment server. Initialization must come first, since it binds the services and fills the
 * product table. FetchUnconsumePurchases then loads the stack, and each
 * ResolveLastUnconsumePurchase pops one entry into Consume, which reports the outcome to the event
 * handler.
 */
#include "game/handlers/vendor/payment_server_market_handler.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/core/resource/i_content_database.h"
#include "game/handlers/vendor/store_conventions.h"

namespace Pellory {
namespace {

constexpr std::string_view PRODUCT_TABLE_NAME = "GatewayVendorConfig";
constexpr int HTTP_OK = 200;

} // namespace

void PaymentServerMarketHandler::Initialization(IServiceProvider& serviceProvider) {
    // Both the vendor module's loading step and the container call this.
    if (_eventHandler) {
        return;
    }
    _eventHandler = &serviceProvider.GetRequiredService<IVendorEventHandler>();
    _paymentServer = serviceProvider.GetService<IPaymentServer>();
    auto& content = serviceProvider.GetRequiredService<IContentDatabase>();
    if (auto* configuration = content.GetContent<VendorConfigurationObject>(PRODUCT_TABLE_NAME)) {
        _configuration = configuration;
        configuration->FillItemDic(Products());
        OnProductsLoaded();
    }
}

void PaymentServerMarketHandler::FetchUnconsumePurchases() {
    // Fetch replaces the whole stack, so it starts only when the stack is empty and no other fetch
    // is running; unresolved entries are never overwritten.
    if (_paymentServer && _configuration && _pending.empty() && !_isFetching) {
        Fetch();
    }
}

Task<> PaymentServerMarketHandler::Fetch() {
    _isFetching = true;
    try {
        const auto request =
            _paymentServer->TryGetUnconsumePurchase(_device.ApplicationIdentifier(), EMarketProvider::Gateway);
        _pending = co_await request;
    } catch (const std::exception& error) {
        Log::Warning("Pending purchases could not be fetched: {}", error.what());
    }
    // Reached after a caught failure too; if the flag stayed set, no later fetch could start.
    _isFetching = false;
    if (!_pending.empty()) {
        OnPendingPurchasesFound();
    }
}

void PaymentServerMarketHandler::ResolveLastUnconsumePurchase() {
    if (!_eventHandler || !_engine.IsNetworkReachable()) {
        return;
    }
    if (_pending.empty()) {
        OnNothingToResolve();
        return;
    }
    // Copied because pop_back destroys the entry. It leaves the stack before the outcome is known,
    // and a failed consume does not put it back.
    const UnconsumePurchase purchase = _pending.back();
    _pending.pop_back();
    Consume(purchase.ItemId(), purchase.PurchaseToken());
}

// Takes its strings by value, so the coroutine still owns them after the wait.
Task<> PaymentServerMarketHandler::Consume(std::string sku, std::string purchaseToken) {
    // A payment for a product that this version cannot deliver stays on the server, so the money is not lost.
    const VendorPurchaseItem* product = GetProductNameById(sku);
    if (product) {
        const Task<int> request = _paymentServer->TryToConsumePayment(_device.ApplicationIdentifier(), purchaseToken,
                                                                      EMarketProvider::Gateway);
        const int status = co_await request;
        if (status == HTTP_OK) {
            _eventHandler->PurchasedSuccessful(*product, CURRENCY_CODE,
                                               StoreConventions::PurchaseTime(_engine.Clock().UtcNow()), purchaseToken);
            co_return;
        }
    }
    // Reached for an unknown sku and for a status other than 200.
    _eventHandler->ConsumeFailed(sku, purchaseToken);
}

} // namespace Pellory
