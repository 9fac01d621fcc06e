/*
 * Makes the card screens, cards and buttons known to the behaviour registry, each under the name
 * of its own type.
 */
#include "game/ui/cards/card_behaviours.h"

#include "game/ui/cards/add_hero_slot_button.h"
#include "game/ui/cards/cards_collection_screen.h"
#include "game/ui/cards/chest_screen.h"
#include "game/ui/cards/decoration_info_screen.h"
#include "game/ui/cards/power_up_cart_screen.h"
#include "game/ui/cards/select_decoration_screen.h"
#include "game/ui/cards/select_hero_screen.h"

namespace Pellory {

void RegisterCardBehaviours(BehaviourRegistry& registry) {
    // A new behaviour needs its own entry here and its header above. CardChoiceScreen has none
    // because it is abstract: its LoadCards is left to derived screens, so it cannot be created by
    // itself.
    registry.Add<AddHeroSlotButton>("AddHeroSlotButton")
        .Add<CardSummary>("CardSummary")
        .Add<CardsCollectionScreen>("CardsCollectionScreen")
        .Add<ChestCart>("ChestCart")
        .Add<ChestScreen>("ChestScreen")
        .Add<DecorationInfoCard>("DecorationInfoCard")
        .Add<DecorationInfoScreen>("DecorationInfoScreen")
        .Add<HeroCard>("HeroCard")
        .Add<PowerUpCartScreen>("PowerUpCartScreen")
        .Add<SelectDecorationCard>("SelectDecorationCard")
        .Add<SelectDecorationScreen>("SelectDecorationScreen")
        .Add<SelectHeroCard>("SelectHeroCard")
        .Add<SelectHeroScreen>("SelectHeroScreen");
}

} // namespace Pellory
