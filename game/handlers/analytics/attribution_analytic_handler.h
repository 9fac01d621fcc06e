#pragma once

#include "game/handlers/analytics/named_event_analytic_handler.h"
#include "platform/ports/i_attribution_service.h"

namespace Pellory {

/// Reports to the attribution service, whether or not AnalyticManager has started it yet.
class AttributionAnalyticHandler final : public NamedEventAnalyticHandler {
public:
    explicit AttributionAnalyticHandler(IAttributionService& service)
        : NamedEventAnalyticHandler({}), _service(service) {}

    std::string_view AnalyticType() const override;

    void PurchaseShopPack(std::string_view purchaseId, std::string_view currencyId, double price,
                          std::string_view transactionId);

    // The service only cares for money that was paid.
    void PurchaseShopPack(std::string_view /*packId*/) {}
    void ShopOpen(std::string_view /*location*/) {}
    void ShopPackClick(std::string_view /*itemName*/, std::string_view /*location*/) {}

private:
    void Send(std::string_view eventName, EventParameters parameters) override;

    IAttributionService& _service;
};

} // namespace Pellory
