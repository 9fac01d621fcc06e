#pragma once

#include <optional>
#include <set>
#include <vector>

#include "framework/core/injection/needs.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/vendor/i_vendor_event_handler.h"
#include "framework/presentation/vendor/table_market_handler.h"
#include "game/handlers/vendor/store_conventions.h"
#include "platform/ports/i_store.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Pellory {

/// Lists the product table with the platform's store, starts purchases, and reports each paid one exactly once.
class StoreBillingHandler final : public TableMarketHandler, private IStoreListener {
public:
    using Dependencies = Needs<IStore&, IDevice&, Engine&>;

    StoreBillingHandler(IStore& store, IDevice& device, Engine& engine);

    void Shutdown() { _store.Disconnect(); }

    EVendorType VendorType() const override { return EVendorType::Google; }
    std::string_view MarketId() const override { return "GooglePlay"; }
    std::string_view MarketPackageName() const override { return StoreConventions::PACKAGE_NAME; }
    std::string VendorLink() const override;
    int UnconsumePurchaseCount() const override { return 0; }
    bool HasValidation() const override { return false; }

    void Initialization(IServiceProvider& serviceProvider) override;
    void OpenPage() override;
    /// The store never tells whether the player rated the game, so `rateDone` is not called.
    void RateUs(Action<bool> rateDone) override;
    void TryBuyProduct(std::string_view sku, std::string_view payload) override;

    // The store finishes each transaction as it delivers it, which leaves nothing to recover.
    void FetchUnconsumePurchases() override {}
    void ResolveLastUnconsumePurchase() override {}
    void RefreshPruchases(std::string_view) override {}
    void Dispose() override {}

private:
    void OnInitialized(const std::vector<StoreProduct>& products) override;
    void OnInitializeFailed() override;
    void ProcessPurchase(const StoreTransaction& transaction) override;
    void OnPurchaseFailed(const StoreProduct& product, EStoreFailure reason) override;
    std::string ProductTitle(std::string_view productId) const override;

    IStore& _store;
    IDevice& _device;
    Engine& _engine;
    IVendorEventHandler* _eventHandler = nullptr;
    ILocalize* _localize = nullptr;
    const VendorConfigurationObject* _configuration = nullptr;
    /// None until the store has answered.
    std::optional<std::vector<StoreProduct>> _storeProducts;
    std::set<std::string> _reportedTransactions;
};

} // namespace Pellory
