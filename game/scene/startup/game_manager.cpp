/*
 * Connects the application's life cycle to the game's services. Once the services are injected,
 * Initialization registers the update task and the event and engine listeners, and from then on
 * everything is driven by them. ManagerUpdate handles login and the check for app updates, focus
 * and quitting are passed on as events, and OnRenovateLevel moves the player to the next
 * restaurant.
 */
#include "game/scene/startup/game_manager.h"

#include "engine/scene/engine.h"
#include "game/data/app/app_update_data.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/level_data_collection.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_app_service.h"
#include "game/services/abstraction/i_authentication_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_loading_screen.h"
#include "game/services/abstraction/i_resource_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {
namespace {

// Points to the provider without owning it; set in Initialization and cleared by the destructor.
IServiceProvider* serviceProviderInstance = nullptr;

} // namespace

IServiceProvider* GameManager::ServiceProviderInstance() {
    return serviceProviderInstance;
}

GameManager::~GameManager() {
    // Clears the pointer only if it is still this manager's provider, so one set since by another
    // manager is kept.
    if (serviceProviderInstance == _serviceProvider) {
        serviceProviderInstance = nullptr;
    }
}

void GameManager::Initialization(IUpdateTask& updateTask) {
    updateTask.RegisterUpdateTask({this, &GameManager::ManagerUpdate});
    serviceProviderInstance = _serviceProvider;
    ListenToEvent<EEventType::OnRenovateLevel>(*_event, {this, &GameManager::OnRenovateLevel});
    ListenToEvent<EEventType::OnLevelClose>(*_event, {this, &GameManager::OnLevelClose});

    // Not earlier: while the saves are still loading, the listeners have no models to act on.
    GetEngine().FocusChanged.Add({this, &GameManager::OnApplicationFocus});
    GetEngine().Quitting.Add({this, &GameManager::OnApplicationQuit});
}

// Runs as an update task, so each step asks its service whether it is due. A login that finishes
// later is noticed on a later update.
void GameManager::ManagerUpdate() {
    if (!_appService->IsInternetAvailable()) {
        return;
    }
    if (_authenticationService->CanAuthenticate()) {
        _authenticationService->Authenticate(_appService->UserId());
    }
    if (_authenticationService->IsAuthenticate() && _appService->CanFetchUpdateStatus()) {
        // The check is marked as started before the request goes out, and ReceiveUpdateData marks
        // its end.
        _appService->StartCheckingUpdate();
        _resourceService->GetAppUpdateData({this, &GameManager::ReceiveUpdateData});
    }
}

void GameManager::ReceiveUpdateData(const AppUpdateData& data, EResourceFetchState state) {
    if (state == EResourceFetchState::Success) {
        _appService->SetUpdateData(data.forceVersion, data.newVersion);
    }
    // Ends the check after a failed fetch too; otherwise it would stay marked as running.
    _appService->CheckingUpdateEnds();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    BroadcastEvent<EEventType::OnApplicationStateChange>(*_event, hasFocus);
}

void GameManager::OnApplicationQuit() {
    BroadcastEvent<EEventType::OnApplicationQuit>(*_event);
}

void GameManager::OnLevelClose() {
    _audioLoop->StopGroupLoopSource(EAudioLoopLayer::LoopGroup1);
}

// Looks up the next level before touching anything, so at the last restaurant nothing is cleared
// and no screen is shown. The loading screen goes up before the load begins, and LevelFactory
// reports its result a frame later, by which time the game mode below is set.
void GameManager::OnRenovateLevel() {
    const LevelBaseData* nextLevel = _levelService->NextLevelBaseData();
    if (!nextLevel) {
        return;
    }
    _restaurantsService->ClearData(true);
    // Without a screen the move still goes on, only without its picture and text.
    if (auto* screen = _screen->ShowScreen<ILoadingScreen>(ILoadingScreen::SCREEN_NAME, ECanvasType::ScreenCanvas,
                                                           EPreviousScreenAct::Close,
                                                           {_levelService, &ILevelService::PlayLevelMusic})) {
        screen->SetData(nextLevel->IconSprite(), _localizeSystem->GetTermTranslation(LocalizeKey::Renovating));
    }
    _levelService->UnlockNextLevel();
    _levelService->LoadActiveLevel();
    _gameplayService->SetGameplayType(EGamplayType::Normal);
}

} // namespace Pellory
