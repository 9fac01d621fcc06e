/*
 * Turns game events into named events with typed parameters for the app event service. The public
 * methods choose names and parameters and pass them to Report, while Send hands a finished event
 * to the service. Setup runs as a task of its own, because collection may be enabled only after
 * the dependency check.
 */
#include "game/handlers/analytics/app_event_analytic_handler.h"

#include "engine/base/log.h"
#include "game/data/keys/analytic_types.h"

namespace Pellory {

// The name is copied into a string here, since the caller's view may be gone before the task has
// finished.
AppEventAnalyticHandler::AppEventAnalyticHandler(IAppEventService& service, std::string_view startEventName)
    : NamedEventAnalyticHandler({}), _service(service), _setupTask(Setup(std::string(startEventName))) {}

std::string_view AppEventAnalyticHandler::AnalyticType() const {
    return AnalyticTypes::APP_EVENTS;
}

// The optional last argument is not reported, and the index is sent as it comes, without adding
// one.
void AppEventAnalyticHandler::StartLevel(std::string_view levelId, int levelIndex, std::optional<int>) {
    Report("level_start", {Text("level_name", levelId), Integer("level_number", levelIndex)});
}

void AppEventAnalyticHandler::LevelCompleted(std::string_view levelId, int levelIndex, std::optional<int>) {
    Report("level_finish", {Text("level_name", levelId), Integer("level_number", levelIndex)});
}

void AppEventAnalyticHandler::EarnCurrency(std::string_view currencyType, int count, std::string_view earnType,
                                           std::string_view gainType) {
    ReportCurrency(IAppEventService::EARN_CURRENCY_EVENT, currencyType, count, earnType, Text("GainType", gainType));
}

void AppEventAnalyticHandler::SpendCurrency(std::string_view currencyType, int count, std::string_view spendType,
                                            std::string_view spendMeta) {
    // Earning and spending differ only in the event name and the last parameter. Spending 50
    // "coin" on "upgrade" with the detail "chef" sends the currency "coin", the value 50, the
    // method "upgrade" and Type "chef".
    ReportCurrency(IAppEventService::SPEND_CURRENCY_EVENT, currencyType, count, spendType, Text("Type", spendMeta));
}

void AppEventAnalyticHandler::ShopOpen(std::string_view placement) {
    Report("shop_open", {Text("placement", placement)});
}

void AppEventAnalyticHandler::ShopPackClick(std::string_view sku, std::string_view) {
    Report("shop_pack_click", {Text("sku", sku)});
}

// Takes the string by value so that the coroutine owns it across the suspension at co_await.
Task<> AppEventAnalyticHandler::Setup(std::string startEventName) {
    const int status = co_await _service.CheckAndFixDependencies();
    if (status != IAppEventService::DEPENDENCIES_AVAILABLE) {
        Log::Error("App events are not collected: the dependency status is {}", status);
        // Leaves before EnableCollection, so the start event is not logged either.
        co_return;
    }
    _service.EnableCollection();
    // An empty name means that no start event is wanted; collection is enabled all the same.
    if (!startEventName.empty()) {
        _service.LogEvent(startEventName, {});
    }
}

void AppEventAnalyticHandler::Send(std::string_view eventName, EventParameters parameters) {
    _service.LogEvent(eventName, parameters);
}

void AppEventAnalyticHandler::ReportCurrency(std::string_view eventName, std::string_view currencyType, int count,
                                             std::string_view method, const EventParameter& detail) {
    Report(eventName, {Text(IAppEventService::CURRENCY_NAME_PARAMETER, currencyType),
                       Integer(IAppEventService::VALUE_PARAMETER, count),
                       Text(IAppEventService::METHOD_PARAMETER, method), detail});
}

} // namespace Pellory
