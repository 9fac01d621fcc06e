/*
 * Declares the one object that stands behind four framework interfaces: storage, analytics,
 * resources and ads. Fixed answers are given inline, and the others come from the settings, the
 * device or a service. It owns its three analytic handlers but only refers to the settings, device
 * and key, which must outlive it.
 */
#pragma once

#include <array>
#include <tuple>

#include "framework/core/injection/needs.h"
#include "framework/core/resource/i_resource_config.h"
#include "framework/core/storage/i_storage_config.h"
#include "framework/presentation/ad/i_advertise_config.h"
#include "framework/presentation/analytic/i_analytic_config.h"
#include "game/handlers/analytics/app_event_analytic_handler.h"
#include "game/handlers/analytics/attribution_analytic_handler.h"
#include "game/handlers/analytics/design_event_analytic_handler.h"
#include "platform/ports/i_device.h"

namespace Pellory {

class GameManager;
class IAdvertiseService;
struct GameSettings;

/// Everything that the framework's modules need to be told about this game.
class GameConfiguration final : public IStorageConfig,
                                public IAnalyticConfig,
                                public IResourceConfig,
                                public IAdvertiseConfig {
public:
    static constexpr std::string_view START_ANALYTIC_EVENT = "START_ANALYTIC_EVENT";

    using Dependencies =
        Needs<const GameSettings&, IDevice&, ISaveKey&, IDesignEventService&, IAppEventService&, IAttributionService&>;

    GameConfiguration(const GameSettings& settings, IDevice& device, ISaveKey& key, IDesignEventService& designEvents,
                      IAppEventService& appEvents, IAttributionService& attribution);
    // Returns references to the two pointers, so that they can be filled after construction. Until
    // then both are null.
    auto Injected() { return std::tie(_manager, _advertiseService); }

    int SavingInterval() const override { return 15; }
    std::string Key() const override;
    std::string IV() const override;
    std::string PersistStorageName() const override { return "0"; }
    std::filesystem::path StorageDataPath() const override { return _device.PersistentDataPath(); }
    ISaveKey* SaveKey() const override { return &_key; }

    // The span looks into _analyticHandlers, so it is valid only as long as this object.
    std::span<IAnalyticHandler* const> AnalyticHandlers() override { return _analyticHandlers; }

    int ShiftCount() const override { return 4; }
    bool IsPreloadBundles() const override { return false; }
    bool IsUseDefaultDownloadContent() const { return false; }

    Behaviour& CoroutineHandler() const override;
    float WaitAfterNotExsit() const override { return 300.0f; }
    float WaitAfterNoInternet() const override { return 500.0f; }
    float DelayWhenIsRequesting() const override { return 6.0f; }
    std::string GetAdUnitId(EAdHandlerType handlerType, EUnitAdType unitType) const override;
    // No scene object is offered for a native banner, whichever handler asks, although GetAdUnitId
    // does return an id for that type.
    SceneObject* AdUnitNativeBanner(EAdHandlerType) const override { return nullptr; }
    IRewardedAdPlace* DefaultVideoAdPlace() const override;
    IInterstitialAdPlace* DefaultInterstitialPlace() const override;

private:
    const GameSettings& _settings;
    IDevice& _device;
    ISaveKey& _key;
    GameManager* _manager = nullptr;
    IAdvertiseService* _advertiseService = nullptr;

    // The handlers are members, so they live exactly as long as the configuration.
    DesignEventAnalyticHandler _designEventHandler;
    AppEventAnalyticHandler _appEventHandler;
    AttributionAnalyticHandler _attributionHandler;
    // Holds the addresses of this object's own members, so the object must stay in place while the
    // array is in use. A new handler needs the array size raised as well.
    std::array<IAnalyticHandler*, 3> _analyticHandlers{&_designEventHandler, &_appEventHandler, &_attributionHandler};
};

} // namespace Pellory
