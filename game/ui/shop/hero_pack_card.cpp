/*
 * Draws a team pack on a card: its name, its heroes and either the normal or the sale price.
 * Initialize fetches the services and SetData stores the pack; both must come before OnShow, which
 * draws from that stored pack. The pack's name is the key for the sale state, the prices and the
 * purchase alike.
 */
#include "game/ui/shop/hero_pack_card.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "framework/core/injection/i_service_provider.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/powerup_effect_extension.h"
#include "game/data/keys/pool_key.h"
#include "game/data/shop/hero_pack_data.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_shop_service.h"
#include "game/services/abstraction/i_user_interface_service.h"

namespace Pellory {

void HeroPackCard::Configure(const JsonView&) {
    _backgroundImage = Part<Image>();
    _packImage = Part<Image>("packImage");
    _packNameLabel = Part<Label>("packNameLabel");
    // Each child of "heroes" needs a head and a description; a child named "first" gives
    // "first/head" and "first/description". Both lists grow in the same pass, so an index means
    // the same hero slot in each.
    for (const SceneObject* hero : PartsIn("heroes")) {
        _heroHeadImages.push_back(Part<Image>(hero->Name() + "/head"));
        _heroDescriptionLabels.push_back(Part<Label>(hero->Name() + "/description"));
    }
    _normalPriceLabel = Part<Label>("buyButton/label");
    _offSaleObject = Part("offSale");
    _offPriceObject = Part("offPrice");
    _normalPriceInOffPanelLabel = Part<Label>("formerPriceLabel");
    _offPriceInOffPanelLabel = Part<Label>("offPriceLabel");
    Part<Button>("buyButton")->Clicked.Add({this, &HeroPackCard::BuyButtonClicked});
}

void HeroPackCard::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_localize, _shopService, _userInterfaceService, _chestService, _heroService);
}

std::string_view HeroPackCard::PoolName() const {
    return PoolKey::HeroPackCard;
}

// Needs SetData to have run, since _heroPackData is null until then.
std::string_view HeroPackCard::ProductPackName() const {
    return _heroPackData->PackName();
}

void HeroPackCard::SetTransformProperties(SceneObject& parent, Vector2 localPosition, Vector2 localScale) {
    Object().SetParent(&parent);
    Object().SetLocalPosition(localPosition);
    Object().SetLocalScale(localScale);
}

void HeroPackCard::SetData(const HeroPackData& heroPackData) {
    // Only the address is kept, so the pack must outlive its use by this card. It is set before
    // OnShow is called below, because the drawing reads it.
    _heroPackData = &heroPackData;
    Object().SetName(heroPackData.PackName());
    _packImage->SetSprite(heroPackData.TeamSprite());
    _backgroundImage->SetSprite(heroPackData.CardBackgroundSprite());
    OnShow();
}

void HeroPackCard::OnShow() {
    SetOffSaleUi();
    // Again at each showing, because the language may have changed.
    ShowTeamName();
    ShowHeroes();
}

void HeroPackCard::ShowTeamName() {
    // The team name of the table is an identifier; what the player reads is its term.
    const std::string term = fmt::format("Team_{}", _heroPackData->PackName());
    const std::string name = _localize->GetTermTranslation(term);
    // Getting the term itself back is taken to mean that it has no translation, and the table's
    // own team name is shown. For a pack named "Alpha" the term is "Team_Alpha"; if the answer is
    // "Team_Alpha" too, TeamName is used.
    _packNameLabel->SetText(name == term ? _heroPackData->TeamName() : name);
}

void HeroPackCard::ShowHeroes() {
    const auto heroNames = _heroPackData->HeroesChestCardData();
    // Stops at the shorter list. With three slots and two names, slots 0 and 1 are written and
    // slot 2 keeps what it had.
    for (std::size_t i = 0; i < _heroHeadImages.size() && i < heroNames.size(); ++i) {
        const std::string& name = heroNames[i];
        // A name without chest data leaves its slot unchanged, and the loop goes on to the next
        // hero.
        if (const HeroChestCartBaseData* hero = _chestService->FindHeroByName(name)) {
            _heroHeadImages[i]->SetSprite(hero->PackCardHead());
            _heroDescriptionLabels[i]->SetText(ILocalizeExtension::GetHeroEffectTermOnPackCard(
                *_localize, _heroService->GetPowerupEffect(name), _heroService->HasPowerupAffectAll(name)));
        }
    }
}

void HeroPackCard::SetOffSaleUi() {
    const bool isOnSale = _shopService->HasOff(ProductPackName());
    // The plain price label and the two sale objects are never active together; HasOff alone
    // decides between them.
    _normalPriceLabel->SetActive(!isOnSale);
    _offPriceObject->SetActive(isOnSale);
    _offSaleObject->SetActive(isOnSale);
    // The texts for both states are written whichever is visible. Without purchase data they stay
    // as they were, while the visibility set above still follows the sale.
    if (const IPurchaseItemData* product = _shopService->GetPurchaseItemDataByName(ProductPackName())) {
        const std::string normalPrice = _userInterfaceService->GetNormalPriceWithCurrencyCode(*product);
        _normalPriceLabel->SetText(normalPrice);
        _normalPriceInOffPanelLabel->SetText(normalPrice);
        _offPriceInOffPanelLabel->SetText(_userInterfaceService->GetOffPriceWithCurrencyCode(*product));
    }
}

void HeroPackCard::BuyButtonClicked() {
    _shopService->BuyWithMoney(ProductPackName());
}

} // namespace Pellory
