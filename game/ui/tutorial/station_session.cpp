/*
 * Gives sessions about one food's station their shared means: finding the station, reading its
 * level, and pointing at it or at a button in a popup. The food comes from the archive in Fields
 * and the upgrade service from Begin, so a subclass that overrides either must call the one here
 * too. PointIntoPopup and ReleasePopup work as a pair around _heldPopup.
 */
#include "game/ui/tutorial/station_session.h"

#include <algorithm>

#include "game/scene/production/food_maker_group.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/popups/food_maker_upgrade_screen.h"

namespace Pellory {

void StationSession::Fields(Archive& archive) {
    GuidedSession::Fields(archive);
    archive.Required("_targetFoodType", _targetFoodType);
}

void StationSession::Begin(IServiceProvider& services) {
    services.SetProperties(_upgradeService);
}

FoodMakerGroup* StationSession::TargetGroup() const {
    const std::vector<FoodMakerGroup*> groups = StationGroups();
    // Searches from the back, so the last of several groups with the same food wins: for foods A,
    // B, A and a target of A, the third group is returned.
    const auto last = std::ranges::find(groups.rbegin(), groups.rend(), _targetFoodType, &FoodMakerGroup::FoodType);
    return last != groups.rend() ? *last : nullptr;
}

int StationSession::TargetLevel() const {
    return _upgradeService->GetFoodMakerLevel(_targetFoodType);
}

void StationSession::PointAtStation(const FoodMakerGroup& group) {
    _tutorialCanvas->SetArrowPosition(group.TutorialPoint(), false, false, IsDark(EDarkPanel::PerSwitch),
                                      group.TutorialItems());
}

void StationSession::PointIntoPopup(StationPopup& popup, SceneObject& button) {
    _heldPopup = &popup;
    popup.SetTutorialBlockClosing(true);
    // From below, where the popup points at its station, and away from the price on the button.
    _tutorialCanvas->SetArrowPosition(button, true, true, IsDark(EDarkPanel::PerSwitch), {&popup.Panel()});
}

void StationSession::PointIntoUpgradePopup() {
    auto& popup = *_screen->FindScreenInStack<FoodMakerUpgradeScreen>(FoodMakerUpgradeScreen::SCREEN_NAME);
    PointIntoPopup(popup, popup.ButtonTransform());
}

void StationSession::ReleasePopup() {
    // The exchange empties _heldPopup as it reads it, so a second call in a row does nothing.
    if (const Handle<StationPopup> popup = std::exchange(_heldPopup, nullptr)) {
        popup->SetTutorialBlockClosing(false);
    }
}

} // namespace Pellory
