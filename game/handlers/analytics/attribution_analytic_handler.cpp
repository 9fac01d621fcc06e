/*
 * Sends purchases, and the ad and purchase events of the base class, to the attribution service as
 * events whose values are all text.
 */
#include "game/handlers/analytics/attribution_analytic_handler.h"

#include "game/data/keys/analytic_types.h"

namespace Pellory {

std::string_view AttributionAnalyticHandler::AnalyticType() const {
    return AnalyticTypes::ATTRIBUTION;
}

// The price goes out as given, without the division by a million that PurchaseReport prices get.
// One call counts as one pack, so the quantity is fixed at 1.
void AttributionAnalyticHandler::PurchaseShopPack(std::string_view purchaseId, std::string_view currencyId,
                                                  double price, std::string_view transactionId) {
    Report(IAttributionService::PURCHASE_EVENT, {Text(IAttributionService::CURRENCY_PARAMETER, currencyId),
                                                 EventParameter{IAttributionService::REVENUE_PARAMETER, price},
                                                 Integer(IAttributionService::QUANTITY_PARAMETER, 1),
                                                 Text("SKU", purchaseId), Text("TRANSACTION_ID", transactionId)});
}

void AttributionAnalyticHandler::Send(std::string_view eventName, EventParameters parameters) {
    // The typed values end here: a price of 4.99 leaves as "4.99" and the quantity as "1".
    _service.SendEvent(eventName, AsText(parameters));
}

} // namespace Pellory
