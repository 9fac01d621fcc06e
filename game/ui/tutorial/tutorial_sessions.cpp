/*
 * Ties the session classes to the text names that the assets use for them. A new kind of session
 * needs its own include and line here.
 */
#include "game/ui/tutorial/tutorial_sessions.h"

#include "game/ui/tutorial/chest_tutorial.h"
#include "game/ui/tutorial/first_game_upgrade_tutorial.h"
#include "game/ui/tutorial/first_select_hero_tutorial.h"
#include "game/ui/tutorial/first_test_tutorial.h"
#include "game/ui/tutorial/level_compelete_tutorial.h"
#include "game/ui/tutorial/renovate_unlock_tutorial.h"
#include "game/ui/tutorial/unlock_food_device_tutorials.h"
#include "game/ui/tutorial/upgrade_food_device_loop_tutorial.h"
#include "game/ui/tutorial/upgrade_food_device_tutorial.h"

namespace Pellory {

void RegisterTutorialSessions(TutorialSessionTypes& types) {
    // The names are plain strings, not drawn from the types, so renaming a class leaves its name
    // here unchanged and the assets that use it still match.
    types.Add<UnlockFoodDeviceTutorial>("UnlockFoodDeviceTutorial");
    types.Add<UnlockFoodDeviceLevel2Tutorial>("UnlockFoodDeviceLevel2Tutorial");
    types.Add<UpgradeFoodDeviceTutorial>("UpgradeFoodDeviceTutorial");
    types.Add<UpgradeFoodDeviceLoopTutorial>("UpgradeFoodDeviceLoopTutorial");
    types.Add<FirstGameUpgradeTutorial>("FirstGameUpgradeTutorial");
    types.Add<FirstSelectHeroTutorial>("FirstSelectHeroTutorial");
    types.Add<ChestTutorial>("ChestTutorial");
    types.Add<RenovateUnlockTutorial>("RenovateUnlockTutorial");
    // The spelling is part of the name: a change here needs the same change in the assets that use
    // it.
    types.Add<LevelCompeleteTutorial>("LevelCompeleteTutorial");
    types.Add<FirstTestTutorial>("FirstTestTutorial");
}

} // namespace Pellory
