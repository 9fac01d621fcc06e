#pragma once

#include "engine/base/text.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/presentation/vendor/i_vendor_event_handler.h"
#include "game/pellory.h"

namespace Pellory {

/// Boils the store's many outcomes down to two game events: bought, and not bought.
class VendorEventHandler final : public IVendorEventHandler {
public:
    using Dependencies = Needs<IEvent&>;

    explicit VendorEventHandler(IEvent& event) : _event(event) {}

    /// Empty for an unknown id, and until the store has answered.
    std::string GetPackName(std::string_view sku) const;

    void PurchasedFailed(int state, std::string_view error, std::string_view sku) override;
    void PurchasedSuccessful(const VendorPurchaseItem& purchaseItem, std::string_view currencyType,
                             std::int64_t purchaseTime, std::string_view purchaseToken) override;
    void StoreInitializeFailed() override;
    void UserCancelPurchase(std::string_view error, std::string_view sku) override;
    void OnError(int state, std::string_view error, std::string_view sku) override;
    void ConsumeFailed(std::string_view sku, std::string_view purchaseToken) override;
    void OnPurchaseItemUpdate(std::span<const VendorPurchaseItem> items) override;
    void OnStoreInitializeFailed() override;

private:
    IEvent& _event;
    TextMap<std::string> _packNamesBySku;
};

} // namespace Pellory
