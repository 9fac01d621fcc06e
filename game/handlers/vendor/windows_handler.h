/*
 * Supplies the desktop's parts of PaymentServerMarketHandler: the base class keeps the pending
 * stack and calls the two private hooks, while buying bypasses the server.
 */
#pragma once

#include "framework/core/injection/needs.h"
#include "game/handlers/vendor/payment_server_market_handler.h"

namespace Pellory {

/// The market of a desktop without a store: every purchase succeeds at once, and costs nothing.
class WindowsHandler final : public PaymentServerMarketHandler {
public:
    using Dependencies = Needs<IDevice&, Engine&>;

    WindowsHandler(IDevice& device, Engine& engine) : PaymentServerMarketHandler(device, engine) {}

    EVendorType VendorType() const override { return EVendorType::Windows; }
    std::string_view MarketId() const override { return "Windows"; }
    std::string_view MarketPackageName() const override { return {}; }
    std::string VendorLink() const override { return {}; }

    void TryBuyProduct(std::string_view sku, std::string_view payload) override;

    void OpenPage() override {}
    void RateUs(Action<bool>) override {}
    void RefreshPruchases(std::string_view) override {}
    void Dispose() override {}
    void SetProductId(std::string_view /*name*/, std::string_view /*newId*/) {}

private:
    // Runs only after a fetch, which needs a loaded configuration, so both pointers are set by
    // then.
    void OnPendingPurchasesFound() override { _eventHandler->UpdatePurchaseItems(_configuration->Products()); }
    // An empty stack is answered as a failed consume without sku or token, so a resolve request
    // made while online still gets a reply.
    void OnNothingToResolve() override { _eventHandler->ConsumeFailed({}, {}); }
};

} // namespace Pellory
