#pragma once

#include <utility>

#include "framework/core/event/i_event.h"
#include "game/data/common/event_payload.h"

namespace Pellory {

/// The bus's operations for one list of payload types.
template <class>
struct EventExtension;

template <class... Values>
struct EventExtension<Payload<Values...>> {
    using Handler = Action<Values...>;

    static void Broadcast(IEvent& eventController, EEventType eventType, Values... values) {
        eventController.BroadcastEvent<Values...>(static_cast<int>(eventType), values...);
    }
};

template <EEventType Event>
using EventHandler = typename EventExtension<typename EventPayload<Event>::Type>::Handler;

// Game code reaches the bus only through these, so a handler or a value of the wrong type does not compile.

template <EEventType Event>
void ListenToEvent(IEvent& eventController, EventHandler<Event> action) {
    eventController.ListenToEvent(static_cast<int>(Event), std::move(action));
}

template <EEventType Event>
void RemoveEventListener(IEvent& eventController, const EventHandler<Event>& action) {
    eventController.RemoveEventListener(static_cast<int>(Event), action);
}

/// Lets an object that listens for a while list its events once, for both joining and leaving.
template <EEventType Event>
void SetEventListener(IEvent& eventController, bool isListening, const EventHandler<Event>& action) {
    isListening ? ListenToEvent<Event>(eventController, action) : RemoveEventListener<Event>(eventController, action);
}

template <EEventType Event, class... Values>
void BroadcastEvent(IEvent& eventController, Values&&... values) {
    EventExtension<typename EventPayload<Event>::Type>::Broadcast(eventController, Event,
                                                                  std::forward<Values>(values)...);
}

} // namespace Pellory
