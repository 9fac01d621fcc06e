/*
 * Connects the product table to the platform's store and turns the store's callbacks into vendor
 * events. Initialization fills the table, lists it with the store and registers this object as the
 * listener. The store's answer arrives in OnInitialized, which keeps the products that
 * TryBuyProduct later searches. A started purchase ends separately, in ProcessPurchase or
 * OnPurchaseFailed.
 */
#include "game/handlers/vendor/store_billing_handler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/guid.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/core/resource/i_content_database.h"
#include "game/data/keys/variable_key.h"

namespace Pellory {

StoreBillingHandler::StoreBillingHandler(IStore& store, IDevice& device, Engine& engine)
    : _store(store), _device(device), _engine(engine) {}

void StoreBillingHandler::Initialization(IServiceProvider& serviceProvider) {
    // Both the vendor module's loading step and the container call this.
    if (_eventHandler) {
        return;
    }
    _eventHandler = &serviceProvider.GetRequiredService<IVendorEventHandler>();
    _localize = &serviceProvider.GetRequiredService<ILocalize>();
    auto* configuration = serviceProvider.GetRequiredService<IContentDatabase>().GetContent<VendorConfigurationObject>(
        VariableKey::GOOGLE_VENDOR_CONFIG_NAME);
    // Without a configuration the store is never connected, so _storeProducts stays unset and
    // TryBuyProduct refuses each request in its first branch.
    if (!configuration) {
        return;
    }
    _configuration = configuration;
    configuration->FillItemDic(Products());

    std::vector<StoreListing> listings;
    for (const auto& [id, product] : Products()) {
        const bool isConsumable = product->Type() == ProductType::Consumable;
        listings.push_back({id, isConsumable ? EStoreProductKind::Consumable : EStoreProductKind::NonConsumable,
                            product->PriceOf(id), product->CurrencyCode()});
    }
    // Connecting comes last because the callbacks use _eventHandler, _configuration and the filled
    // table.
    _store.Connect(std::move(listings), *this);
}

void StoreBillingHandler::OnInitialized(const std::vector<StoreProduct>& products) {
    // Even an empty list counts as an answer: from here on TryBuyProduct searches the list instead
    // of reporting that there is none.
    _storeProducts = products;
    for (const StoreProduct& product : products) {
        // The store's localized price and currency replace those of the table. A product whose id
        // the table lacks is skipped here but stays in _storeProducts.
        if (const auto found = Products().find(product.id); found != Products().end()) {
            found->second->SetPriceData(static_cast<float>(product.localizedPrice), product.isoCurrencyCode,
                                        product.id);
        }
    }
    _eventHandler->OnPurchaseItemUpdate(_configuration->Products());
}

void StoreBillingHandler::OnInitializeFailed() {
    _eventHandler->OnStoreInitializeFailed();
}

void StoreBillingHandler::TryBuyProduct(std::string_view sku, std::string_view) {
    if (!_storeProducts) {
        _eventHandler->PurchaseStartFailed(sku, "controller_is_null");
        _eventHandler->PurchasedFailed(0, fmt::format("products is null , purchaseId:{}", sku), sku);
        return;
    }
    const auto product = std::ranges::find(*_storeProducts, sku, &StoreProduct::id);
    if (product == _storeProducts->end() || !product->isAvailable) {
        _eventHandler->PurchaseStartFailed(sku, "products_not_found");
        Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::Info("Purchasing product asychronously: {}", product->id);
    _store.InitiatePurchase(product->id, NewGuid(_engine.Rng()));
    // Says only that the request was handed to the store, not that anything was paid.
    _eventHandler->PurchaseStartSuccess(sku, product->isoCurrencyCode, product->localizedPrice, {});
}

void StoreBillingHandler::ProcessPurchase(const StoreTransaction& transaction) {
    // The state is tested first, so a transaction that is not yet completed leaves no id in the
    // set and is still reported if it arrives again as completed. A second delivery of a completed
    // id fails the insert and stops here.
    if (transaction.state != EStoreTransactionState::Completed ||
        !_reportedTransactions.insert(transaction.id).second) {
        return;
    }
    const StoreProduct& product = transaction.product;
    _eventHandler->PurchaseSuccessResult(product.id, product.isoCurrencyCode, product.localizedPrice, transaction.id);
    if (const VendorPurchaseItem* item = GetProductNameById(product.id)) {
        Log::Info("ProcessPurchase: PASS. Product: '{}'", product.id);
        // A subscription raises the result and completion events but not PurchasedSuccessful, the
        // call that VendorEventHandler turns into the game's purchase event.
        if (product.kind != EStoreProductKind::Subscription) {
            _eventHandler->PurchasedSuccessful(*item, product.isoCurrencyCode,
                                               StoreConventions::PurchaseTime(_engine.Clock().UtcNow()),
                                               transaction.id);
        }
    } else {
        Log::Warning("ProcessPurchase: FAIL. Unrecognized product: '{}'", product.id);
    }
    Log::Info("PurchaseProcessingResult.Complete");
    _eventHandler->PurchaseComplete(product.id, product.isoCurrencyCode, product.localizedPrice, transaction.id);
}

void StoreBillingHandler::OnPurchaseFailed(const StoreProduct& product, EStoreFailure reason) {
    _eventHandler->PurchaseFailedResult(product.id, product.isoCurrencyCode, product.localizedPrice, {},
                                        EnumName(reason));
    // VendorEventHandler broadcasts the same failure event for both branches, but logs an error
    // only for OnError, so a player who backs out leaves no error in the log.
    if (reason == EStoreFailure::UserCancelled) {
        _eventHandler->UserCancelPurchase("User Cancel", product.id);
    } else {
        _eventHandler->OnError(0, fmt::format("Google Purchase Failed Item:{} : {}", product.id, EnumName(reason)),
                               product.id);
    }
}

// An item named "Coins" is translated through the term "Product_Coins"; an id without an item is
// returned unchanged as its own title.
std::string StoreBillingHandler::ProductTitle(std::string_view productId) const {
    const VendorPurchaseItem* item = GetProductByName(productId);
    return item ? _localize->GetTermTranslation("Product_" + item->Name()) : std::string(productId);
}

std::string StoreBillingHandler::VendorLink() const {
    return StoreConventions::WebPage(_device);
}

void StoreBillingHandler::OpenPage() {
    StoreConventions::OpenPage(_device);
}

void StoreBillingHandler::RateUs(Action<bool>) {
    OpenPage();
}

} // namespace Pellory
