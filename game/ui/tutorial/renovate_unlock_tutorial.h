#pragma once

#include "game/ui/tutorial/guided_session.h"

namespace Pellory {

/// Shows the player what a renovation asks for, when its button appears.
class RenovateUnlockTutorial final : public GuidedSession {
private:
    void Begin(IServiceProvider& services) override;
    std::string_view StepName() const override { return "RenovateShow"; }

    void OnResturantSetuped();
    void OnRenovateButtonUnlocked();
    void Show();
    void OnPopupOpened();
};

} // namespace Pellory
