/*
 * Ties a text name to each behaviour class of the shop in a single registry, so that the classes
 * can be found by name. The registration has to be done before anything looks one of these names
 * up.
 */
#include "game/ui/shop/shop_behaviours.h"

#include "game/ui/shop/available_cards_section.h"
#include "game/ui/shop/hero_of_day_card.h"
#include "game/ui/shop/hero_of_day_screen.h"
#include "game/ui/shop/hero_pack_card.h"
#include "game/ui/shop/pack_offers_result_screen.h"
#include "game/ui/shop/pack_offers_screen.h"
#include "game/ui/shop/shop_item_chest_by_gem_or_ad.h"
#include "game/ui/shop/shop_item_pack_offer.h"
#include "game/ui/shop/shop_items.h"
#include "game/ui/shop/shop_result_dialog.h"
#include "game/ui/shop/shop_screen.h"

namespace Pellory {

void RegisterShopBehaviours(BehaviourRegistry& registry) {
    // Each name is spelled like its class, but it is a plain string: renaming a class does not
    // change it, and the compiler does not compare the two. ShopItemBase has no entry, because its
    // Buy is pure virtual and no object of it can be made.
    registry.Add<ShopScreen>("ShopScreen");
    registry.Add<ShopItemGem>("ShopItemGem");
    registry.Add<ShopItemBigDeal>("ShopItemBigDeal");
    registry.Add<ShopItemChestByGem>("ShopItemChestByGem");
    // A separate entry from the one above, although its name begins with the whole of that name.
    registry.Add<ShopItemChestByGemOrAd>("ShopItemChestByGemOrAd");
    registry.Add<ShopItemNoAd>("ShopItemNoAd");
    registry.Add<ShopItemCoin>("ShopItemCoin");
    registry.Add<ShopItemPackOfferStarter>("ShopItemPackOfferStarter");
    registry.Add<ShopItemPackOfferPremium>("ShopItemPackOfferPremium");
    registry.Add<ShopItemPackOfferMega>("ShopItemPackOfferMega");
    registry.Add<ShopItemPackOfferSuper>("ShopItemPackOfferSuper");
    registry.Add<PackOffersScreen>("PackOffersScreen");
    registry.Add<PackOffersResultScreen>("PackOffersResultScreen");
    registry.Add<ShopResultDialog>("ShopResultDialog");
    registry.Add<HeroOfDayScreen>("HeroOfDayScreen");
    registry.Add<HeroOfDayCard>("HeroOfDayCard");
    registry.Add<AvailableCardsSection>("AvailableCardsSection");
    registry.Add<HeroPackCard>("HeroPackCard");
}

} // namespace Pellory
