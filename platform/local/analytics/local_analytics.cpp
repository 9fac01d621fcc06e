/*
 * Records analytics calls as entries in local files, one file per service, placed in the analytics
 * folder under the engine's data folder. Each service opens its EventFile on construction, and its
 * methods turn their arguments into named parameters and append them at once. Parameters supplied
 * by the caller are handed over as a separate second argument, after the fixed ones.
 */
#include "platform/local/analytics/local_analytics.h"

#include "engine/scene/engine.h"

namespace Orvane {
namespace {

EventFile OpenFile(Engine& engine, std::string_view name) {
    return {engine.Clock(), engine.DataFolder() / "analytics" / name};
}

// Copies the text into the parameter, so the value does not depend on the caller's buffer.
EventParameter Text(std::string_view name, std::string_view text) {
    return {name, std::string(text)};
}

} // namespace

LocalDesignEventService::LocalDesignEventService(Engine& engine) : _file(OpenFile(engine, "design_events.jsonl")) {}

void LocalDesignEventService::SetFirstCustomDimension(std::string_view dimension) {
    // The dimension becomes an entry of its own and is not added to later events.
    _file.Append({Text("dimension", dimension)});
}

void LocalDesignEventService::DesignEvent(std::string_view id, EventParameters customFields) {
    _file.Append({Text("event", id)}, customFields);
}

void LocalDesignEventService::ProgressionEvent(EProgressionStatus status, std::string_view first,
                                               std::string_view second) {
    // A status other than Start is written as "Complete".
    _file.Append({Text("progression", status == EProgressionStatus::Start ? "Start" : "Complete"), Text("first", first),
                  Text("second", second)});
}

void LocalDesignEventService::ResourceEvent(EResourceFlow flow, std::string_view currency, int amount,
                                            std::string_view itemType, std::string_view itemId) {
    // A flow other than Source is written as "Sink". The amount stays a number: 50 is stored as
    // the integer 50, not as text.
    _file.Append({Text("resource", flow == EResourceFlow::Source ? "Source" : "Sink"), Text("currency", currency),
                  EventParameter{"amount", std::int64_t{amount}}, Text("item_type", itemType),
                  Text("item_id", itemId)});
}

LocalAppEventService::LocalAppEventService(Engine& engine)
    : _engine(engine), _file(OpenFile(engine, "app_events.jsonl")) {}

Task<int> LocalAppEventService::CheckAndFixDependencies() {
    // No dependency is looked up; the answer is the same constant once the delay has passed.
    co_await _engine.Delay(0.0f);
    co_return DEPENDENCIES_AVAILABLE;
}

void LocalAppEventService::LogEvent(std::string_view name, EventParameters parameters) {
    _file.Append({Text("event", name)}, parameters);
}

LocalAttributionService::LocalAttributionService(Engine& engine) : _file(OpenFile(engine, "attribution.jsonl")) {}

void LocalAttributionService::SendEvent(std::string_view name, EventParameters parameters) {
    _file.Append({Text("event", name)}, parameters);
}

} // namespace Orvane
