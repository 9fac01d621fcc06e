#pragma once

#include "game/ui/tutorial/guided_session.h"

namespace Pellory {

class IHeroService;

/// Sends the player's first hero to work.
class FirstSelectHeroTutorial final : public GuidedSession {
private:
    void Begin(IServiceProvider& services) override;
    std::string_view StepName() const override { return "Hero"; }

    void Show();
    void OnSelectionOpened();
    void OnSelectionClosed();

    IHeroService* _heroService = nullptr;
};

} // namespace Pellory
