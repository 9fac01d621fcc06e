/*
 * Tests each configured handler against five capability interfaces at construction and keeps the
 * matches in separate lists. A handler with several capabilities lands in several lists, and all
 * lists keep the configured order.
 */
#include "framework/presentation/analytic/analytic_system.h"

namespace Orvane::inline AnalyticDomain {
namespace {

template <class Capability>
std::vector<Capability*> HandlersWith(std::span<IAnalyticHandler* const> handlers) {
    std::vector<Capability*> capable;
    for (IAnalyticHandler* handler : handlers) {
        // The cast looks at the object's real type; a handler without the capability gives null
        // and is left out.
        if (auto* capability = dynamic_cast<Capability*>(handler)) {
            capable.push_back(capability);
        }
    }
    return capable;
}

} // namespace

AnalyticSystem::AnalyticSystem(IAnalyticConfig& analyticConfig)
    : _analyticHandlers(analyticConfig.AnalyticHandlers()),
      _custom(HandlersWith<ICustomAnalytic>(_analyticHandlers)),
      _level(HandlersWith<ILevelAnalytic>(_analyticHandlers)),
      _resource(HandlersWith<IResourceAnalytic>(_analyticHandlers)),
      _quest(HandlersWith<IQuestAnalytic>(_analyticHandlers)),
      _ad(HandlersWith<IAdAnalytic>(_analyticHandlers)) {}

Task<> AnalyticSystem::WaitForLoading() {
    for (IAnalyticHandler* handler : _analyticHandlers) {
        co_await handler->Loading();
    }
}

} // namespace Orvane::inline AnalyticDomain
