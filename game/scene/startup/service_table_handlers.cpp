/*
 * Binds notifications, sharing, ads and the store to their Android and network implementations.
 * Startup::Run calls the three functions last, in the order engagement, ads, vendor, so these
 * entries end the table.
 */
#include "framework/presentation/engagement/android_share.h"
#include "game/handlers/advertise/ad_network_banner.h"
#include "game/handlers/advertise/ad_network_handler.h"
#include "game/handlers/advertise/ad_network_interstitial_handler.h"
#include "game/handlers/device/android_notification_handler.h"
#include "game/handlers/vendor/store_billing_handler.h"
#include "game/scene/startup/service_table.h"

namespace Pellory {

void AddEngagementHandler(ServiceCollection& services) {
    services.AddSingleton<INotificationHandler, AndroidNotificationHandler>();
    services.AddSingleton<IShareContent, AndroidShare>();
}

// Each ad format has its own interface and class, so one can be replaced without touching the
// other two.
void AddAdHandler(ServiceCollection& services) {
    services.AddSingleton<IAdVideoHandler, AdNetworkHandler>();
    services.AddSingleton<IAdBannerHandler, AdNetworkBanner>();
    services.AddSingleton<IAdInterstitialHandler, AdNetworkInterstitialHandler>();
}

void AddVendorHandler(ServiceCollection& services) {
    services.AddSingleton<IMarketHandler, StoreBillingHandler>();
}

} // namespace Pellory
