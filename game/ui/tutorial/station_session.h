#pragma once

#include "game/data/common/e_food_type.h"
#include "game/ui/tutorial/guided_session.h"

namespace Pellory {

class IUpgradeService;
class StationPopup;

/// A session about the station of one food.
class StationSession : public GuidedSession {
public:
    void Fields(Archive& archive) override;

protected:
    void Begin(IServiceProvider& services) override;

    /// Null where the loaded restaurant does not make the food.
    FoodMakerGroup* TargetGroup() const;
    int TargetLevel() const;

    void PointAtStation(const FoodMakerGroup& group);
    /// Keeps the popup from closing until ReleasePopup.
    void PointIntoPopup(StationPopup& popup, SceneObject& button);
    void PointIntoUpgradePopup();
    void ReleasePopup();

    EFoodType _targetFoodType = EFoodType::None;
    IUpgradeService* _upgradeService = nullptr;

private:
    Handle<StationPopup> _heldPopup;
};

} // namespace Pellory
