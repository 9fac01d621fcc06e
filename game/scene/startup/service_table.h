#pragma once

#include "framework/core/injection/service_collection.h"
#include "game/pellory.h"

// The game's registrations, in the order of these functions. That order is behaviour: services are created, loaded and
// initialised in it, and so react to events and frames in it. The table spans several files only to compile faster.
namespace Pellory {

void AddFoundationServices(ServiceCollection& services);
void AddRestaurantServices(ServiceCollection& services);
void AddMetaServices(ServiceCollection& services);

void AddEngagementHandler(ServiceCollection& services);
void AddAdHandler(ServiceCollection& services);
void AddVendorHandler(ServiceCollection& services);

} // namespace Pellory
