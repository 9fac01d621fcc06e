/*
 * Translates analytics calls into the three kinds of event its service knows: design events,
 * progression events and resource events. Clicks and small custom events become one id joined with
 * colons, through SendId. Ads, purchases and larger custom events go through Send, which keeps the
 * parameters as text fields beside the event name. The constructor initialises the service before
 * anything is sent.
 */
#include "game/handlers/analytics/design_event_analytic_handler.h"

#include <fmt/format.h>

#include "game/data/keys/analytic_types.h"

namespace Pellory {
namespace {

constexpr std::size_t MAX_ID_VALUES = 3;

} // namespace

DesignEventAnalyticHandler::DesignEventAnalyticHandler(IDesignEventService& service, std::string_view startEventName)
    : NamedEventAnalyticHandler({.packName = "packName", .orderId = "orderId"}), _service(service) {
    service.Initialize();
    // An empty name means that no start event is sent.
    if (!startEventName.empty()) {
        SendId({startEventName});
    }
}

std::string_view DesignEventAnalyticHandler::AnalyticType() const {
    return AnalyticTypes::DESIGN_EVENTS;
}

void DesignEventAnalyticHandler::SetABTestTag(std::string_view abTestTag) {
    _service.SetFirstCustomDimension(abTestTag);
}

// Chooses between an id and custom fields by the number of parameters. "Upgrade" with "Oven" and 3
// becomes "Upgrade:Oven:3", while four parameters go to Send with their names.
void DesignEventAnalyticHandler::CustomEvent(std::string_view eventName, EventParameters parameters) {
    if (parameters.size() > MAX_ID_VALUES) {
        Send(eventName, parameters);
        return;
    }
    std::string id(eventName);
    // A measurement would make every id a different one.
    const bool isMeasurement = parameters.size() == 1 && std::holds_alternative<double>(parameters.front().value);
    // Only a lone double is left out, and the id is then the bare event name. A double among two
    // or three parameters is still appended.
    if (!isMeasurement) {
        for (const EventParameter& parameter : parameters) {
            id.append(":").append(ToText(parameter));
        }
    }
    SendId({id});
}

// The progression event has no place for the score, so it is dropped; the index is passed as text.
void DesignEventAnalyticHandler::StartLevel(std::string_view levelId, int levelIndex, std::optional<int>) {
    _service.ProgressionEvent(EProgressionStatus::Start, levelId, std::to_string(levelIndex));
}

void DesignEventAnalyticHandler::LevelCompleted(std::string_view levelId, int levelIndex, std::optional<int>) {
    _service.ProgressionEvent(EProgressionStatus::Complete, levelId, std::to_string(levelIndex));
}

void DesignEventAnalyticHandler::EarnCurrency(std::string_view currencyType, int count, std::string_view earnType,
                                              std::string_view gainType) {
    // The count is passed on unchanged. Source or Sink tells the direction, not a sign.
    _service.ResourceEvent(EResourceFlow::Source, currencyType, count, earnType, gainType);
}

void DesignEventAnalyticHandler::SpendCurrency(std::string_view currencyType, int count, std::string_view spendType,
                                               std::string_view spendMeta) {
    _service.ResourceEvent(EResourceFlow::Sink, currencyType, count, spendType, spendMeta);
}

void DesignEventAnalyticHandler::Send(std::string_view eventName, EventParameters parameters) {
    _service.DesignEvent(eventName, AsText(parameters));
}

void DesignEventAnalyticHandler::SendId(std::initializer_list<std::string_view> parts) {
    // An empty part still takes its place: "ShopOpen" with an empty location gives "ShopOpen:".
    _service.DesignEvent(fmt::format("{}", fmt::join(parts, ":")), {});
}

} // namespace Pellory
