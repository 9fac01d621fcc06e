#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/presentation/tutorial/i_tutorial_session.h"

namespace Orvane::inline TutorialDomain {

/// Runs chains of tutorial sessions. It saves nothing itself.
class ITutorial {
public:
    virtual ~ITutorial() = default;

    virtual Signal<ITutorialSession&>& OnTutorialSetup() = 0;
    /// Raised after the following sessions have been set up.
    virtual Signal<ITutorialSession&>& OnTutorialDone() = 0;
    /// Raised with the last of the following sessions, if that one started.
    virtual Signal<ITutorialSession&>& OnNextTutorialSelect() = 0;

    virtual void SetDoneTutorials(std::span<const std::string> doneItems) = 0;
    /// Null when the session is running, done or unknown.
    virtual ITutorialSession* StartTutorialJourney(std::string_view sessionName) = 0;
};

} // namespace Orvane::inline TutorialDomain
