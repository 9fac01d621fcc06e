#pragma once

#include <string>
#include <vector>

#include "engine/base/trackable.h"
#include "framework/presentation/vendor/i_payment_server.h"
#include "framework/presentation/vendor/i_vendor_event_handler.h"
#include "framework/presentation/vendor/table_market_handler.h"
#include "game/pellory.h"

namespace Orvane {
class Engine;
class IDevice;
} // namespace Orvane

namespace Pellory {

/// A market whose books a payment server keeps: what was paid but not consumed is fetched, then resolved one by one.
/// Without a server, nothing is ever pending.
class PaymentServerMarketHandler : public TableMarketHandler, public Trackable {
public:
    int UnconsumePurchaseCount() const final { return static_cast<int>(_pending.size()); }
    bool HasValidation() const final { return false; }

    void Initialization(IServiceProvider& serviceProvider) final;
    void FetchUnconsumePurchases() final;
    void ResolveLastUnconsumePurchase() final;

protected:
    static constexpr std::string_view CURRENCY_CODE = "IRR";

    PaymentServerMarketHandler(IDevice& device, Engine& engine) : _device(device), _engine(engine) {}

    virtual void OnProductsLoaded() {}
    virtual void OnPendingPurchasesFound() {}
    virtual void OnNothingToResolve() {}

    /// Reports the purchase as successful once the server has consumed it.
    Task<> Consume(std::string sku, std::string purchaseToken);

    IDevice& _device;
    Engine& _engine;
    IVendorEventHandler* _eventHandler = nullptr;
    IPaymentServer* _paymentServer = nullptr;
    const VendorConfigurationObject* _configuration = nullptr;

private:
    Task<> Fetch();

    /// A stack.
    std::vector<UnconsumePurchase> _pending;
    bool _isFetching = false;
};

} // namespace Pellory
