/*
 * Translates purchase callbacks into game events and remembers which pack each store id belongs
 * to. Failures, errors and cancellations all broadcast OnVendorPurchaseFailed with the sku, while
 * a failed consume or store start is only logged. OnPurchaseItemUpdate rebuilds the map that
 * GetPackName reads.
 */
#include "game/handlers/vendor/vendor_event_handler.h"

#include "engine/base/log.h"
#include "game/data/common/event_extension.h"

namespace Pellory {

std::string VendorEventHandler::GetPackName(std::string_view sku) const {
    const auto found = _packNamesBySku.find(sku);
    return found != _packNamesBySku.end() ? found->second : std::string();
}

void VendorEventHandler::PurchasedSuccessful(const VendorPurchaseItem& purchaseItem, std::string_view, std::int64_t,
                                             std::string_view) {
    // Listeners receive the product's own id, not the store id that was bought.
    BroadcastEvent<EEventType::OnVendorPurchaseSucceeded>(_event, purchaseItem.ProductId());
}

void VendorEventHandler::PurchasedFailed(int, std::string_view error, std::string_view sku) {
    Log::Error("PurchasedFailed : {}", error);
    BroadcastEvent<EEventType::OnVendorPurchaseFailed>(_event, sku);
}

void VendorEventHandler::OnError(int, std::string_view error, std::string_view sku) {
    Log::Error("OnError : {}", error);
    BroadcastEvent<EEventType::OnVendorPurchaseFailed>(_event, sku);
}

void VendorEventHandler::UserCancelPurchase(std::string_view, std::string_view sku) {
    BroadcastEvent<EEventType::OnVendorPurchaseFailed>(_event, sku);
}

void VendorEventHandler::ConsumeFailed(std::string_view sku, std::string_view) {
    // The token can redeem the purchase, so it stays out of the log.
    Log::Error("ConsumeFailed : {}", sku);
}

void VendorEventHandler::StoreInitializeFailed() {
    Log::Error("StoreInitializeFailed ");
}

void VendorEventHandler::OnStoreInitializeFailed() {
    Log::Error("OnStoreInitializeFailed ");
}

void VendorEventHandler::OnPurchaseItemUpdate(std::span<const VendorPurchaseItem> items) {
    // Cleared first because emplace keeps an existing entry, so a renamed pack would otherwise
    // keep its old name. For the same reason, the first item wins when two share an id.
    _packNamesBySku.clear();
    for (const VendorPurchaseItem& item : items) {
        for (const std::string& id : item.StoreIds()) {
            _packNamesBySku.emplace(id, item.Name());
        }
    }
}

} // namespace Pellory
