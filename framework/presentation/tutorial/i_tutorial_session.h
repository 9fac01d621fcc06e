#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "framework/core/injection/i_service_provider.h"

namespace Orvane::inline TutorialDomain {

/// One lesson: it watches the game for its own trigger and steps, and names the lessons that follow it.
class ITutorialSession {
public:
    virtual ~ITutorialSession() = default;

    /// The name that the session is loaded by.
    virtual std::string_view TutorialKey() const = 0;
    /// Nobody listens until Initialization has returned, so a session must not end inside it.
    virtual Signal<ITutorialSession&>& OnTutorialEnd() = 0;
    virtual void Initialization(IServiceProvider& serviceProvider) = 0;
    virtual std::span<const std::string> GetNextSessions() const = 0;
};

} // namespace Orvane::inline TutorialDomain
