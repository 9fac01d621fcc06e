/*
 * Brings the game from a loaded scene to its first playable level. Configure collects the scene
 * parts and remote settings, Run registers and builds the services, and FinalizeStartup wires them
 * up, waits for the remote config and starts a routine. That routine opens the main menu, starts
 * the level load and removes this behaviour. Exceptions caught in Run or in the routine go to
 * Fail, which stops the game.
 */
#include "game/scene/startup/startup.h"

#include "engine/assets/assets.h"
#include "engine/scene/engine.h"
#include "framework/core/pool/i_pool.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/upgrade/base_upgrade_data_item.h"
#include "game/scene/camera/camera_manager.h"
#include "game/scene/startup/game_manager.h"
#include "game/scene/startup/service_table.h"
#include "game/scene/startup/stop_game.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/hud/main_menu_screen.h"
#include "game/ui/widgets/first_loading.h"

namespace Pellory {

void Startup::Configure(const JsonView& settings) {
    _gameManager = Part<GameManager>("gameManager");
    _cameraManager = Part<CameraManager>("camera");
    _tutorialCanvas = Part<TutorialCanvas>("tutorialCanvas");
    _splash = Part<FirstLoading>("splash");
    // Every listed name is read as one RemoteConfigData, in list order; an empty list simply
    // leaves nothing to pass to SetupRemoteConfig.
    for (const std::string& name : settings.Get<std::vector<std::string>>("remoteData")) {
        _remoteData.push_back(GetEngine().Assets().Read<RemoteConfigData>(name));
    }
}

Task<> Startup::Run(ServiceCollection& services) {
    try {
        // These three already exist in the scene, so the container is given the objects instead of
        // making them. Configure must have run first, since the pointers are null until then.
        services.AddSingleton<GameManager>(*_gameManager);
        services.AddSingleton<CameraManager>(*_cameraManager);
        services.AddSingleton<TutorialCanvas>(*_tutorialCanvas);
        AddFoundationServices(services);
        AddRestaurantServices(services);
        AddMetaServices(services);
        AddEngagementHandler(services);
        AddAdHandler(services);
        AddVendorHandler(services);

        const Task<> build = services.Build();
        co_await build;
        co_await FinalizeStartup(services.Provider());
    } catch (const std::exception& error) {
        Fail(error);
    }
}

Task<> Startup::FinalizeStartup(IServiceProvider& services) {
    auto& localize = services.GetRequiredService<ILocalize>();
    auto& levelService = services.GetRequiredService<ILevelService>();

    AnalyticExtension::CustomEvent(services.GetRequiredService<IAnalytic>(), AnalyticKeys::SPLASH_START);
    ToastExtension::Initialize(localize);
    ButtonExtension::Initialize(services.GetRequiredService<IScreenStack>());
    AnalyticKeys::Initialize(levelService);
    // Comes before the wait for the remote config, so the splash already has its callback while
    // that wait lasts.
    InitializeSplash(services);

    const Task<> remoteConfig = services.GetRequiredService<IRemoteService>().SetupRemoteConfig(_remoteData);
    co_await remoteConfig;

    services.GetRequiredService<IPool>().SetupBehaviorInitialization();
    _tutorialCanvas->Initialazation(services);
    // The startup event goes out before EnableUpdate, and after the pool and tutorial canvas are
    // set up.
    services.GetRequiredService<IEvent>().BroadcastStartupEvent(services);
    services.GetRequiredService<IUpdateTask>().EnableUpdate();
    BaseUpgradeDataItem::Initialization(localize, levelService, services.GetRequiredService<IRestaurantsService>());
    StartRoutine(LoadInitialLevelDoneRoutine(services));
}

void Startup::InitializeSplash(IServiceProvider& services) {
    // The lambda keeps a reference to the provider and runs long after this method returns, which
    // holds because the services live for the whole run.
    const auto onSplashDone = [&services] {
        AnalyticExtension::CustomEvent(services.GetRequiredService<IAnalytic>(), AnalyticKeys::SPLASH_END);
        services.GetRequiredService<ILevelService>().PlayLevelMusic();
    };
    // The splash outlasts this behaviour, so the callback belongs to the game manager.
    _splash->Initialization(services.GetRequiredService<ILocalize>(), {_gameManager, onSplashDone});
}

Routine Startup::LoadInitialLevelDoneRoutine(IServiceProvider& services) {
    co_await WaitForEndOfFrame();
    // Run's handler does not cover this code, because the routine resumes after a frame wait,
    // outside that try block; hence a catch of its own.
    try {
        services.GetRequiredService<IScreenStack>().ShowScreen(MainMenuScreen::SCREEN_NAME, ECanvasType::MainCanvas,
                                                               EPreviousScreenAct::None);
        // The splash is told when this first load is done. NormalLevelManager later calls the same
        // method without a callback.
        services.GetRequiredService<ILevelService>().LoadActiveLevel({_splash, &FirstLoading::LoadLevelDone});
        services.GetRequiredService<IGameplayService>().SetGameplayType(EGamplayType::Normal);
        // Must stay last: the behaviour is finished after this, and no member should be used
        // beyond it.
        Object().RemoveBehaviour(*this);
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void Startup::Fail(const std::exception& error) {
    // An error reading "no level" is logged as "The game cannot start: no level".
    StopGame(GetEngine(), std::string("The game cannot start: ") + error.what());
}

} // namespace Pellory
