/*
 * Declares a pooled customer that serves one visit after another: the pool reaches it through
 * IPoolable, the services through ICustomer. SetData hands in the path of a visit, and the orders,
 * the wait for an employee and the order time are kept here as plain state beside it. Scene parts
 * and services are raw pointers that start as null, so nothing may use them before they are filled
 * in. Booster and hero events all end in SetSpeed.
 */
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/i_poolable.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_customer.h"

namespace Orvane {
class Animation;
class WorldText;
} // namespace Orvane

namespace Pellory {

class CustomerRandomizerTcp;
class CustomerView;
class Figure;
class IBooster;
class IBoosterService;
class ICurrencyService;
class IDecorationService;
class IFoodService;
class IHeroService;
class INpcService;
class IParticleService;
class IRemoteService;
class IRestaurantsService;
class ITipService;
class NpcMover;

/// Walks a path, stops to order, pays for each dish as it comes, and leaves after the last.
class Customer final : public Behaviour, public ICustomer, public IInitializable, public IPoolable {
public:
    static constexpr std::string_view POOL_NAME = "Customer";

    void Initialize(IServiceProvider& serviceProvider) override;
    std::string_view PoolName() const override { return POOL_NAME; }
    void OnPopOut() override;
    void OnPushBack() override;

    void SetData(CustomerPath& path) override;
    bool CanOrder() const override;
    void UpdateTask() override;

    float BaseSpeed() const;
    float BaseOrderTime() const;
    float OrderTime() const override { return _orderTime; }
    bool IsWaitingForOrder() const override { return _isWaitingForOrder; }
    // Clears the flag and nothing else: the order time and the list of orders stay as they are,
    // while IsWaitingForOrder answers false from here on.
    void SetAsOrdering() override { _isWaitingForOrder = false; }
    void OnOrderTimeReached() override;

    SceneObject* ReceivePoint() const override;
    bool ReceiveTheFood(IFood& food, const OrderPtr& order) override;

private:
    void Configure(const JsonView& settings) override;
    void SetListening(bool isListening);
    void SetSpeed();
    void SetOrderTime();
    // The four handlers drop their arguments, because SetSpeed takes none. A booster of any kind
    // therefore leads to a new calculation, not just one that concerns speed.
    void OnBoosterStart(const IBooster&, float) { SetSpeed(); }
    void OnBoosterEnd(const IBooster&) { SetSpeed(); }
    void OnHeroAsigned(std::string_view, std::string_view) { SetSpeed(); }
    void OnHeroUnasigned(std::string_view) { SetSpeed(); }

    void SelectNextTarget();
    void WalkTo(int wayIndex);
    void WaitForService();
    // Returns a Routine, like Employee::FinishSwitchLater, so it can wait across frames without
    // holding up its caller.
    Routine OrderOnceThereIsFood();
    void Leave(const IFood& lastDish);
    void RemoveFood(IFood& food);

    Animation* _animation = nullptr;
    NpcMover* _customerMover = nullptr;
    CustomerView* _customerView = nullptr;
    CustomerRandomizerTcp* _customerRandomizer = nullptr;
    Figure* _figure = nullptr;
    SceneObject* _scaleRoot = nullptr;
    SceneObject* _orderRootScale = nullptr;
    SceneObject* _coinParticlePlace = nullptr;
    WorldText* _boosterLabel = nullptr;
    Animation* _boosterLabelAnimation = nullptr;

    IAudioEffect* _audioEffect = nullptr;
    IBoosterService* _boosterService = nullptr;
    ICurrencyService* _currencyService = nullptr;
    IDecorationService* _decorationService = nullptr;
    IEvent* _event = nullptr;
    IFoodService* _foodService = nullptr;
    IHeroService* _heroService = nullptr;
    INpcService* _npcService = nullptr;
    IParticleService* _particleService = nullptr;
    IRemoteService* _remoteService = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;
    ITipService* _tipService = nullptr;

    Handle<CustomerPath> _path;
    int _wayIndex = 0;
    float _orderTime = 0.0f;
    // CustomerView::SetItemsInUI takes a span of this element type and counts one entry as one
    // dish, so three entries of the same food appear as one slot with the number 3.
    std::vector<OrderPtr> _orders;
    bool _isServed = false;
    bool _isWaitingForOrder = false;
};

} // namespace Pellory
