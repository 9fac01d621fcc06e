/*
 * Registers the services around the restaurant itself: purchases, offers, festivals, quests,
 * profile, notifications and reminders, together with the managers that react to them. It runs
 * after the foundation and restaurant tables, whose services its classes use; NormalLevelManager,
 * for one, draws on both. Managers without an interface are registered under their own class.
 */
#include "framework/presentation/engagement/engagement_system.h"
#include "framework/presentation/vendor/vendor_system.h"
#include "game/handlers/vendor/vendor_event_handler.h"
#include "game/scene/economy/limited_offers_manager.h"
#include "game/scene/economy/off_sale_manager.h"
#include "game/scene/economy/shop_manager.h"
#include "game/scene/festival_flow/festival_manager.h"
#include "game/scene/festival_flow/test_state_machine.h"
#include "game/scene/startup/normal_level_manager.h"
#include "game/scene/startup/service_table.h"
#include "game/services/advertise/economy_service.h"
#include "game/services/app/authentication_service.h"
#include "game/services/app/notification_service.h"
#include "game/services/app/profile_service.h"
#include "game/services/app/resource_service.h"
#include "game/services/effect/particle_service.h"
#include "game/services/festival/festival_service.h"
#include "game/services/festival/festival_spent_time_analytic.h"
#include "game/services/festival/leaderboard_service.h"
#include "game/services/festival/quest_service.h"
#include "game/services/reminder/reminder_service.h"
#include "game/services/restaurant/gameplay_service.h"
#include "game/services/shop/off_sale_service.h"
#include "game/services/shop/pack_offers_service.h"
#include "game/services/shop/reward_service.h"
#include "game/services/shop/shop_service.h"

namespace Pellory {

void AddMetaServices(ServiceCollection& services) {
    services.AddSingleton<IEngagement, EngagementSystem>(&EngagementSystem::WaitForLoading);
    services.AddSingleton<IVendor, VendorSystem>(&VendorSystem::WaitForLoading);
    // The second role of VendorSystem; its loading function is already given with IVendor.
    services.AddSingleton<IVendorData, VendorSystem>();
    services.AddSingleton<IVendorEventHandler, VendorEventHandler>();
    services.AddSingleton<INotificationService, NotificationService>();
    // UIManager, registered in the foundation table, reads and consumes pending offers through
    // this service.
    services.AddSingleton<IPackOffersService, PackOffersService>();
    services.AddSingleton<LimitedOffersManager>();
    services.AddSingleton<IParticleService, ParticleService>();
    services.AddSingleton<IAuthenticationService, AuthenticationService>();
    services.AddSingleton<IFestivalService, FestivalService>(&FestivalService::WaitForLoading);
    services.AddSingleton<IQuestService, QuestService>();
    services.AddSingleton<FestivalManager>();
    services.AddSingleton<IProfileService, ProfileService>();
    services.AddSingleton<ILeaderboardService, LeaderboardService>();
    services.AddSingleton<IResourceService, ResourceService>();
    services.AddSingleton<IGameplayService, GameplayService>();
    // The single transient entry among these tables: each request gets a new state machine, so
    // callers share no state through it, unlike with the singletons around it.
    services.AddTransient<IStateMachine, TestStateMachine>();
    // Its work hangs on its constructor, which subscribes to OnBackToMainLevel. Without this entry
    // the event would have no listener here and the player would stay in the festival.
    services.AddSingleton<NormalLevelManager>();
    services.AddSingleton<IReminderService, ReminderService>();
    services.AddSingleton<IEconomyService, EconomyService>();
    services.AddSingleton<FestivalSpentTimeAnalytic>();
    services.AddSingleton<IShopService, ShopService>();
    services.AddSingleton<IRewardService, RewardService>();
    services.AddSingleton<ShopManager>();
    services.AddSingleton<OffSaleManager>();
    services.AddSingleton<IOffSaleService, OffSaleService>();
}

} // namespace Pellory
