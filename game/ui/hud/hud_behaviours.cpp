/*
 * Ties the name of each HUD widget to its C++ class in the registry it is given, so that the class
 * can be found by that name.
 */
#include "game/ui/hud/hud_behaviours.h"

#include "game/ui/hud/boost_button.h"
#include "game/ui/hud/flying_icons.h"
#include "game/ui/hud/hero_slot.h"
#include "game/ui/hud/main_menu_footer.h"
#include "game/ui/hud/main_menu_header.h"
#include "game/ui/hud/main_menu_screen.h"
#include "game/ui/hud/menu_chest_offer.h"
#include "game/ui/hud/menu_festival_button.h"
#include "game/ui/hud/menu_investor_offer.h"
#include "game/ui/hud/pack_offer_button.h"
#include "game/ui/hud/renovate_button.h"

namespace Pellory {

// Add returns something that takes the next Add, hence the single chain. A new HUD behaviour needs
// its header above and an entry here.
void RegisterHudBehaviours(BehaviourRegistry& registry) {
    registry.Add<MainMenuScreen>("MainMenuScreen")
        .Add<MainMenuHeader>("MainMenuHeader")
        .Add<FlyingIcons>("FlyingIcons")
        .Add<HeroSlot>("HeroSlot")
        .Add<MenuChestOffer>("MenuChestOffer")
        .Add<MenuInvestorOffer>("MenuInvestorOffer")
        .Add<MenuFestivalButton>("MenuFestivalButton")
        .Add<PackOfferButton>("PackOfferButton")
        .Add<MainMenuFooter>("MainMenuFooter")
        .Add<BoostButton>("BoostButton")
        .Add<RenovateButton>("RenovateButton");
}

} // namespace Pellory
