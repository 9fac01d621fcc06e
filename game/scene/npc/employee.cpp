/*
 * Runs what staff members have in common, from leaving the pool to going back. UpdateTask lets a
 * free employee choose a job, then advances the mover, the food transport and the order taking.
 * Jobs start through BeginJob, which marks the employee busy and hands out the callback that frees
 * them. A change to or from a hero blocks this update until a routine finishes the swap.
 * Initialize has to come before everything else here that uses a service, and SetData before any
 * walk to the post.
 */
#include "game/scene/npc/employee.h"

#include "engine/animation/animation.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/particle_keys.h"
#include "game/data/keys/remote_config_key.h"
#include "game/scene/npc/figure.h"
#include "game/scene/npc/figure_clips.h"
#include "game/scene/npc/npc_mover.h"
#include "game/scene/npc/wardrobe.h"
#include "game/scene/npc/way_finders.h"
#include "game/services/abstraction/i_booster_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_orderable.h"
#include "game/services/abstraction/i_particle_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/ui/widgets/timer_bar.h"

namespace Pellory {
namespace {

constexpr float HERO_SWITCH_SECONDS = 1.5f;
constexpr float HERO_SPEED_FACTOR = 1.25f;

} // namespace

void Employee::Configure(const JsonView&) {
    _npcMover = Part<NpcMover>();
    _selectHeroAnimation = Part<Animation>();
    _figure = Part<Figure>("figure");
    _wardrobe = Part<Wardrobe>();
    _bodyAnimation = Part<Animation>("figure");
    _model = Part("model");
    _scaleFactorModel = Part("scaleRoot");
    _speedBoosterEffect = Part("speedBoosterEffect");
    _changeCharacterParticlePlace = Part("changeCharacterParticlePlace");
}

void Employee::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_boosterService, _event, _heroService, _particleService, _remoteService,
                                  _restaurantsService);
    _npcMover->Initialization(std::make_unique<PathCollector>(serviceProvider.GetRequiredService<IPathFinder>()));
    _transportTheFood.Initialization(serviceProvider, *_npcMover, *this, *Part("held"));
    _orderRecipient.Initialization(serviceProvider, *_npcMover, *Part<TimerBar>("timerBar"));
}

void Employee::OnPopOut() {
    SetListening(true);
}

void Employee::OnPushBack() {
    // Listening ends first, so that events raised during the cleanup no longer reach the speed and
    // booster handlers.
    SetListening(false);
    _npcMover->OnPushBackToPool();
    _orderRecipient.OnPushBackToPool();
    _transportTheFood.Reset();
    DetachTheHero();
}

void Employee::SetListening(bool isListening) {
    SetEventListener<EEventType::OnWaiterSpeedChanged>(*_event, isListening, {this, &Employee::SetSpeed});
    SetEventListener<EEventType::OnBoosterStart>(*_event, isListening, {this, &Employee::OnBoosterStart});
    SetEventListener<EEventType::OnBoosterEnd>(*_event, isListening, {this, &Employee::OnBoosterEnd});
    SetEventListener<EEventType::OnHeroAsigned>(*_event, isListening, {this, &Employee::OnHeroAsigned});
    SetEventListener<EEventType::OnHeroUnasigned>(*_event, isListening, {this, &Employee::OnHeroUnasigned});
}

void Employee::SetData(SceneObject& initPoint) {
    _initPoint = &initPoint;
    // Both flags are set afresh, because the employee may have gone back to the pool in the middle
    // of a job.
    _isFree = true;
    _moveToInitPoint = false;
    Object().SetPosition(initPoint.Position());
    _figure->SetHeading(initPoint.Rotation());
    _scaleFactorModel->SetLocalScale(_restaurantsService->NpcScaleFactor());
    // Returns the model to the first frame of the switch animation, in case the last use ended
    // partway through it.
    _selectHeroAnimation->Sample(_selectHeroAnimation->DefaultClip(), 0.0f);
    // Booster events are not heard in the pool, so the present state is read here instead.
    RefreshBoost();
}

void Employee::MoveToInitPoint() {
    // Idle heads for the same point, but here BeginJob keeps the employee busy until the mover
    // calls back.
    _npcMover->SetTarget(InitPoint(), BeginJob());
}

void Employee::UpdateTask() {
    // While this is set nobody moves or takes a job; work in progress is kept and goes on after
    // the switch.
    if (_blockUpdateForSwitchCharacter) {
        return;
    }
    // Deciding comes before the updates below, so a job chosen now gets its first step in the same
    // call.
    if (_isFree) {
        MakeADecision();
    }
    _npcMover->NpcUpdate();
    _transportTheFood.UpdateTask();
    _orderRecipient.UpdateTask();
    Animate(_npcMover->IsMoving());
}

void Employee::Animate(bool isWalking) {
    const std::string_view clip = isWalking ? MOVE_ANIMATION : STAY_ANIMATION;
    // Starting the clip on every update would hold it at its beginning.
    if (!_bodyAnimation->IsPlaying(clip)) {
        _bodyAnimation->Play(clip);
    }
}

// Clearing the stroll flag lets Idle send the employee back to the post once this job is over.
Action<> Employee::BeginJob() {
    _isFree = false;
    _moveToInitPoint = false;
    return {this, &Employee::SetFree};
}

void Employee::Carry(IFoodGiver& giver, IFoodReceiver* receiver, OrderPtr order) {
    _transportTheFood.MoveToFoodGiver(giver, receiver, std::move(order), BeginJob());
}

bool Employee::TakeAnOrder() {
    IOrderable* customer = _restaurantsService->GetNonOrderedCustomer();
    if (customer) {
        // BeginJob is called only when there is a customer; otherwise the employee would be marked
        // busy with nothing to free them.
        _orderRecipient.MoveToGetOrder(*customer, BeginJob());
    }
    return customer != nullptr;
}

void Employee::Idle() {
    // The exchange makes repeated calls harmless: the first sets the target, and later ones leave
    // the walk alone until BeginJob or SetData resets the flag.
    if (!std::exchange(_moveToInitPoint, true)) {
        _npcMover->SetTarget(InitPoint());
    }
}

float Employee::BaseSpeed() const {
    return _restaurantsService->WorkerBaseSpeed();
}

// All factors multiply. A base of 2, a hero service factor of 1, a waiter speed of 1.5 and a
// booster factor of 2 give 6, and a hero then walks at 6 * 1.25 = 7.5.
void Employee::SetSpeed() {
    float speed = _heroService->GetHeroWorkerSpeed(_attachedHero) * BaseSpeed() * _restaurantsService->WaiterSpeed();
    if (_boosterService->GetWorkerSpeedBooster()) {
        speed *= _remoteService->GetFloatValue(RemoteConfigKey::InvestorSpeedOfferWorkerMulti);
    }
    _npcMover->SetSpeed(speed * (IsHero() ? HERO_SPEED_FACTOR : 1.0f));
}

void Employee::OnBoosterStart(const IBooster& booster, float) {
    RefreshBoost();
    _orderRecipient.SetBooster(booster);
}

void Employee::RefreshBoost() {
    _speedBoosterEffect->SetActive(_boosterService->GetWorkerSpeedBooster() != nullptr);
    SetSpeed();
}

void Employee::SetAttachedHero(std::string_view heroName, SceneObject& heroModel, Action<> onHeroTimeOut) {
    // Ends an earlier hero's stay first, so that its callback runs before the new one overwrites
    // it.
    DetachTheHero();
    _attachedHero = heroName;
    _onHeroTimeOut = std::move(onHeroTimeOut);
    _isHeroDetached = false;

    _heroModel = &heroModel;
    // Stays hidden until SwitchToHero, while the ordinary model remains visible during the effect.
    heroModel.SetActive(false);
    heroModel.SetParent(_model->Parent());
    heroModel.SetLocalPosition({});
    heroModel.SetLocalRotation(0.0f);
    heroModel.SetLocalScale(1.0f);
    // The hero's layers have just joined the figure and need its present view, as SetHeading
    // refreshes them only when the view changes.
    _figure->ApplyView();

    SetSpeed();
    BeginSwitch(&Employee::SwitchToHero);
}

void Employee::DetachTheHeroDelay() {
    // IsHero still answers true during the delay, so this flag is what tells a leaving hero from a
    // staying one.
    _isHeroDetached = true;
    BeginSwitch(&Employee::DetachTheHero);
}

void Employee::DetachTheHero() {
    if (!IsHero()) {
        return;
    }
    // A pending switch must not finish later, or SwitchToHero would hide the ordinary model again
    // after the hero has gone.
    StopRoutine(_heroSwitch);
    _blockUpdateForSwitchCharacter = false;
    _model->SetActive(true);
    _attachedHero.clear();
    // The member is emptied before the callback runs, and the name is already cleared, so a nested
    // call to DetachTheHero returns at once.
    std::exchange(_onHeroTimeOut, {})();
    // On the way back to the pool there is no level left to take a speed from.
    if (IsRunning()) {
        SetSpeed();
    }
}

void Employee::BeginSwitch(void (Employee::*finish)()) {
    _blockUpdateForSwitchCharacter = true;
    // UpdateTask no longer picks the clip while blocked, so the walk has to be stopped here.
    Animate(false);
    _selectHeroAnimation->Play();
    _particleService->EmitParticle(ParticleKeys::CHANGE_CHARACTER_PARTICLE, _changeCharacterParticlePlace->Position());
    // A newer switch replaces the pending one, so just the latest finish function runs.
    StopRoutine(_heroSwitch);
    _heroSwitch = StartRoutine(FinishSwitchLater(finish));
}

Routine Employee::FinishSwitchLater(void (Employee::*finish)()) {
    co_await WaitForSeconds(HERO_SWITCH_SECONDS);
    (this->*finish)();
}

void Employee::SwitchToHero() {
    _blockUpdateForSwitchCharacter = false;
    _model->SetActive(false);
    _heroModel->SetActive(true);
}

} // namespace Pellory
