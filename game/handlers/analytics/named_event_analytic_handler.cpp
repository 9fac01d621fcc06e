/*
 * Turns ad and purchase calls into named events with typed parameters, and hands each one to the
 * Send of the derived adapter. Ad methods build their list in place and use Report. Purchase
 * methods go through ReportPurchase, which first removes the parameters that the adapter has no
 * name for. AsText serves adapters that send text, and refills one list per handler, so its result
 * must be used before the next event is converted.
 */
#include "game/handlers/analytics/named_event_analytic_handler.h"

#include <fmt/core.h>

namespace Pellory {
namespace {

// Prices and ad revenue arrive in millionths, so 4'990'000 is reported as 4.99.
constexpr double MICROS_PER_UNIT = 1'000'000.0;

} // namespace

// Success and failure share one event name and are told apart by the "success" parameter, 1 or 0.
// Only a failure carries an error code and message.
void NamedEventAnalyticHandler::LoadAdSuccess(std::string_view adFormat) {
    Report("ad_load_result", {Integer("success", 1), Text("ad_format", adFormat)});
}

void NamedEventAnalyticHandler::LoadAdFailed(std::string_view adFormat, int errorCode, std::string_view errorMessage) {
    Report("ad_load_result", {Integer("success", 0), Text("ad_format", adFormat), Integer("error_code", errorCode),
                              Text("error_message", errorMessage)});
}

void NamedEventAnalyticHandler::ShowAdSuccess(std::string_view adFormat, std::string_view placement,
                                              std::string_view adSource, std::string_view responseId) {
    Report("ad_show_result", {Integer("success", 1), Text("ad_format", adFormat), Text("placement", placement),
                              Text("ad_source", adSource), Text("response_id", responseId)});
}

void NamedEventAnalyticHandler::ShowAdFailed(std::string_view adFormat, std::string_view placement, int errorCode,
                                             std::string_view errorMessage) {
    Report("ad_show_result", {Integer("success", 0), Text("ad_format", adFormat), Text("placement", placement),
                              Integer("error_code", errorCode), Text("error_message", errorMessage)});
}

// The value is in millionths of the currency: 2'500 is reported as 0.0025.
void NamedEventAnalyticHandler::AdRevenue(std::string_view adFormat, std::string_view adSource,
                                          std::string_view currency, double value, std::string_view precision) {
    Report("ad_revenue", {Text("ad_format", adFormat), Text("ad_source", adSource), Text("currency", currency),
                          EventParameter{"value", value / MICROS_PER_UNIT}, Text("precision", precision)});
}

void NamedEventAnalyticHandler::PurchaseStartSuccess(const PurchaseReport& purchase) {
    ReportPurchase("purchase_start_success", Describe(purchase));
}

// Has no PurchaseReport to describe, so the event carries neither currency, price nor order id.
void NamedEventAnalyticHandler::PurchaseStartFailed(std::string_view sku, std::string_view packName,
                                                    std::string_view reason) {
    ReportPurchase("purchase_start_failed",
                   {Text("sku", sku), Text(_purchaseNames.packName, packName), Text("reason", reason)});
}

void NamedEventAnalyticHandler::PurchaseSuccessResult(const PurchaseReport& purchase) {
    ReportPurchase("purchase_success_result", Describe(purchase));
}

void NamedEventAnalyticHandler::PurchaseFailedResult(const PurchaseReport& purchase, std::string_view reason) {
    std::vector<EventParameter> parameters = Describe(purchase);
    // The reason is added after the common fields, so this event has the same parameters as the
    // successful result and one more.
    parameters.push_back(Text("reason", reason));
    ReportPurchase("purchase_failed_result", std::move(parameters));
}

void NamedEventAnalyticHandler::PurchaseComplete(const PurchaseReport& purchase) {
    ReportPurchase("purchase_complete", Describe(purchase));
}

// Formats whichever type the variant holds with its default format: the integer 3 gives "3", and a
// string comes back unchanged.
std::string NamedEventAnalyticHandler::ToText(const EventParameter& parameter) {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, parameter.value);
}

EventParameters NamedEventAnalyticHandler::AsText(EventParameters parameters) {
    // The list is a member because the returned parameters refer to it; a local one would be gone
    // when this returns. Clearing it ends the validity of the previous result.
    _textParameters.clear();
    for (const EventParameter& parameter : parameters) {
        _textParameters.push_back({parameter.name, ToText(parameter)});
    }
    return _textParameters;
}

void NamedEventAnalyticHandler::ReportPurchase(std::string_view eventName, std::vector<EventParameter> parameters) {
    // Only the name decides. A handler built with {} has no name for the pack and loses that
    // parameter, but keeps "order_id" from the default. A parameter with a name and an empty value
    // is still sent.
    std::erase_if(parameters, [](const EventParameter& parameter) { return parameter.name.empty(); });
    // The list lives only until this method returns, so a Send that finishes its work later must
    // copy what it needs.
    Send(eventName, parameters);
}

// Builds the fields common to the purchase events, with the price converted to whole units. Names
// the adapter left empty are still in the list here, so it has to pass through ReportPurchase.
std::vector<EventParameter> NamedEventAnalyticHandler::Describe(const PurchaseReport& purchase) const {
    return {Text("sku", purchase.sku), Text(_purchaseNames.packName, purchase.packName),
            Text("currency", purchase.currency), EventParameter{"price", purchase.price / MICROS_PER_UNIT},
            Text(_purchaseNames.orderId, purchase.orderId)};
}

} // namespace Pellory
