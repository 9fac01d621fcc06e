/*
 * Broadcasts the service provider, by reference, to the listeners of the startup event.
 */
#include "framework/core/event/event_system.h"

namespace Orvane::inline EventDomain {

void EventSystem::BroadcastStartupEvent(IServiceProvider& inputValue) {
    BroadcastEvent<IServiceProvider&>(STARTUP_EVENT_ID, inputValue);
}

} // namespace Orvane::inline EventDomain
