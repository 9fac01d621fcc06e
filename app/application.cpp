/*
 * Brings the game up on an engine and takes it down again. The constructor checks the assets,
 * registers the classes they name, fills the service collection and hands it to the start-up
 * behaviour. The destructor settles saving before anything is shut down.
 */
#include "app/application.h"

#include <cstdlib>

#include "app/device_key.h"
#include "app/game_types.h"
#include "app/local_platform.h"
#include "app/required_assets.h"
#include "engine/scene/engine.h"
#include "framework/core/storage/i_storage_operation.h"
#include "game/scene/startup/startup.h"

namespace Pellory {

Application::Application(Engine& engine, GameSettings settings, DeviceKey& key)
    : _engine(engine), _settings(std::move(settings)) {
    CheckRequiredAssets(engine.Assets());
    RegisterGameBehaviours(engine.Behaviours());
    RegisterGameTutorialSessions(_tutorialSessionTypes);
    // Reads `_settings`, since the parameter has been moved from.
    _platform = std::make_unique<LocalPlatform>(engine, _settings, key.Id());

    _services.AddSingleton<Engine>(engine);
    _services.AddSingleton<GameSettings>(_settings);
    _services.AddSingleton<TutorialSessionTypes>(_tutorialSessionTypes);
    _services.AddSingleton<ISaveKey>(key);
    _platform->AddPorts(_services);

    auto* startup = engine.Instantiate(Startup::TEMPLATE_NAME).GetBehaviour<Startup>();
    if (!startup) {
        throw DataError("The start-up scene has no \"Startup\"");
    }
    _startup = startup;
    startup->Run(_services);
}

Application::~Application() {
    if (_engine.ExitStatus() == EXIT_SUCCESS) {
        _engine.AnnounceQuit();
    } else if (auto* storage = Services().GetService<IStorageOperation>()) {
        // The models may be halfway through a change that will never be completed.
        storage->StopSaving();
    }
    // The services go first, while the engine that the platform's ports were built on is still up.
    _services.Shutdown();
    _engine.Shutdown();
}

} // namespace Pellory
