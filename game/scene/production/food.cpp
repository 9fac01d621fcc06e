/*
 * Prices a dish and gathers the bonuses of those who carry it. Setup clears what an earlier use
 * left and keeps the dish hidden, SetParent puts it in place and shows it, and AddHeroEffects adds
 * to price and tips. Initialize has to come first, since Setup asks the services for sprite and
 * price.
 */
#include "game/scene/production/food.h"

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "game/data/common/string_extension.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {
namespace {

/// What an employee without a tip hero reports.
constexpr int NEUTRAL_TIP_CHANCE = 1;

} // namespace

void Food::Configure(const JsonView&) {
    _foodSpriterenderer = Part<SpriteRenderer>("dish");
    _priceLabel = Part<WorldText>("priceLabel");
    _cupsLabel = Part<WorldText>("cupsLabel");
    _heroEffect = Part("heroEffect");
    _coinEffect = Part("coinEffect");
}

void Food::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_festivalService, _foodService, _gameplayService, _restaurantsService);
}

void Food::Setup(EFoodType foodType) {
    SetActive(false);
    _heroEffect->SetActive(false);
    _coinEffect->SetActive(false);
    _foodType = foodType;
    _foodSpriterenderer->SetSprite(_foodService->GetFoodSprite(foodType));
    // Comes before the cups label, which is worked out from _foodPrice.
    SetPrice(_restaurantsService->GetFoodPrice(foodType));
    _tipChance = 0;
    _tipAmountFactor = 0.0f;

    const bool isFestival = _gameplayService->CurrentGameplayType() == EGamplayType::Festival;
    _cupsLabel->SetActive(isFestival);
    if (isFestival) {
        _cupsLabel->SetText(StringExtension::ToCachNumberString(_festivalService->GetCupBasedOnCoins(_foodPrice)));
    }
}

void Food::SetParent(SceneObject* foodRoot) {
    Object().SetParent(foodRoot);
    Object().SetLocalPosition({});
    Object().SetLocalRotation(0.0f);
    Object().SetLocalScale(1.0f);
    SetActive(true);
}

void Food::AddHeroEffects(int tipChance, float tipAmountFactor, float heroIncomeFactor) {
    // A chance of exactly 1 adds nothing. Others add up within limits: 30 and then 80 make 100,
    // not 110.
    if (tipChance != NEUTRAL_TIP_CHANCE) {
        _tipChance = std::clamp(_tipChance + tipChance, 0, 100);
    }
    // Each carrier adds at least 1, to a sum that starts at 0: factors of 0.5 and 2 make 1 + 2 =
    // 3.
    _tipAmountFactor += std::max(tipAmountFactor, 1.0f);
    // Income factors multiply: a price of 100 with 1.5 and then 2 becomes 300.
    SetPrice(_foodPrice * heroIncomeFactor);
}

void Food::SetPrice(CurrencyCarrier price) {
    _foodPrice = price;
    _priceLabel->SetText(price.ToString());
}

} // namespace Pellory
