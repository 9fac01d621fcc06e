/*
 * Takes a pooled customer along a path, from its first point through ordering and paying to the
 * exit. OnPopOut and OnPushBack bracket each use, and SetData starts the walk. On each arrival the
 * mover calls SelectNextTarget, which waits for service, walks on or removes the customer.
 * OnOrderTimeReached fills _orders, ReceiveTheFood empties it dish by dish, and the last dish
 * leads to Leave, which sets the walk going again.
 */
#include "game/scene/npc/customer.h"

#include <fmt/core.h>

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/graphics/world_text.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/particle_keys.h"
#include "game/data/keys/remote_config_key.h"
#include "game/scene/npc/customer_path.h"
#include "game/scene/npc/customer_randomizer_tcp.h"
#include "game/scene/npc/customer_view.h"
#include "game/scene/npc/figure.h"
#include "game/scene/npc/figure_clips.h"
#include "game/scene/npc/npc_mover.h"
#include "game/scene/npc/way_finders.h"
#include "game/services/abstraction/i_booster_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_food.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_npc_service.h"
#include "game/services/abstraction/i_particle_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_tip_service.h"

namespace Pellory {
namespace {

// Shared by the move and the turn, so that both end together.
constexpr float SIT_DOWN_SECONDS = 0.5f;
// Used only for the number on the label; the coins are worked out without it.
constexpr float PROFIT_BOOSTER_LABEL_FACTOR = 5.0f;

} // namespace

void Customer::Configure(const JsonView&) {
    _customerMover = Part<NpcMover>();
    _customerRandomizer = Part<CustomerRandomizerTcp>();
    _customerView = Part<CustomerView>("bubble");
    _figure = Part<Figure>("figure");
    _animation = Part<Animation>("figure");
    _scaleRoot = Part("scaleRoot");
    _orderRootScale = Part("orderRoot");
    _coinParticlePlace = Part("coinParticlePlace");
    _boosterLabel = Part<WorldText>("boosterLabel");
    _boosterLabelAnimation = Part<Animation>("boosterLabel");
}

void Customer::Initialize(IServiceProvider& serviceProvider) {
    // Has to come first, since the view is handed *_foodService below.
    serviceProvider.SetProperties(_audioEffect, _boosterService, _currencyService, _decorationService, _event,
                                  _foodService, _heroService, _npcService, _particleService, _remoteService,
                                  _restaurantsService, _tipService);
    _customerMover->Initialization(std::make_unique<TargetCollector>());
    _customerView->Initialization(*_foodService);
    _customerRandomizer->Initialize(serviceProvider.GetRequiredService<ILevelService>());
}

void Customer::OnPopOut() {
    SetListening(true);
    _customerRandomizer->Randomize();
}

// Undoes what one use left behind, so that a customer lying in the pool hears no events, has no
// tween running on its figure and keeps no orders for its next use.
void Customer::OnPushBack() {
    SetListening(false);
    Tween::Cancel(_figure->Object());
    _customerMover->OnPushBackToPool();
    _customerRandomizer->Clean();
    _orders.clear();
    _isWaitingForOrder = false;
}

void Customer::SetListening(bool isListening) {
    // SetSpeed and SetOrderTime serve as handlers directly: both work out their value from
    // scratch, so repeated events do not add up.
    SetEventListener<EEventType::OnCustomerSpeedChanged>(*_event, isListening, {this, &Customer::SetSpeed});
    SetEventListener<EEventType::OnCustomerOrderTimeChanged>(*_event, isListening, {this, &Customer::SetOrderTime});
    SetEventListener<EEventType::OnBoosterStart>(*_event, isListening, {this, &Customer::OnBoosterStart});
    SetEventListener<EEventType::OnBoosterEnd>(*_event, isListening, {this, &Customer::OnBoosterEnd});
    SetEventListener<EEventType::OnHeroAsigned>(*_event, isListening, {this, &Customer::OnHeroAsigned});
    SetEventListener<EEventType::OnHeroUnasigned>(*_event, isListening, {this, &Customer::OnHeroUnasigned});
}

// Resets the state for a new walk. The path is kept as a pointer, so it must outlive the walk, and
// it has to be set before WalkTo reads its first point.
void Customer::SetData(CustomerPath& path) {
    _path = &path;
    _isServed = false;
    _isWaitingForOrder = false;
    SetSpeed();
    SetOrderTime();
    _scaleRoot->SetLocalScale(_restaurantsService->NpcScaleFactor());
    _customerView->SetActive(false);
    _boosterLabel->SetActive(false);
    WalkTo(0);
}

bool Customer::CanOrder() const {
    return _path->CanOrder();
}

SceneObject* Customer::ReceivePoint() const {
    return _path->GetOrderPoint();
}

void Customer::UpdateTask() {
    _customerMover->NpcUpdate();
}

float Customer::BaseSpeed() const {
    return _restaurantsService->CustomerBaseSpeed();
}

float Customer::BaseOrderTime() const {
    return _restaurantsService->CustomerOrderTime();
}

// Multiplies the hero, base and restaurant factors, then the booster's if one is running. Factors
// of 1.2, 2 and 1.5 give 3.6, and a booster factor of 2 makes that 7.2.
void Customer::SetSpeed() {
    float speed = _heroService->GetHeroCustomerSpeed({}) * BaseSpeed() * _restaurantsService->CustomerSpeed();
    if (_boosterService->GetWorkerSpeedBooster()) {
        speed *= _remoteService->GetFloatValue(RemoteConfigKey::InvestorSpeedOfferCustomerSMulti);
    }
    _customerMover->SetSpeed(speed);
}

// The reduction is taken off before the division: a base of 10, a reduction of 2 and a factor of 2
// give 0.5 * 8 = 4. The factor must not be 0.
void Customer::SetOrderTime() {
    _orderTime = (1.0f / _decorationService->CustomerOrderTimeFactor()) *
                 (BaseOrderTime() - _restaurantsService->ReducedOrderTime());
}

// Decides what follows an arrival. On a path of 5 points with the order point at index 2, the
// customer walks to 0, 1 and 2 and waits; once served it goes on to 3 and 4, and the call after
// that removes it. Without the _isServed test it would wait at index 2 again, because the index
// has not moved when Leave calls this.
void Customer::SelectNextTarget() {
    if (_path->CanOrder() && _wayIndex == _path->OrderPointIndex() && !_isServed) {
        WaitForService();
    } else if (_wayIndex + 1 < std::ssize(_path->Path())) {
        WalkTo(_wayIndex + 1);
    } else {
        BroadcastEvent<EEventType::OnCustomerExit>(*_event);
        _npcService->RemoveNpc(this);
    }
}

void Customer::WalkTo(int wayIndex) {
    // Takes back what WaitForService did: its tweens are stopped first, as they would otherwise go
    // on moving the figure after the reset to its own origin.
    Tween::Cancel(_figure->Object());
    _figure->Object().SetLocalPosition({});
    _orderRootScale->SetLocalPosition({});
    // A walk already playing is left alone, so that it does not start over at each point along the
    // way.
    if (!_animation->IsPlaying(MOVE_ANIMATION)) {
        _animation->Play(MOVE_ANIMATION);
    }
    _wayIndex = wayIndex;
    _customerMover->SetTarget(_path->Path()[wayIndex], {this, &Customer::SelectNextTarget});
}

void Customer::WaitForService() {
    _isWaitingForOrder = true;
    if (!_path->HaveTargetPoint()) {
        _animation->Play(STAY_ANIMATION);
        return;
    }
    const float heading = _figure->Heading();
    Tween::Move(_figure->Object(), _path->TargetPosition(), SIT_DOWN_SECONDS);
    // The end value is the present heading plus the turn, not the target rotation itself. From 350
    // with a turn of 20 the heading runs up to 370 instead of all the way back down to 10.
    Tween::Value(_figure->Object(), heading, heading + _figure->AngleTo(_path->TargetRotation()), SIT_DOWN_SECONDS,
                 {_figure, &Figure::SetHeading});
    _orderRootScale->SetPosition(_path->OrderDialogePoint());
    _animation->Play(STAY_LAY_DOWN_ANIMATION);
}

// Either shows a new order or, when none can be made, hands over to OrderOnceThereIsFood, which
// calls back here.
void Customer::OnOrderTimeReached() {
    _orders = _restaurantsService->CreateOrder(*this);
    if (_orders.empty()) {
        BroadcastEvent<EEventType::OnCustomerOrderNotFound>(*_event);
        // On the customer's own object, so that the wait cannot outlive the level.
        StartRoutine(OrderOnceThereIsFood());
        return;
    }
    _audioEffect->PlayEffect(AudioKey::CustomerGetOrder);
    _customerView->SetItemsInUI(_orders, true);
}

Routine Customer::OrderOnceThereIsFood() {
    // Waits at least one frame before looking. If food is available but CreateOrder still returns
    // nothing, the two methods would otherwise call each other without end within one frame.
    do {
        co_await WaitForEndOfFrame();
    } while (_foodService->AvailableFoodType().empty());
    OnOrderTimeReached();
}

bool Customer::ReceiveTheFood(IFood& food, const OrderPtr& order) {
    std::erase(_orders, order);
    BroadcastEvent<EEventType::OnSellFood>(*_event, food.FoodType());
    if (_orders.empty()) {
        Leave(food);
    } else {
        _customerView->SetItemsInUI(_orders, false);
    }
    // Comes last because Leave still reads the tip values and the type from this dish.
    RemoveFood(food);
    return true;
}

void Customer::Leave(const IFood& lastDish) {
    // Must be set before SelectNextTarget, which would otherwise send the customer back to waiting
    // at the order point.
    _isServed = true;
    SelectNextTarget();
    _path->SetFree();
    _customerView->SetActive(false);
    _tipService->CheckAndCreateTip(_path->TipId(), _restaurantsService->TotalCustomerCount(),
                                   static_cast<float>(lastDish.TipChance()), lastDish.TipAmountFactor());
    _foodService->CustomerReceivedFood(lastDish.FoodType());
    BroadcastEvent<EEventType::OnRecipeComplete>(*_event);
}

void Customer::RemoveFood(IFood& food) {
    _audioEffect->PlayEffect(AudioKey::CustomerCoinCollect);
    _currencyService->AddCoin(food.GetFoodIncome() * _decorationService->TotalIncomeFactor());
    _particleService->EmitParticle(ParticleKeys::COIN_PARTICLE, _coinParticlePlace->Position());

    // Only decides the label: a coefficient of 2 with the profit booster running shows 10, while a
    // coefficient of 1 without it gives 1 and shows nothing.
    const float boost = _decorationService->Get2XBoosterCoefficient() *
                        (_boosterService->GetProfitMultiBooster() ? PROFIT_BOOSTER_LABEL_FACTOR : 1.0f);
    if (boost > 1.0f) {
        _boosterLabel->SetActive(true);
        _boosterLabel->SetText(fmt::format("X{}", boost));
        _boosterLabelAnimation->Play();
    }
    _foodService->RemoveFood(food);
}

} // namespace Pellory
