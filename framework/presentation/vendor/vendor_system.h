#pragma once

#include "engine/base/task.h"
#include "framework/core/injection/needs.h"
#include "framework/presentation/vendor/i_market_handler.h"
#include "framework/presentation/vendor/i_vendor.h"
#include "framework/presentation/vendor/i_vendor_data.h"

namespace Orvane {
class Engine;
}

namespace Orvane::inline VendorDomian {

/// Sells through whichever market handler is registered. Without one it knows no products and sells nothing.
class VendorSystem final : public IVendor, public IVendorData {
public:
    using Dependencies = Needs<IMarketHandler*, IServiceProvider&, Engine&>;

    VendorSystem(IMarketHandler* marketHandler, IServiceProvider& serviceProvider, Engine& engine);

    /// Only starts the handler: the game does not wait for the store to answer.
    Task<> WaitForLoading();

    void PurchaseProduct(std::string_view sku, bool hasOff) override;
    void OpenVendorLocation() override;
    void OpenRate(Action<bool> onDone) override;
    void CheckUnconsumePurchase() override;
    void ResolveLastUnconsumePurchase() override;

    std::string_view MarketId() const override;
    EVendorType VendorId() const override;
    int UnconsumePurchaseCount() const override;
    bool IsValidate() const override;
    std::pair<const IPurchaseItemData*, PackContents> GetProducePriceAndData(std::string_view name) const override;
    const IPurchaseItemData* GetProducePriceData(std::string_view name) const override;
    std::pair<int, PackContents> GetCurrencyByPurchaseId(std::string_view purchaseId) const override;
    void EnableProductOffState(std::string_view itemName) override;
    void DisableAllProductOffState() override;

private:
    IMarketHandler* _marketHandler;
    IServiceProvider& _serviceProvider;
    Engine& _engine;
};

} // namespace Orvane::inline VendorDomian
