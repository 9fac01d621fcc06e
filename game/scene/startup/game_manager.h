#pragma once

#include <tuple>

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/audio/i_audio_loop.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/services/abstraction/e_resource_fetch_state.h"

namespace Pellory {

class IAppService;
class IAuthenticationService;
class IGameplayService;
class ILevelService;
class IResourceService;
class IRestaurantsService;
struct AppUpdateData;

/// The scene object that lasts the whole run. It keeps the player logged in, turns focus and quitting into events, and
/// carries out the move to the next restaurant.
class GameManager final : public Behaviour {
public:
    /// For scene objects that nobody hands their services. Null until the services are initialised.
    static IServiceProvider* ServiceProviderInstance();

    ~GameManager() override;
    auto Injected() {
        return std::tie(_serviceProvider, _levelService, _resourceService, _restaurantsService, _event, _screen,
                        _appService, _authenticationService, _gameplayService, _audioLoop, _localizeSystem);
    }
    void Initialization(IUpdateTask& updateTask);

private:
    void ManagerUpdate();
    void ReceiveUpdateData(const AppUpdateData& data, EResourceFetchState state);
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();
    void OnLevelClose();
    void OnRenovateLevel();

    IServiceProvider* _serviceProvider = nullptr;
    ILevelService* _levelService = nullptr;
    IResourceService* _resourceService = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;
    IEvent* _event = nullptr;
    IScreenStack* _screen = nullptr;
    IAppService* _appService = nullptr;
    IAuthenticationService* _authenticationService = nullptr;
    IGameplayService* _gameplayService = nullptr;
    IAudioLoop* _audioLoop = nullptr;
    ILocalize* _localizeSystem = nullptr;
};

} // namespace Pellory
