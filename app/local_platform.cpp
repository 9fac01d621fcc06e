/*
 * Builds the local services from the engine and the settings, then offers them to the service
 * collection by interface. The constructor also applies the settings that make services fail or
 * shift the device clock, so these hold before the start-up runs.
 */
#include "app/local_platform.h"

#include "app/build_info.h"
#include "engine/scene/engine.h"

namespace Pellory {
namespace {

// An empty path puts the database in the data folder.
std::filesystem::path BackendFile(const Engine& engine, const GameSettings& settings) {
    return settings.backendPath.empty() ? engine.DataFolder() / "backend.sqlite"
                                        : std::filesystem::path(settings.backendPath);
}

} // namespace

LocalPlatform::LocalPlatform(Engine& engine, const GameSettings& settings, std::string deviceId)
    : device({.uniqueIdentifier = std::move(deviceId),
              .applicationVersion = std::string(ApplicationVersion()),
              .applicationIdentifier = std::string(APPLICATION_IDENTIFIER),
              .dataFolder = engine.DataFolder()}),
      http(engine),
      remoteValues(engine),
      content(engine),
      backend(engine, BackendFile(engine, settings)),
      ads(engine),
      store(engine),
      designEvents(engine),
      appEvents(engine),
      attribution(engine),
      notifications(engine.Files(), engine.DataFolder()),
      socialSdk(engine) {
    backend.SetDeviceClockAhead(TimeSpan::FromSeconds(settings.deviceClockAhead));
    // The setting says that ads load and the network takes the opposite, so `adFill` false makes
    // loading fail.
    ads.SetFailsToLoad(!settings.adFill);
    for (const std::string& call : settings.backendFailures) {
        // A name that parses to no call is skipped here; ReadSettings has already thrown for one
        // in a settings file.
        if (const std::optional<EBackendCall> failing = ParseEnum<EBackendCall>(call)) {
            backend.SetFailing(*failing, true);
        }
    }
}

// Registers each service under its interface, so that a lookup asks for `IStore` and not
// `LocalStore`.
void LocalPlatform::AddPorts(ServiceCollection& services) {
    services.AddSingleton<IDevice>(device);
    services.AddSingleton<IHttpClient>(http);
    services.AddSingleton<IRemoteValues>(remoteValues);
    services.AddSingleton<IContentLoader>(content);
    services.AddSingleton<IBackend>(backend);
    services.AddSingleton<IAdNetwork>(ads);
    services.AddSingleton<IStore>(store);
    services.AddSingleton<IDesignEventService>(designEvents);
    services.AddSingleton<IAppEventService>(appEvents);
    services.AddSingleton<IAttributionService>(attribution);
    services.AddSingleton<INotificationCenter>(notifications);
    services.AddSingleton<IPushMessaging>(pushMessaging);
    services.AddSingleton<ISocialSdk>(socialSdk);
    services.AddSingleton<IIntents>(intents);
}

} // namespace Pellory
