/*
 * Checks that a restaurant's rules, its upgrade list and its built scene fit together.
 * CheckRestaurants goes through the levels in order, and for each one CheckUpgrades adds up what
 * the upgrade list sells. Those purchases then tell CheckRestaurant how many places the scene must
 * offer. ConfigurationOf finds a restaurant's rules by its template name, and the shop and
 * tutorial checks use it too.
 */
#include <map>

#include "game/data/config/level_data_collection.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/upgrade/upgrade_data_items.h"
#include "game/scene/level/kitchen_manager.h"
#include "game/scene/level/salon_manager.h"
#include "game/scene/level/tip_manager.h"
#include "game/scene/npc/customer_path.h"
#include "game/scene/npc/navigation_manager.h"
#include "game/scene/production/food_maker_group.h"
#include "tools/content_check/inspection.h"

namespace Pellory {
namespace {

/// The last button of the footer appears at this level.
constexpr int FIRST_RESTAURANT_MIN_LEVEL = 18;

void CheckEconomy(Inspection& inspection, const JsonView& source, const RetaurantConfiguration& rules) {
    std::set<EFoodType> foods;
    for (const FoodMakerBaseData& maker : rules.FoodCreatorBaseDatas()) {
        inspection.Expect(foods.insert(maker.FoodType()).second, source, "a food is listed twice");
    }
    int previous = 1;
    for (const StarData& star : rules.StartData()) {
        // The exchange hands back the level before and stores this one. Starting from 1, the
        // levels 10, 25, 25 compare as 10 > 1, 25 > 10 and 25 > 25, so the repeated level fails.
        inspection.Expect(star.Level() > std::exchange(previous, star.Level()), source, "star levels must rise from 2");
    }
    inspection.Expect(!foods.empty() && rules.StarCount() > 0, source, "needs a food and a star");
    inspection.Expect(
        std::min({rules.UnlockPower(), rules.UpgradePower(), rules.IncomePower(), rules.IncomeBase()}) >= 1, source,
        "the powers and _incomeBase must be at least 1");
}

void CheckKitchen(Inspection& inspection, const JsonView& plan, const RetaurantConfiguration& rules,
                  const KitchenManager& kitchen, const Purchases& purchases) {
    // One station counts without a star, and stars with AddDevice bring the others: two such stars
    // make three, and each food's group must hold at least that many.
    const auto stations = 1 + std::ranges::count_if(rules.StartData(), &StarData::AddDevice);
    const std::vector<FoodMakerGroup*>& groups = kitchen.FoodMakerGroups();
    // With the foods distinct, as CheckEconomy demands, equal numbers and a group found for each
    // food leave no room for a second group of one food or for a food not made here.
    inspection.Expect(groups.size() == rules.FoodCreatorBaseDatas().size(), plan, "needs one group for each food");
    for (const FoodMakerBaseData& maker : rules.FoodCreatorBaseDatas()) {
        const auto group = std::ranges::find(groups, maker.FoodType(), &FoodMakerGroup::FoodType);
        inspection.Expect(group != groups.end() && std::ssize((*group)->FoodMakers()) >= stations &&
                              (*group)->Object().Find("reminder"),
                          plan,
                          fmt::format("{} needs {} stations and a reminder", EnumName(maker.FoodType()), stations));
    }
    // Strictly more points than waiters for sale: two purchases need three points.
    inspection.Expect(std::ssize(kitchen.WaiterPosts().points) > purchases.waiters, plan, "too few waiterPoints");
    // With a chef the rule is the same as for waiters; without one, the upgrades must not sell
    // chefs.
    inspection.Expect(
        rules.HaveChef() ? std::ssize(kitchen.ChefPosts().points) > purchases.chefs : purchases.chefs == 0, plan,
        "too few chefPoints");
}

void CheckSalon(Inspection& inspection, const JsonView& plan, const RetaurantConfiguration& rules,
                const SalonManager& salon, const Purchases& purchases) {
    inspection.Expect(std::ssize(salon.CustomerPaths()) > purchases.customers, plan, "too few customer paths");
    inspection.Expect(!rules.HaveChef() || !salon.FoodTables().empty(), plan, "chefs need a table");
    inspection.Expect(!rules.HaveCrowd() || salon.ExitPath(), plan, "a crowd needs an exitPath");
    // The salon's own object must carry a TipManager even where there are no tips, because its
    // points are counted before HasTip is asked.
    const auto tipPoints = std::ssize(salon.Object().GetBehaviour<TipManager>()->TipPoints());
    for (const CustomerPath* path : salon.CustomerPaths()) {
        inspection.Expect(path->CanOrder(), plan, "a customer path has no orderPoint");
        // A TipId is an index: with three tip points, 0 to 2 are valid.
        inspection.Expect(!rules.HasTip() || (path->TipId() >= 0 && path->TipId() < tipPoints), plan,
                          fmt::format("no tip point {}", path->TipId()));
    }
}

// Walks outwards from the first way point. The list is both the queue and the record of what was
// met, and it grows during the loop, hence the index instead of iterators. Two separate pairs of
// points reach 2 of 4 and fail; no points at all count as connected. The sizes can be compared
// because nothing enters twice.
bool AreConnected(const std::deque<WayPoint>& wayPoints) {
    std::vector<const IWayPoint*> reached;
    if (!wayPoints.empty()) {
        reached.push_back(&wayPoints.front());
    }
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const IWayPoint* neighbour : reached[next]->Neighbours()) {
            if (std::ranges::count(reached, neighbour) == 0) {
                reached.push_back(neighbour);
            }
        }
    }
    return reached.size() == wayPoints.size();
}

// Adds up the upgrade list and returns how many customers, waiters and chefs it sells, as if the
// whole list were bought.
Purchases CheckUpgrades(Inspection& inspection, const RetaurantConfiguration& rules) {
    const JsonView source = inspection.Document(rules.UpgradeCollectionName());
    const auto upgrades = source.As<UpgradeDataCollection>();
    std::map<EUpgradeType, float> sums;
    std::map<EFoodType, float> timeReductions;
    for (const std::unique_ptr<BaseUpgradeDataItem>& item : upgrades.Items()) {
        sums[item->UpgradeType()] += item->Value();
        if (const auto* foodItem = dynamic_cast<const FoodUpgradeDataItem*>(item.get())) {
            const EFoodType food = foodItem->FoodType();
            inspection.Expect(rules.GetFoodCreatorBaseData(food), source,
                              fmt::format("{} is not made here", EnumName(food)));
            // Reductions add up for each food: 0.25, 0.25 and 0.5 reach 1 and fail at the third.
            // Other food upgrades add nothing.
            timeReductions[food] += item->UpgradeType() == EUpgradeType::ReduceCreateFoodTime ? item->Value() : 0.0f;
            inspection.Expect(timeReductions[food] < 1.0f, source,
                              fmt::format("{} would cook in no time", EnumName(food)));
        }
    }
    inspection.Expect(sums[EUpgradeType::ReduceOrderTime] < rules.CustomerOrderTime(), source,
                      "ordering would take no time");
    // Unlike [], contains adds no entry, and it catches even an item whose value is 0.
    inspection.Expect(!sums.contains(EUpgradeType::MultiplyChefSpeed), source, "nothing reads MultiplyChefSpeed");
    const auto count = [&sums](EUpgradeType type) { return static_cast<int>(sums[type]); };
    // Filled by position, so the order must stay customers, waiters, chefs.
    return {count(EUpgradeType::AddCustomer), count(EUpgradeType::AddWaiter), count(EUpgradeType::AddChef)};
}

void CheckFirstRestaurant(Inspection& inspection, const JsonView& source, const RetaurantConfiguration& rules) {
    inspection.Expect(
        rules.GetFoodCreatorBaseData(EFoodType::Donut) && rules.GetFoodCreatorIndex(EFoodType::Donut) == 0, source,
        "the first food must be Donut");
    inspection.Expect(rules.MaxLevel() >= FIRST_RESTAURANT_MIN_LEVEL, source, "its last star comes too early");
    const JsonView list = inspection.Document(rules.UpgradeCollectionName());
    const auto upgrades = list.As<UpgradeDataCollection>();
    // The count is tested first, which keeps upgrades[0] within the list.
    inspection.Expect(upgrades.DataCount() >= 3 && !upgrades[0]->BuyWithGem() && !upgrades[0]->BuyWithWatchAd(), list,
                      "the tutorial needs three items, the first for coins");
}

} // namespace

// The template names the configuration in its RestaurantManager, and the configuration is a
// document of its own.
JsonView ConfigurationOf(const Inspection& inspection, std::string_view templateName) {
    const JsonView plan = inspection.GetEngine().Assets().Template(templateName);
    return inspection.Document(plan.Required("RestaurantManager").Get<std::string>("configuration"));
}

void CheckRestaurant(Inspection& inspection, std::string_view templateName, const Purchases& purchases) {
    const JsonView plan = inspection.Document(templateName);
    const JsonView source = ConfigurationOf(inspection, templateName);
    const auto rules = source.As<RetaurantConfiguration>();
    const SceneObject& scene = inspection.Build(templateName);

    CheckEconomy(inspection, source, rules);
    // The managers are looked up among the children and read directly, so a restaurant's template
    // must hold a KitchenManager, a SalonManager and a NavigationManager.
    CheckKitchen(inspection, plan, rules, *scene.GetBehaviourInChildren<KitchenManager>(), purchases);
    CheckSalon(inspection, plan, rules, *scene.GetBehaviourInChildren<SalonManager>(), purchases);
    inspection.Expect(AreConnected(scene.GetBehaviourInChildren<NavigationManager>()->WayPoints()), plan,
                      "its way points are not all connected");
    if (rules.HasDecoration()) {
        for (const JsonView& decoration : inspection.Rows("DecorationDataCollection", "_collection")) {
            const std::string name = Text(decoration, "_name");
            inspection.Expect(scene.Find("decorations/" + name), plan, "no place for the decoration " + name);
        }
    }
}

void CheckRestaurants(Inspection& inspection) {
    // Kept across the levels, so that a list used by two restaurants shows up at the second.
    std::set<std::string> upgradeLists;
    const std::vector<JsonView> levels = inspection.Rows(LevelDataCollection::COLLECTION_NAME, "_levelBaseData");
    for (const JsonView& row : levels) {
        inspection.Run([&] {
            const auto level = row.As<LevelBaseData>();
            inspection.Expect(level.LevelMaxOrderNumber() >= 1, row, "_levelMaxOrderNumber must be at least 1");
            inspection.Expect(level.OrderSlotCount() >= 1 && level.OrderSlotCount() <= 3, row,
                              "_orderSlotCount must be 1 to 3");

            const JsonView source = ConfigurationOf(inspection, level.SceneName());
            const auto rules = source.As<RetaurantConfiguration>();
            inspection.Expect(upgradeLists.insert(rules.UpgradeCollectionName()).second, source,
                              "shares its upgrade list, so purchases would carry over");
            CheckRestaurant(inspection, level.SceneName(), CheckUpgrades(inspection, rules));
            // Compares addresses, which works because row refers into levels; a copy would never
            // match.
            if (&row == &levels.front()) {
                CheckFirstRestaurant(inspection, source, rules);
            }
        });
    }
}

} // namespace Pellory
