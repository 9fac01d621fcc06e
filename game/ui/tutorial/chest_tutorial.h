#pragma once

#include "game/ui/tutorial/guided_session.h"

namespace Pellory {

class IChestService;

/// Opens the chest that the first renovation has earned. It hides the stations, and leaves it to a later session to
/// bring them back.
class ChestTutorial final : public GuidedSession {
private:
    void Begin(IServiceProvider& services) override;
    std::string_view StepName() const override { return "Chest"; }

    void OnLoadLevelDone();
    void OnChestIconShowed();
    void Show();
    void OnChestOpened();

    IChestService* _chestService = nullptr;
};

} // namespace Pellory
