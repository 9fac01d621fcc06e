/*
 * Joins the picture of a dish to the numbers it has earned. Setup starts it afresh, carriers add
 * their effects, and the getters report the totals so far. Configure finds the parts and
 * Initialize the services, and Setup needs both.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/pool/i_initializable.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_food.h"

namespace Orvane {
class SpriteRenderer;
class WorldText;
} // namespace Orvane

namespace Pellory {

class IFestivalService;
class IFoodService;
class IGameplayService;
class IRestaurantsService;

/// One dish with its price, and what the heroes who carried it have added.
class Food final : public Behaviour, public IFood, public IInitializable {
public:
    void Initialize(IServiceProvider& serviceProvider) override;

    void Setup(EFoodType foodType) override;
    void SetParent(SceneObject* foodRoot) override;
    void AddHeroEffects(int tipChance, float tipAmountFactor, float heroIncomeFactor) override;
    // Stays on until the next Setup, like the hero effect.
    void ActivateCoinEffect() override { _coinEffect->SetActive(true); }
    void ActivateHeroEffect() override { _heroEffect->SetActive(true); }

    EFoodType FoodType() const override { return _foodType; }
    // Includes the income factors of the carriers so far.
    CurrencyCarrier GetFoodIncome() const override { return _foodPrice; }
    int TipChance() const override { return _tipChance; }
    float TipAmountFactor() const override { return _tipAmountFactor; }

private:
    void Configure(const JsonView& settings) override;
    // Every change of price goes through here, so the label matches _foodPrice.
    void SetPrice(CurrencyCarrier price);

    SpriteRenderer* _foodSpriterenderer = nullptr;
    WorldText* _priceLabel = nullptr;
    WorldText* _cupsLabel = nullptr;
    SceneObject* _heroEffect = nullptr;
    SceneObject* _coinEffect = nullptr;

    IFestivalService* _festivalService = nullptr;
    IFoodService* _foodService = nullptr;
    IGameplayService* _gameplayService = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;

    EFoodType _foodType = EFoodType::None;
    CurrencyCarrier _foodPrice;
    // Kept between 0 and 100.
    int _tipChance = 0;
    // 0 until the first carrier, then at least 1.
    float _tipAmountFactor = 0.0f;
};

} // namespace Pellory
