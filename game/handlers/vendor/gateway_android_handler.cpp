/*
 * Runs a purchase through the payment gateway. Once products are loaded the gateway is initialised
 * with this object as its listener. TryBuyProduct then fetches an authorization from the payment
 * server and opens the purchase, and the gateway answers through the On... callbacks. A readable
 * receipt goes to Consume, while cancellations and errors go to _eventHandler, which must be set
 * by then.
 */
#include "game/handlers/vendor/gateway_android_handler.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "game/handlers/vendor/gateway_records.h"

namespace Pellory {
namespace {

constexpr int PAYMENT_REQUEST_ERROR_STATE = 20;

} // namespace

void GatewayAndroidHandler::OnProductsLoaded() {
    // Without a payment server there is no pay URL, so the gateway stays uninitialised and
    // TryBuyProduct reports a failure instead of starting.
    if (_paymentServer) {
        _gateway.Initialize(_paymentServer->RequestPayUrl(), _device.ApplicationIdentifier(), "app", "paymentresult",
                            *this);
    }
}

void GatewayAndroidHandler::TryBuyProduct(std::string_view sku, std::string_view) {
    if (_paymentServer && _configuration) {
        StartPurchase(std::string(sku));
    } else {
        _eventHandler->PurchasedFailed(0, "The payment gateway is not set up", sku);
    }
}

// The sku is taken by value because the coroutine may resume after TryBuyProduct has returned,
// when the caller's view may no longer be valid.
Task<> GatewayAndroidHandler::StartPurchase(std::string sku) {
    const Task<std::string> request = _paymentServer->GetAuthorizationAsync();
    const std::string authorization = co_await request;
    _gateway.StartPurchase(sku, authorization);
}

void GatewayAndroidHandler::RefreshPruchases(std::string_view) {
    Log::Info("RefreshPruchases");
}

void GatewayAndroidHandler::Dispose() {
    Log::Info("Dispose");
}

void GatewayAndroidHandler::OnStoreInitialized(std::string_view data) {
    Log::Info("store initialize by uri: {}", data);
}

void GatewayAndroidHandler::PassData(std::string_view data) {
    Log::Info("{}", data);
}

void GatewayAndroidHandler::OnPurchaseSucceed(std::string_view data) {
    GatewaySuccessPurchase purchase;
    try {
        FromJson(data, purchase, "Gateway receipt");
    } catch (const DataError&) {
        // The error would quote the receipt, token and all. The payment comes back as a pending purchase.
        Log::Warning("The payment gateway sent a receipt that cannot be read");
        return;
    }
    // The payment is not delivered here; the sku and its token go on to be consumed first.
    Consume(purchase.Sku(), purchase.Authority());
}

void GatewayAndroidHandler::OnPurchaseCancel(std::string_view sku) {
    _eventHandler->UserCancelPurchase(fmt::format("Purchase cancelled: {}", sku), sku);
}

// Reported as the same kind of cancellation as OnPurchaseCancel; only the message tells them
// apart.
void GatewayAndroidHandler::OnStartPurchaseCancel(std::string_view sku) {
    _eventHandler->UserCancelPurchase(fmt::format("Purchase cancelled before it started: {}", sku), sku);
}

void GatewayAndroidHandler::OnPurchaseFailed(std::string_view message) {
    // The gateway gives a message but no sku, so the error is reported with an empty last
    // argument. Code 0 separates it from a failed payment request, which uses
    // PAYMENT_REQUEST_ERROR_STATE.
    _eventHandler->OnError(0, fmt::format("Purchase failed : {}", message), {});
}

void GatewayAndroidHandler::PaymentRequestError(std::string_view errorMessage) {
    _eventHandler->OnError(PAYMENT_REQUEST_ERROR_STATE, errorMessage, {});
}

} // namespace Pellory
