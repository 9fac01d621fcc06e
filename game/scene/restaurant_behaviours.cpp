/*
 * Fills a registry that ties a name to each behaviour class used in a restaurant, so that
 * templates can refer to the classes by string. It holds no state of its own and does all its work
 * in one function, which leaves its entries in the registry it is given.
 */
#include "game/scene/restaurant_behaviours.h"

#include "game/scene/camera/camera_manager.h"
#include "game/scene/environment/decoration_manager.h"
#include "game/scene/environment/investor.h"
#include "game/scene/environment/mesh_calculator.h"
#include "game/scene/environment/npc_vehicle_manager.h"
#include "game/scene/environment/tip.h"
#include "game/scene/environment/vehicle_randomizers.h"
#include "game/scene/environment/wave_manager.h"
#include "game/scene/level/kitchen_manager.h"
#include "game/scene/level/restaurant_manager.h"
#include "game/scene/level/salon_manager.h"
#include "game/scene/level/tip_manager.h"
#include "game/scene/npc/customer.h"
#include "game/scene/npc/customer_path.h"
#include "game/scene/npc/customer_randomizer_tcp.h"
#include "game/scene/npc/customer_view.h"
#include "game/scene/npc/edge_fade.h"
#include "game/scene/npc/figure.h"
#include "game/scene/npc/navigation_manager.h"
#include "game/scene/npc/npc_mover.h"
#include "game/scene/npc/staff.h"
#include "game/scene/npc/wardrobe.h"
#include "game/scene/production/food.h"
#include "game/scene/production/food_maker.h"
#include "game/scene/production/food_maker_group.h"
#include "game/scene/production/food_table.h"
#include "game/scene/production/gift_box.h"

namespace Pellory {

// Each key is spelled exactly like its class, and the entries are in alphabetical order, which
// makes a gap easy to spot. A new behaviour needs its header above and a line here before a
// template can name it. The key is a plain string that the compiler does not compare with the
// class: after renaming a class, a template that still uses the old name matches only if the old
// key is kept.
void RegisterRestaurantBehaviours(BehaviourRegistry& registry) {
    registry.Add<BicycleRandomizer>("BicycleRandomizer");
    registry.Add<CameraManager>("CameraManager");
    registry.Add<CarRandomizer>("CarRandomizer");
    registry.Add<Chef>("Chef");
    registry.Add<Customer>("Customer");
    registry.Add<CustomerPath>("CustomerPath");
    registry.Add<CustomerRandomizerTcp>("CustomerRandomizerTcp");
    registry.Add<CustomerView>("CustomerView");
    registry.Add<DecorationManager>("DecorationManager");
    registry.Add<EdgeFade>("EdgeFade");
    registry.Add<Figure>("Figure");
    // Some classes, such as this one, have no header of their own name above and come in with
    // another header.
    registry.Add<FigureLayer>("FigureLayer");
    registry.Add<Food>("Food");
    registry.Add<FoodMaker>("FoodMaker");
    registry.Add<FoodMakerGroup>("FoodMakerGroup");
    registry.Add<FoodTable>("FoodTable");
    registry.Add<GiftBox>("GiftBox");
    registry.Add<Investor>("Investor");
    registry.Add<KitchenManager>("KitchenManager");
    registry.Add<MeshCalculator>("MeshCalculator");
    registry.Add<NavigationManager>("NavigationManager");
    registry.Add<NpcMover>("NpcMover");
    registry.Add<NpcVehicle>("NpcVehicle");
    registry.Add<NpcVehicleManager>("NpcVehicleManager");
    registry.Add<RestaurantManager>("RestaurantManager");
    registry.Add<SalonManager>("SalonManager");
    registry.Add<Tip>("Tip");
    registry.Add<TipManager>("TipManager");
    registry.Add<Waiter>("Waiter");
    registry.Add<Wardrobe>("Wardrobe");
    registry.Add<WaveManager>("WaveManager");
    registry.Add<Worker>("Worker");
}

} // namespace Pellory
