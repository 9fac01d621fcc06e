#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/behaviour.h"
#include "framework/core/injection/service_collection.h"
#include "game/data/config/remote_config_data.h"

namespace Pellory {

class CameraManager;
class FirstLoading;
class GameManager;
class TutorialCanvas;

/// The composition root: makes every service, enters the active restaurant, and then removes itself.
class Startup final : public Behaviour {
public:
    static constexpr std::string_view TEMPLATE_NAME = "StartupScene";

    /// `services` holds the engine, the settings and the platform's ports, and lives for the whole run.
    /// Any failure stops the game.
    Task<> Run(ServiceCollection& services);

private:
    void Configure(const JsonView& settings) override;
    Task<> FinalizeStartup(IServiceProvider& services);
    void InitializeSplash(IServiceProvider& services);
    Routine LoadInitialLevelDoneRoutine(IServiceProvider& services);
    void Fail(const std::exception& error);

    GameManager* _gameManager = nullptr;
    CameraManager* _cameraManager = nullptr;
    TutorialCanvas* _tutorialCanvas = nullptr;
    FirstLoading* _splash = nullptr;
    std::vector<RemoteConfigData> _remoteData;
};

} // namespace Pellory
