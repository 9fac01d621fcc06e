#pragma once

#include <string_view>

namespace Pellory {

/// Starts chains of tutorial sessions and remembers how far the player has come.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    /// True only while the hand is pointing at something.
    virtual bool IsTutorialRunning() const = 0;
    virtual void StartTutorialJourney(std::string_view firstTutorialName) = 0;
    virtual bool IsDarkPanelEnabled() const = 0;
};

} // namespace Pellory
