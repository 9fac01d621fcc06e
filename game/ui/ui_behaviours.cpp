/*
 * Passes one registry through the registration functions of the UI domain, widgets, HUD, popups,
 * shop, festival and cards, so that a single call makes them known to the templates. A new group
 * needs its call here.
 */
#include "game/ui/ui_behaviours.h"

#include "framework/presentation/ui/ui_domain_behaviours.h"
#include "game/ui/cards/card_behaviours.h"
#include "game/ui/festival/festival_behaviours.h"
#include "game/ui/hud/hud_behaviours.h"
#include "game/ui/popups/popup_behaviours.h"
#include "game/ui/shop/shop_behaviours.h"
#include "game/ui/widgets/widget_behaviours.h"

namespace Pellory {

void RegisterUiBehaviours(BehaviourRegistry& registry) {
    RegisterUIDomainBehaviours(registry);
    RegisterWidgetBehaviours(registry);
    RegisterHudBehaviours(registry);
    RegisterPopupBehaviours(registry);
    RegisterShopBehaviours(registry);
    RegisterFestivalBehaviours(registry);
    RegisterCardBehaviours(registry);
}

} // namespace Pellory
