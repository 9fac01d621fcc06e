#pragma once

#include <memory>
#include <string>

#include "engine/base/handle.h"
#include "framework/core/injection/service_collection.h"
#include "framework/presentation/tutorial/tutorial_session_types.h"
#include "game/data/config/game_settings.h"

namespace Orvane {
class Behaviour;
class Engine;
} // namespace Orvane

namespace Pellory {

struct LocalPlatform;
class DeviceKey;

/// The whole game on an engine that somebody else steps, be it in a window or on a virtual clock.
class Application {
public:
    /// Begins the start-up, which goes on over the next frames. Throws for assets that are missing or malformed; a
    /// later failure is logged and asks the engine to quit with a failure status.
    Application(Engine& engine, GameSettings settings, DeviceKey& key);
    /// Quits: saves, unless the run has failed, and takes the scene down.
    ~Application();

    /// The services are ready, and the first restaurant has been asked for.
    bool IsStarted() const { return !_startup; }
    IServiceProvider& Services() { return _services.Provider(); }
    LocalPlatform& Platform() const { return *_platform; }

private:
    Engine& _engine;
    GameSettings _settings;
    TutorialSessionTypes _tutorialSessionTypes;
    std::unique_ptr<LocalPlatform> _platform;
    ServiceCollection _services;
    Handle<Behaviour> _startup;
};

} // namespace Pellory
