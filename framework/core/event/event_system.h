#pragma once

#include "framework/core/event/i_event.h"

namespace Orvane::inline EventDomain {

/// The one bus of a run.
class EventSystem final : public IEvent {
public:
    void BroadcastStartupEvent(IServiceProvider& inputValue) override;

private:
    Messenger& EventMessenger() override { return _eventMessenger; }

    Messenger _eventMessenger;
};

} // namespace Orvane::inline EventDomain
