/*
 * Declares a station that both cooks and gives out its dish. Two flags hold its state: SetAsUsed
 * reserves it, the end of cooking sets _haveFood, and GetFood resets both for the next order.
 * Cooking is timed by the bar, which needs the station's own updates.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/injection/i_service_provider.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_food_giver.h"
#include "game/services/abstraction/i_food_maker.h"

namespace Orvane {
class Animation;
class SpriteRenderer;
} // namespace Orvane

namespace Pellory {

class IBooster;
class IBoosterService;
class IDecorationService;
class IFoodService;
class IRemoteService;
class IRestaurantsService;
class TimerBar;

/// One station. It is reserved for an order, cooks, holds the dish, and is free again when the dish is taken.
class FoodMaker final : public Behaviour, public IFoodMaker, public IFoodGiver {
public:
    void Initialization(IServiceProvider& serviceProvider, EFoodType foodType);
    /// Unlocks the station.
    void Setup();
    void SetDecorationSprite();
    void OnBoosterStart(const IBooster& booster);
    void OnBoosterEnd(const IBooster& booster);

    /// The place and scale of the gift box that it arrives in.
    const SceneObject& BoxPoint() const { return *_boxPoint; }
    int BoxOrder() const;

    bool IsFreeToUse() const override { return _isFreeToUse; }
    EFoodType FoodType() const override { return _foodType; }
    // The station hands out its own dish, so maker and giver are one object.
    IFoodGiver& FoodGiver() override { return *this; }
    // Up to the caller: StartMakingFood does not reserve the station.
    void SetAsUsed() override { _isFreeToUse = false; }
    void SetAsFreeToUse() { _isFreeToUse = true; }
    void SetFood() { _haveFood = true; }
    void StartMakingFood(float factor) override;

    SceneObject* GivePosition() const override { return _givePoint; }
    bool HaveFood() const override { return _haveFood; }
    // Lets code that knows only the giver look for a food maker on the same object, as
    // TransportTheFood does.
    SceneObject* GameObject() override { return &Object(); }
    IFood* GetFood(EFoodType foodType) override;

private:
    void Configure(const JsonView& settings) override;
    void Update() override;
    void CreateFood();
    void Rest();
    float SpeedBoost() const;

    TimerBar* _timerBar = nullptr;
    Animation* _animation = nullptr;
    SpriteRenderer* _foodMakerSprite = nullptr;
    SpriteRenderer* _decorationSprite = nullptr;
    SceneObject* _boxPoint = nullptr;
    // Where an employee walks to, created in Configure.
    SceneObject* _givePoint = nullptr;
    int _decorationSpriteIndex = 0;
    bool _hasIdleAnimation = false;

    IBoosterService* _boosterService = nullptr;
    IDecorationService* _decorationService = nullptr;
    IFoodService* _foodService = nullptr;
    IRemoteService* _remoteService = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;

    EFoodType _foodType = EFoodType::None;
    // False until Setup, so a locked station does not pass for a free one.
    bool _isFreeToUse = false;
    // Only a mark that cooking is done; the dish itself is created in GetFood.
    bool _haveFood = false;
};

} // namespace Pellory
