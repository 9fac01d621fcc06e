/*
 * Registers the services that the rest of the game builds on: events, tasks, pools, resources,
 * storage, audio, localisation, ads, analytics and screens. Startup::Run calls it after adding
 * three scene objects and before the other tables. An implementation with several roles gets one
 * line per interface, and where such a class has a WaitForLoading function, the first of its lines
 * passes it.
 */
#include "framework/core/event/event_system.h"
#include "framework/core/pool/behavior_initializers.h"
#include "framework/core/pool/pool_system.h"
#include "framework/core/resource/resource_system.h"
#include "framework/core/storage/file_handler.h"
#include "framework/core/storage/storage_system.h"
#include "framework/core/task/task_system.h"
#include "framework/presentation/ad/ad_system.h"
#include "framework/presentation/analytic/analytic_system.h"
#include "framework/presentation/audio/audio_system.h"
#include "framework/presentation/localize/localization_system.h"
#include "framework/presentation/tutorial/tutorial_system.h"
#include "framework/presentation/ui/ui_system.h"
#include "game/handlers/analytics/analytic_manager.h"
#include "game/handlers/device/audio_event_handler.h"
#include "game/handlers/device/default_json_handler.h"
#include "game/handlers/device/input_handler.h"
#include "game/handlers/device/social_sdk_handler.h"
#include "game/scene/economy/reward_manager.h"
#include "game/scene/startup/game_configuration.h"
#include "game/scene/startup/service_table.h"
#include "game/scene/startup/ui_manager.h"
#include "game/services/app/addressable_content_database.h"
#include "game/services/app/rate_us_service.h"
#include "game/services/app/remote_service.h"
#include "game/services/app/user_interface_service.h"
#include "game/services/cards/chest_service.h"

namespace Pellory {

void AddFoundationServices(ServiceCollection& services) {
    // This entry and the next three have no interface, so a consumer has to ask for the concrete
    // class.
    services.AddSingleton<InputHandler>();
    services.AddSingleton<SocialSdkHandler>();
    services.AddSingleton<AnalyticManager>();
    services.AddSingleton<RewardManager>();
    services.AddSingleton<IUserInterfaceService, UserInterfaceService>();
    // NormalLevelManager takes IEvent by reference in its constructor, so the container cannot
    // make it without this entry.
    services.AddSingleton<IEvent, EventSystem>();
    services.AddSingleton<IChestService, ChestService>();
    services.AddSingleton<IRateUsService, RateUsService>();
    // TaskSystem serves three interfaces. Startup calls EnableUpdate through IUpdateTask,
    // UIManager registers its frame update there, and LevelFactory takes ITaskRunner.
    services.AddSingleton<IUpdateTask, TaskSystem>();
    services.AddSingleton<ITaskRunner, TaskSystem>();
    services.AddSingleton<ITimerTask, TaskSystem>();
    services.AddSingleton<IAnalytic, AnalyticSystem>(&AnalyticSystem::WaitForLoading);
    services.AddSingleton<IPool, PoolSystem>(&PoolSystem::WaitForLoading);
    services.AddSingleton<IBehaviorInitializer, CompondInitializer>();
    services.AddSingleton<ITutorial, TutorialSystem>();
    services.AddSingleton<IAdvertise, AdSystem>(&AdSystem::WaitForLoading);
    // ResourceSystem also answers for the next two interfaces; the loading function is given here
    // and not repeated on them.
    services.AddSingleton<IVariableDatabase, ResourceSystem>(&ResourceSystem::WaitForLoading);
    services.AddSingleton<IContentDatabase, ResourceSystem>();
    services.AddSingleton<ISpriteDatabase, ResourceSystem>();
    services.AddSingleton<IAddressableContentDatabase, AddressableContentDatabase>();
    services.AddSingleton<IStorageSerializationHandler, DefaultJsonHandler>();
    services.AddSingleton<IStorage, StorageSystem>(&StorageSystem::WaitForLoading);
    // GameConfiguration supplies settings under four interfaces: this one for storage, and those
    // for analytics, resources and ads at the end of the table.
    services.AddSingleton<IStorageConfig, GameConfiguration>();
    services.AddSingleton<IStorageOperation, StorageSystem>();
    services.AddSingleton<IPersistDataHandler, FileHandler>();
    services.AddSingleton<IAudioLoop, AudioSystem>(&AudioSystem::WaitForLoading);
    services.AddSingleton<IAudioEffect, AudioSystem>();
    services.AddSingleton<IAudioEventHandler, AudioEventHandler>();
    services.AddSingleton<ILocalize, LocalizationSystem>(&LocalizationSystem::WaitForLoading);
    // UIManager can stand ahead of the UISystem entries because it receives IScreenStack and
    // IUIOperation as injected pointers, not as constructor arguments. Its IPackOffersService
    // comes later still, from AddMetaServices.
    services.AddSingleton<IUIEventHandler, UIManager>();
    // UISystem covers this interface and the three below it.
    services.AddSingleton<IScreenStack, UISystem>(&UISystem::WaitForLoading);
    services.AddSingleton<IToast, UISystem>();
    services.AddSingleton<IAspectRatio, UISystem>();
    services.AddSingleton<IUIOperation, UISystem>();
    services.AddSingleton<IRemoteService, RemoteService>();
    services.AddSingleton<IAnalyticConfig, GameConfiguration>();
    services.AddSingleton<IResourceConfig, GameConfiguration>();
    services.AddSingleton<IAdvertiseConfig, GameConfiguration>();
}

} // namespace Pellory
