/*
 * Enters the popup classes, and the smaller behaviours used inside popups, into a
 * BehaviourRegistry, each under a string equal to its class name.
 */
#include "game/ui/popups/popup_behaviours.h"

#include "game/ui/popups/food_maker_unlock_screen.h"
#include "game/ui/popups/food_maker_upgrade_screen.h"
#include "game/ui/popups/idle_income_screen.h"
#include "game/ui/popups/invenstor_offer_screen.h"
#include "game/ui/popups/loading_screen.h"
#include "game/ui/popups/new_level_unlocked_screen.h"
#include "game/ui/popups/rate_us_screen.h"
#include "game/ui/popups/renovate_pop_up.h"
#include "game/ui/popups/restaurant_item.h"
#include "game/ui/popups/restaurants_map.h"
#include "game/ui/popups/setting_screen.h"
#include "game/ui/popups/star_progress.h"
#include "game/ui/popups/update_screens.h"
#include "game/ui/popups/upgrade_item.h"
#include "game/ui/popups/upgrade_screen.h"

namespace Pellory {

// The keys are plain literals, so renaming a class leaves its key as it was and the two must be
// changed together. RestaurantItem is listed although it is no screen, because RestaurantsMap
// collects its items by that type. CheatButton needs no entry, as the map constructs it directly.
// A new popup needs its include above as well as its own Add call.
void RegisterPopupBehaviours(BehaviourRegistry& registry) {
    registry.Add<FoodMakerUnlockScreen>("FoodMakerUnlockScreen")
        .Add<FoodMakerUpgradeScreen>("FoodMakerUpgradeScreen")
        .Add<StarProgress>("StarProgress")
        .Add<UpgradeScreen>("UpgradeScreen")
        .Add<UpgradeItem>("UpgradeItem")
        .Add<RenovatePopUp>("RenovatePopUp")
        .Add<InvenstorOfferScreen>("InvenstorOfferScreen")
        .Add<IdleIncomeScreen>("IdleIncomeScreen")
        .Add<LoadingScreen>("LoadingScreen")
        .Add<NewLevelUnlockedScreen>("NewLevelUnlockedScreen")
        .Add<RestaurantsMap>("RestaurantsMap")
        .Add<RestaurantItem>("RestaurantItem")
        .Add<SettingScreen>("SettingScreen")
        .Add<RateUsScreen>("RateUsScreen")
        .Add<ForceUpdateScreen>("ForceUpdateScreen")
        .Add<RecommendUpdateScreen>("RecommendUpdateScreen");
}

} // namespace Pellory
