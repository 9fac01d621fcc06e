/*
 * Runs a station from unlocking to handing over a dish. StartMakingFood works out the time and
 * starts the timer bar, Update drives the bar, and the bar's callback, CreateFood, marks the dish
 * as ready. GetFood then creates the dish and frees the station. Initialization has to come before
 * Setup, which uses the services and the food type.
 */
#include "game/scene/production/food_maker.h"

#include "engine/animation/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/data/keys/remote_config_key.h"
#include "game/scene/level/floor_point.h"
#include "game/services/abstraction/i_booster_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/ui/widgets/timer_bar.h"

namespace Pellory {
namespace {

constexpr std::string_view IDLE_ANIMATION = "FoodMakerActiveAnimation_Idle";

} // namespace

void FoodMaker::Configure(const JsonView& settings) {
    _timerBar = Part<TimerBar>("timerBar");
    _animation = Part<Animation>();
    _foodMakerSprite = Part<SpriteRenderer>("machine");
    _decorationSprite = Part<SpriteRenderer>("decoration");
    _boxPoint = Part("boxPoint");
    _givePoint = CreateFloorPoint(Object(), settings.Required("givePoint"));
    settings.Read("decorationSpriteIndex", _decorationSpriteIndex);
    settings.Read("hasIdleAnimation", _hasIdleAnimation);
}

void FoodMaker::Initialization(IServiceProvider& serviceProvider, EFoodType foodType) {
    serviceProvider.SetProperties(_boosterService, _decorationService, _foodService, _remoteService,
                                  _restaurantsService);
    _foodType = foodType;
}

void FoodMaker::Setup() {
    SetActive(true);
    _foodMakerSprite->SetSprite(_foodService->GetFoodMakerSprite(_foodType));
    SetDecorationSprite();
    SetAsFreeToUse();
    Rest();
}

void FoodMaker::SetDecorationSprite() {
    _decorationSprite->SetSprite(_decorationService->GetFoodMakerDecorationSprite(_decorationSpriteIndex));
}

int FoodMaker::BoxOrder() const {
    return _foodMakerSprite->DrawOrder().order;
}

void FoodMaker::StartMakingFood(float factor) {
    // A base time of 10 with a factor of 0.8 and a speed boost of 2 gives 10 * 0.8 / 2 = 4.
    float createFoodTime = _restaurantsService->GetFoodMakerCreateTime(_foodType) * factor;
    if (_boosterService->GetWorkerSpeedBooster()) {
        createFoodTime /= SpeedBoost();
    }
    _animation->Play();
    _timerBar->SetValue(createFoodTime, {this, &FoodMaker::CreateFood},
                        _boosterService->GetProfitMultiBooster() != nullptr);
    // The bar advances only through Update, so updating stays on until CreateFood ends the
    // cooking.
    SetUpdating(true);
}

void FoodMaker::Update() {
    _timerBar->UpdateTask();
}

void FoodMaker::CreateFood() {
    SetUpdating(false);
    Rest();
    SetFood();
}

void FoodMaker::Rest() {
    _animation->Stop();
    // Puts the machine back in the first pose of its default clip, so that it does not rest in the
    // middle of a movement.
    _animation->Sample(_animation->DefaultClip(), 0.0f);
    if (_hasIdleAnimation) {
        _animation->Play(IDLE_ANIMATION);
    }
}

IFood* FoodMaker::GetFood(EFoodType foodType) {
    IFood& food = _foodService->CreateFood(foodType);
    // The station is freed at pick-up, not when cooking ends, so it is not offered for another
    // order while a dish waits on it.
    SetAsFreeToUse();
    _haveFood = false;
    return &food;
}

void FoodMaker::OnBoosterStart(const IBooster& booster) {
    // Acts on the dish already cooking. Later dishes get the boost in StartMakingFood.
    if (booster.EffectType() == EBoosterEffectType::AllSpeed) {
        _timerBar->DivideEndTime(SpeedBoost());
    } else {
        _timerBar->ActivateBooster();
    }
}

void FoodMaker::OnBoosterEnd(const IBooster& booster) {
    // The end of a speed booster leaves the running timer alone, as the next dish asks the booster
    // service anew.
    if (booster.EffectType() == EBoosterEffectType::Income5x) {
        _timerBar->DeactivateBooster();
    }
}

// A divisor of time, so 2 halves it. Both the start of cooking and a booster that starts midway
// use it.
float FoodMaker::SpeedBoost() const {
    return _remoteService->GetFloatValue(RemoteConfigKey::InvestorSpeedOfferFoodmakerMulti);
}

} // namespace Pellory
