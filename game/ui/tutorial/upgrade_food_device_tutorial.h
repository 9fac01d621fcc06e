#pragma once

#include "game/ui/tutorial/station_session.h"

namespace Pellory {

/// The first level-up of a station, once it has served a second dish.
class UpgradeFoodDeviceTutorial final : public StationSession {
private:
    void Begin(IServiceProvider& services) override;
    std::string_view StepName() const override { return "Upgrade"; }

    bool IsTargetUpgraded() const { return TargetLevel() >= 2; }
    void OnOrderGeted(EFoodType foodType);
    void Show();
    void OnPopupOpened();
    void OnDeviceUpgraded(EFoodType foodType, int levelBefore);

    int _orderGetedCount = 0;
};

} // namespace Pellory
