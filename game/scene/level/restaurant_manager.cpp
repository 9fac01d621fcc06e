/*
 * Runs a restaurant level from load to close. Configure finds the parts, Initialization hands them
 * their services, and Setup leads to LevelStart in one of three ways: the new-level screen closes,
 * the idle-income screen closes, or a frame passes when there is no idle income to show.
 * LevelStart sets up the kitchen, whose IsSetup flag then keeps a later screen from starting the
 * level again. Beside this, a looping timer runs CheckInvestor from Setup on, and hero events
 * refresh the team effect. Close ends both and withdraws a start still pending.
 */
#include "game/scene/level/restaurant_manager.h"

#include "engine/assets/assets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/engine.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/particle_keys.h"
#include "game/data/keys/remote_config_key.h"
#include "game/data/shop/hero_pack_data.h"
#include "game/scene/environment/decoration_manager.h"
#include "game/scene/environment/investor.h"
#include "game/scene/environment/npc_vehicle_manager.h"
#include "game/scene/environment/wave_manager.h"
#include "game/scene/level/floor_point.h"
#include "game/scene/level/kitchen_manager.h"
#include "game/scene/level/salon_manager.h"
#include "game/scene/npc/navigation_manager.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_gift_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_idle_income_screen.h"
#include "game/services/abstraction/i_idle_income_service.h"
#include "game/services/abstraction/i_particle_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_reward_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "game/ui/popups/new_level_unlocked_screen.h"

namespace Pellory {
namespace {

// Serves both as the period of the loop timer and as the step CheckInvestor adds to its delay; one
// value for both keeps the delay in line with the time passed.
constexpr float CHECK_INVESTOR_INTERVAL = 1.0f;

} // namespace

void RestaurantManager::Configure(const JsonView& settings) {
    _confg = GetEngine().Assets().Load<RetaurantConfiguration>(settings.Get<std::string>("configuration"));
    _salon = Part<SalonManager>("salon");
    _kitchen = Part<KitchenManager>("kitchen");
    _navigationManager = Part<NavigationManager>("wayPoints");
    _invenstor = Part<Investor>("investor");
    // A level may lack these three parts, which are then null, so their uses below are guarded.
    _npcVehicleManager = OptionalPart<NpcVehicleManager>("vehicles");
    _decorationManager = OptionalPart<DecorationManager>("decorations");
    _waveManager = OptionalPart<WaveManager>("waves");
    _startParticlePoint = CreateFloorPoint(Object(), settings.Required("startParticlePoint"));
    // Only y comes from the settings; x stays 0 in both limits.
    _cameraMinPosition.y = settings.Get<float>("cameraMinY");
    _cameraMaxPosition.y = settings.Get<float>("cameraMaxY");
    _backgroundColor = settings.Get<Color>("background");
}

bool RestaurantManager::HasDecoration() const {
    return _confg->HasDecoration();
}

void RestaurantManager::Initialization(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_analytic, _audioEffect, _event, _gameplayService, _giftService, _heroService,
                                  _idleIncomeService, _particleService, _remoteService, _restaurantsService,
                                  _rewardService, _screen, _taskRunner, _timerTask, _timeService);
    GetEngine().GetSystem<Renderer>().MainCamera().SetBackgroundColor(_backgroundColor);
    _salon->Initialization(serviceProvider);
    if (_npcVehicleManager) {
        _npcVehicleManager->Initialization(serviceProvider);
    }
    _navigationManager->Initialization(serviceProvider.GetRequiredService<INavigationService>());
    _kitchen->Initialization(serviceProvider);
    _invenstor->Initialization(serviceProvider);
    if (_decorationManager) {
        _decorationManager->Initialization(serviceProvider);
    }
    if (_waveManager) {
        _waveManager->Initialization(serviceProvider);
    }
}

void RestaurantManager::Setup(Action<ILevel&> onSetupDone, bool isNewLevel) {
    // Listening comes first because the level start may depend on hearing the screen opened below
    // close again.
    SetListening(true);
    _timerTask->StartLoopTimerTask({this, &RestaurantManager::CheckInvestor}, CHECK_INVESTOR_INTERVAL);
    _restaurantsService->SetCameraMinMaxPosition(_cameraMinPosition, _cameraMaxPosition);
    _confg->SetRemoteData(_remoteService->GetJsonValue(_confg->RemoteJsonName()));

    // Only a new level in normal play gets this screen. Other cases, such as a new level in a
    // festival, go by way of the clock.
    if (isNewLevel && _gameplayService->CurrentGameplayType() == EGamplayType::Normal) {
        _screen->ShowScreen(NewLevelUnlockedScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    } else {
        // Until the clock has its word, the time away is not known, and nothing is sold in front of the greeting.
        _isAwaitingClock = true;
        _timeService->WhenSettled({this, &RestaurantManager::GreetOrStart});
    }
    onSetupDone(*this);
    SetTeamEffect();
}

void RestaurantManager::GreetOrStart() {
    // Reads and clears the flag in one step, so a second call does nothing, and neither does a
    // clock answer that arrives after Close.
    if (!std::exchange(_isAwaitingClock, false)) {
        return;
    }
    if (_idleIncomeService->HasIdleIncome() && _idleIncomeService->IdleCoinDelta() > TimeSpan()) {
        // The two go by different clocks in a festival, and for no time at all there is no screen to wait for.
        _idleIncomeService->ShowIdleScreen(_idleIncomeService->IdleCoinDelta());
    } else {
        // Put off by a frame so that LevelStart does not run inside this call; the handle lets it
        // be cancelled in the meantime.
        _pendingStart = _taskRunner->DoNextFrame({this, &RestaurantManager::LevelStart});
    }
}

void RestaurantManager::SetListening(bool isListening) {
    using Self = RestaurantManager;
    SetEventListener<EEventType::OnScreenClosed>(*_event, isListening, {this, &Self::OnScreenClosed});
    SetEventListener<EEventType::OnCameraSetupComplete>(*_event, isListening, {this, &Self::OnCameraSetupComplete});
    SetEventListener<EEventType::OnHeroAsigned>(*_event, isListening, {this, &Self::OnHeroAsigned});
    SetEventListener<EEventType::OnHeroUnasigned>(*_event, isListening, {this, &Self::OnHeroUnasigned});
}

void RestaurantManager::OnScreenClosed(std::string_view name) {
    // Once the kitchen is set up, the closing of these screens is ignored; otherwise LevelStart
    // would hire the staff a second time.
    if ((name == NewLevelUnlockedScreen::SCREEN_NAME || name == IIdleIncomeScreen::SCREEN_NAME) &&
        !_kitchen->IsSetup()) {
        _audioEffect->PlayEffect(AudioKey::StartLevel);
        _particleService->EmitParticle(ParticleKeys::START_PARTICLE, _startParticlePoint->Position());
        LevelStart();
    }
}

void RestaurantManager::OnCameraSetupComplete() {
    _restaurantsService->GiveRenovateReward();
}

void RestaurantManager::LevelStart() {
    // Drops a start still queued by GreetOrStart, so that a screen closing before the next frame
    // cannot lead to two starts.
    _taskRunner->StopCoroutineTask(_pendingStart);
    _kitchen->Setup();
    _invenstor->Setup();
    if (_decorationManager) {
        _decorationManager->Setup();
    }
    _idleIncomeService->StartIdleCoinProcess();
}

void RestaurantManager::LevelUpdate() {
    _kitchen->UpdateTask();
    _salon->UpdateTask();
    _invenstor->UpdateTask();
    if (_npcVehicleManager) {
        _npcVehicleManager->UpdateTask();
    }
}

// May be called before LevelStart has run, so it first withdraws the two starts that can still be
// open: the one awaiting the clock and the one queued for the next frame.
void RestaurantManager::Close() {
    _isAwaitingClock = false;
    _taskRunner->StopCoroutineTask(_pendingStart);
    _idleIncomeService->StopIdleCoinProcess();
    SetListening(false);
    _timerTask->StopLoopTimerTask({this, &RestaurantManager::CheckInvestor});
    _kitchen->Close();
    _invenstor->Close();
    if (_decorationManager) {
        _decorationManager->Close();
    }
}

void RestaurantManager::SetTeamEffect() {
    std::vector<std::string> teams;
    for (const std::string& hero : _heroService->ActiveHeros()) {
        const HeroPackData* team = _rewardService->GetHeroTeam(hero);
        // A hero without a team adds an empty name, so the list keeps one entry per active hero,
        // in the same order. Two heroes of team T and one without a team give T, T and an empty
        // name.
        teams.push_back(team ? team->TeamName() : std::string());
    }
    _heroService->SetTeamEffect(teams);
}

// Counts the delay up one step per tick and offers a gift once it has reached the interval. With
// an interval of 60, a timer at 0 stands at 60 after 60 ticks, and the next tick makes the offer.
// The interval is fetched on each tick, so a changed remote value counts from the next one. Ticks
// during a visit add nothing.
void RestaurantManager::CheckInvestor() {
    const float showInterval = _remoteService->GetFloatValue(RemoteConfigKey::InvestorShowInterval);
    if (!_giftService->IsInvestorUnlocked()) {
        // While the investor is locked, the timer is held one step above the interval, at 61 for
        // an interval of 60, so the first check after the unlock goes straight on to the gift.
        _investorDelayTimer = showInterval + CHECK_INVESTOR_INTERVAL;
        return;
    }
    if (_invenstor->IsVisiting()) {
        return;
    }
    if (_investorDelayTimer < showInterval) {
        _investorDelayTimer += CHECK_INVESTOR_INTERVAL;
        return;
    }
    // An empty gift leaves the timer where it is, so the next tick tries again instead of waiting
    // out another interval.
    if (const GiftData gift = _giftService->GetInvestorGift(); !gift.IsEmpty()) {
        _invenstor->Show(gift);
        _investorDelayTimer = 0.0f;
        AnalyticExtension::CustomEvent(
            *_analytic, AnalyticKeys::CreateKey(AnalyticKeys::OFFER_SHOW, _restaurantsService->ActiveLevelIndex()));
    }
}

} // namespace Pellory
