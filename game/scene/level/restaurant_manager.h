/*
 * Ties the parts of one restaurant together behind the ILevel interface. Its calls expect an
 * order: Initialization, Setup, LevelUpdate for each step, then Close. The private LevelStart
 * falls after Setup, once a screen has closed or the clock has answered. The hero events carry
 * names, which are dropped because the team effect is worked out afresh from the full list of
 * active heroes.
 */
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/task/i_task_runner.h"
#include "framework/core/task/i_timer_task.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_level.h"

namespace Pellory {

class DecorationManager;
class IGameplayService;
class IGiftService;
class IHeroService;
class IIdleIncomeService;
class IParticleService;
class IRemoteService;
class IRestaurantsService;
class IRewardService;
class ITimeService;
class Investor;
class KitchenManager;
class NavigationManager;
class NpcVehicleManager;
class SalonManager;
class WaveManager;

/// The root of a restaurant: opens it, steps its parts, and calls the investor in.
class RestaurantManager final : public Behaviour, public ILevel {
public:
    // Dereferences the pointer that Configure loads, so it must not be called before then.
    RetaurantConfiguration& Configuration() override { return *_confg; }
    bool HasDecoration() const override;
    const std::string& BaseName() const override { return Object().Name(); }

    void Initialization(IServiceProvider& serviceProvider) override;
    void Setup(Action<ILevel&> onSetupDone, bool isNewLevel) override;
    void LevelUpdate() override;
    void Close() override;

private:
    void Configure(const JsonView& settings) override;
    void SetListening(bool isListening);
    void OnScreenClosed(std::string_view name);
    void OnCameraSetupComplete();
    void OnHeroAsigned(std::string_view, std::string_view) { SetTeamEffect(); }
    void OnHeroUnasigned(std::string_view) { SetTeamEffect(); }

    void LevelStart();
    /// Once the game clock has its word: the welcome-back for the time away, and the start when it closes; else the
    /// start.
    void GreetOrStart();
    void SetTeamEffect();
    // Run by the loop timer between Setup and Close, whether or not LevelStart has happened yet.
    void CheckInvestor();

    // Held by shared ownership, unlike the parts below, which are plain pointers looked up in
    // Configure and not deleted here.
    std::shared_ptr<RetaurantConfiguration> _confg;
    SalonManager* _salon = nullptr;
    KitchenManager* _kitchen = nullptr;
    NavigationManager* _navigationManager = nullptr;
    Investor* _invenstor = nullptr;
    NpcVehicleManager* _npcVehicleManager = nullptr;
    DecorationManager* _decorationManager = nullptr;
    WaveManager* _waveManager = nullptr;
    SceneObject* _startParticlePoint = nullptr;
    Vector2 _cameraMinPosition{};
    Vector2 _cameraMaxPosition{};
    Color _backgroundColor;

    // The services are null until Initialization fills them in, and the other level calls rely on
    // them.
    IAnalytic* _analytic = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IEvent* _event = nullptr;
    IGameplayService* _gameplayService = nullptr;
    IGiftService* _giftService = nullptr;
    IHeroService* _heroService = nullptr;
    IIdleIncomeService* _idleIncomeService = nullptr;
    IParticleService* _particleService = nullptr;
    IRemoteService* _remoteService = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;
    IRewardService* _rewardService = nullptr;
    IScreenStack* _screen = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    ITimerTask* _timerTask = nullptr;
    ITimeService* _timeService = nullptr;

    // The start that GreetOrStart queues for the next frame. LevelStart and Close both stop it
    // without asking whether one was queued, so the handle may still be in its default state.
    RoutineHandle _pendingStart;
    /// Set up, and waiting for the game clock's word to greet or start.
    bool _isAwaitingClock = false;
    // Delay counted since the last offer, with visits left out. It begins at 0, so an investor who
    // is already unlocked still waits a full interval in a newly opened level.
    float _investorDelayTimer = 0.0f;
};

} // namespace Pellory
