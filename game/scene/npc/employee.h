#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/i_poolable.h"
#include "game/pellory.h"
#include "game/scene/abstraction/i_food_transporter.h"
#include "game/scene/npc/order_recipient.h"
#include "game/scene/npc/transport_the_food.h"
#include "game/services/abstraction/i_npc.h"

namespace Orvane {
class Animation;
} // namespace Orvane

namespace Pellory {

class Figure;
class IParticleService;
class Wardrobe;

/// What chefs, waiters and workers share: walking, errands, and standing in for a hero.
class Employee : public Behaviour, public INpc, public IFoodTransporter, public IInitializable, public IPoolable {
public:
    void Initialize(IServiceProvider& serviceProvider) override;
    void OnPopOut() override;
    void OnPushBack() override;

    /// Puts the employee at their post, ready for work.
    void SetData(SceneObject& initPoint);
    /// Walks there before taking any job.
    void MoveToInitPoint();
    void UpdateTask() override;
    bool IsFree() const { return _isFree; }
    SceneObject* InitPoint() const { return _initPoint.Get(); }
    float BaseSpeed() const;
    const Wardrobe& Looks() const { return *_wardrobe; }

    /// The employee stands still while changing. `onHeroTimeOut` gets `heroModel` back to its pool.
    void SetAttachedHero(std::string_view heroName, SceneObject& heroModel, Action<> onHeroTimeOut);
    void DetachTheHeroDelay();
    void DetachTheHero();
    const std::string& AttachedHero() const { return _attachedHero; }
    bool IsHero() const { return !_attachedHero.empty(); }
    /// The hero is on the way out.
    bool IsHeroDetached() const { return _isHeroDetached; }

protected:
    IRestaurantsService& Restaurant() const { return *_restaurantsService; }

    void Carry(IFoodGiver& giver, IFoodReceiver* receiver, OrderPtr order);
    /// False when no customer is waiting.
    bool TakeAnOrder();
    /// Strolls back to the post, still open to any job.
    void Idle();

private:
    void Configure(const JsonView& settings) override;
    void SetListening(bool isListening);
    void SetSpeed();
    void OnBoosterStart(const IBooster& booster, float);
    void OnBoosterEnd(const IBooster&) { RefreshBoost(); }
    void OnHeroAsigned(std::string_view, std::string_view) { SetSpeed(); }
    void OnHeroUnasigned(std::string_view) { SetSpeed(); }
    void RefreshBoost();

    Action<> BeginJob();
    void SetFree() { _isFree = true; }
    void Animate(bool isWalking);

    void BeginSwitch(void (Employee::*finish)());
    Routine FinishSwitchLater(void (Employee::*finish)());
    void SwitchToHero();

    NpcMover* _npcMover = nullptr;
    Figure* _figure = nullptr;
    Wardrobe* _wardrobe = nullptr;
    Animation* _bodyAnimation = nullptr;
    Animation* _selectHeroAnimation = nullptr;
    SceneObject* _model = nullptr;
    SceneObject* _scaleFactorModel = nullptr;
    SceneObject* _speedBoosterEffect = nullptr;
    SceneObject* _changeCharacterParticlePlace = nullptr;
    TransportTheFood _transportTheFood;
    OrderRecipient _orderRecipient;

    IBoosterService* _boosterService = nullptr;
    IEvent* _event = nullptr;
    IHeroService* _heroService = nullptr;
    IParticleService* _particleService = nullptr;
    IRemoteService* _remoteService = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;

    Handle<SceneObject> _initPoint;
    bool _isFree = false;
    bool _moveToInitPoint = false;

    std::string _attachedHero;
    Handle<SceneObject> _heroModel;
    Action<> _onHeroTimeOut;
    RoutineHandle _heroSwitch;
    bool _blockUpdateForSwitchCharacter = false;
    bool _isHeroDetached = false;
};

} // namespace Pellory
