/*
 * Passes the game's vendor calls on to a market handler that may be null. Each call checks the
 * pointer first; without a handler, commands do nothing and queries answer with null, zero, false
 * or an empty value. `WaitForLoading` is where the handler receives the service provider. The two
 * calls about unconsumed purchases also need a reachable network.
 */
#include "framework/presentation/vendor/vendor_system.h"

#include "engine/base/guid.h"
#include "engine/scene/engine.h"

namespace Orvane::inline VendorDomian {

// The provider and the engine are kept as references and the handler as a plain pointer, so all
// three have to outlive this object.
VendorSystem::VendorSystem(IMarketHandler* marketHandler, IServiceProvider& serviceProvider, Engine& engine)
    : _marketHandler(marketHandler), _serviceProvider(serviceProvider), _engine(engine) {}

Task<> VendorSystem::WaitForLoading() {
    if (_marketHandler) {
        _marketHandler->Initialization(_serviceProvider);
    }
    return CompletedTask();
}

void VendorSystem::PurchaseProduct(std::string_view sku, bool) {
    if (_marketHandler) {
        // A new guid goes with each attempt, so two purchases of the same sku can be told apart.
        _marketHandler->TryBuyProduct(sku, NewGuid(_engine.Rng()));
    }
}

void VendorSystem::OpenVendorLocation() {
    if (_marketHandler) {
        _marketHandler->OpenPage();
    }
}

void VendorSystem::OpenRate(Action<bool> onDone) {
    // With no handler `onDone` is not called, so a caller must not depend on hearing back.
    if (_marketHandler) {
        _marketHandler->RateUs(std::move(onDone));
    }
}

void VendorSystem::CheckUnconsumePurchase() {
    // An offline call is skipped, not queued; it has to be made again once the network is back.
    if (_marketHandler && _engine.IsNetworkReachable()) {
        _marketHandler->FetchUnconsumePurchases();
    }
}

void VendorSystem::ResolveLastUnconsumePurchase() {
    if (_marketHandler && _engine.IsNetworkReachable()) {
        _marketHandler->ResolveLastUnconsumePurchase();
    }
}

std::string_view VendorSystem::MarketId() const {
    return _marketHandler ? _marketHandler->MarketId() : std::string_view();
}

EVendorType VendorSystem::VendorId() const {
    return _marketHandler ? _marketHandler->VendorType() : EVendorType::None;
}

int VendorSystem::UnconsumePurchaseCount() const {
    return _marketHandler ? _marketHandler->UnconsumePurchaseCount() : 0;
}

bool VendorSystem::IsValidate() const {
    return _marketHandler && _marketHandler->HasValidation();
}

std::pair<const IPurchaseItemData*, PackContents> VendorSystem::GetProducePriceAndData(std::string_view name) const {
    const IPurchaseItemData* product = GetProducePriceData(name);
    // The product is tested before its contents are read, so an unknown name gives a null pointer
    // with default contents.
    return {product, product ? product->CurrenciesData() : PackContents()};
}

const IPurchaseItemData* VendorSystem::GetProducePriceData(std::string_view name) const {
    return _marketHandler ? _marketHandler->GetProductByName(name) : nullptr;
}

std::pair<int, PackContents> VendorSystem::GetCurrencyByPurchaseId(std::string_view purchaseId) const {
    // Looks up by store id, unlike `GetProducePriceData`, which goes by name.
    const VendorPurchaseItem* product = _marketHandler ? _marketHandler->GetProductNameById(purchaseId) : nullptr;
    if (!product) {
        // An unknown id gives a count of 0 and default contents.
        return {};
    }
    return {product->ItemCounts(), product->CurrenciesData()};
}

void VendorSystem::EnableProductOffState(std::string_view itemName) {
    if (_marketHandler) {
        _marketHandler->SetProdcutSalesOffState(itemName, true);
    }
}

void VendorSystem::DisableAllProductOffState() {
    if (_marketHandler) {
        _marketHandler->SetAllProdcutSalesOffState(false);
    }
}

} // namespace Orvane::inline VendorDomian
