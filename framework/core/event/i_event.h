#pragma once

#include "framework/core/event/messenger.h"
#include "framework/core/injection/i_service_provider.h"

namespace Orvane::inline EventDomain {

/// The event bus. A broadcast calls, in order and before it returns, the handlers that its id had when it began.
/// The payload types are spelled out, `BroadcastEvent<const Food&, int>(id, food, 2)`, and must match the handlers'.
class IEvent {
public:
    /// Carries an `IServiceProvider&`.
    static constexpr int STARTUP_EVENT_ID = -1000;

    virtual ~IEvent() = default;

    template <class... Args>
    void ListenToEvent(int messageId, Action<Args...> callEvent) {
        EventMessenger().AddListener<Args...>(messageId, std::move(callEvent));
    }

    template <class... Args>
    void BroadcastEvent(int messageId, std::type_identity_t<Args>... values) {
        EventMessenger().Broadcast<Args...>(messageId, values...);
    }

    template <class... Args>
    bool RemoveEventListener(int messageId, const Action<Args...>& callEvent) {
        return EventMessenger().RemoveListener<Args...>(messageId, callEvent);
    }

    virtual void BroadcastStartupEvent(IServiceProvider& inputValue) = 0;
    std::size_t ListenerCount() { return EventMessenger().ListenerCount(); }

private:
    virtual Messenger& EventMessenger() = 0;
};

} // namespace Orvane::inline EventDomain
