/*
 * Checks the quests for types that cannot work, then the festival schedule, and then each festival
 * it defines. A festival leads on to its hero card and its farm template, whose upgrade lists are
 * compared with the limits they must cover before the shared restaurant check takes over. Data
 * that cannot be read ends the whole subject, so later festivals then go unreported.
 */
#include "game/data/festival/festival_upgrade_data.h"
#include "game/data/keys/variable_key.h"
#include "tools/content_check/inspection.h"

namespace Pellory {
namespace {

/// Their gem price doubles from one to the next, and must fit a whole number.
constexpr int MAX_GEM_PRICED_ITEMS = 29;

void CheckFarm(Inspection& inspection, const std::string& templateName) {
    const JsonView configuration = ConfigurationOf(inspection, templateName);
    const JsonView source = inspection.Document(configuration.Get<std::string>("_upgradeCollectionName"));
    const FestivalUpgradeBaseData upgrades = source.As<FestivalUpgradeData>().Parameters();

    // The shorter price list decides: with 5 and 4 prices for 5 foods, the minimum is 4 and the
    // check fails. Spare prices are allowed.
    inspection.Expect(std::min(upgrades.upgradeFoodIncomeFirstPrices.size(),
                               upgrades.upgradeFoodSpeedFirstPrice.size()) >= upgrades.foodTypes.size(),
                      source, "the prices by food do not cover the foods");
    // The largest count of a run must not exceed its list of values; equal is enough.
    inspection.Expect(std::ssize(upgrades.allProfitValues) >= upgrades.allProfitMaxCount &&
                          std::ssize(upgrades.upgradeFoodIncomeValue) >= upgrades.upgradeFoodIncomeMaxCount,
                      source, "a run has fewer values than items");
    // The two runs are counted together: 15 and 14 items just fit, 15 and 15 do not.
    inspection.Expect(upgrades.workerSpeedMaxCount + upgrades.allProfitMaxCount <= MAX_GEM_PRICED_ITEMS, source,
                      "too many speed and profit items");
    // A food can have upgrades only if the farm's own configuration has a creator for it.
    for (const EFoodType food : upgrades.foodTypes) {
        inspection.Expect(HasRow(configuration["_foodCreatorBaseDatas"].Items(), "_foodType", EnumName(food)), source,
                          fmt::format("{} is not made here", EnumName(food)));
    }
    // Farms sell customers and workers. The third number, for chefs, stays at its default of zero.
    CheckRestaurant(inspection, templateName, {upgrades.addCustomerMaxCount, upgrades.addWorkerMaxCount});
}

void CheckDefinition(Inspection& inspection, const JsonView& festival) {
    std::vector<int> prizes = festival["rewardData"].Get<std::vector<int>>("rankRewards");
    // Cuts a longer list and fills a shorter one with zeros, so only the first three prizes are
    // compared. 1000, 700, 500, 300 passes, while 1000, 700 becomes 1000, 700, 0 and fails.
    prizes.resize(3);
    inspection.Expect(prizes == std::vector{1000, 700, 500}, festival,
                      "the board shows 1000, 700 and 500 for the first three");
    const JsonView hero =
        FindRow(inspection.Rows("CardCollection", "_heroCardData"), "_name", Text(festival, "heroName"));
    // A hero name that matches no card gives an absent row, which has no source to match.
    inspection.Expect(Text(hero, "_chestCardSource") == "Festival", festival, "its prize must be a festival hero");
    // The document is not used, so the call matters only through its failing.
    inspection.Document(Text(festival, "headBundleName"));
    CheckFarm(inspection, Text(festival, "bodyBundleName"));
}

} // namespace

void CheckFestivals(Inspection& inspection) {
    for (const JsonView& quest : inspection.Rows(VariableKey::QUESTS_COLLECTION, "_collection")) {
        inspection.Expect(Text(quest, "type") != "UnlockFestivalChunkQuest", quest, "nothing can complete it");
        inspection.Expect(Text(quest["_reward"], "_rewardType") != "SpecialHero", quest, "SpecialHero pays nothing");
    }
    const JsonView schedule = inspection.Document("LocalBackend")["schedules"].Required("FestivalProd");
    // All three are hours on one scale. An end at 160, results at 164 and a period of 168 pass;
    // results at 170 would fall into the next festival. Equal values are accepted.
    inspection.Expect(schedule.Get<float>("endHour") <= schedule.Get<float>("resultHour") &&
                          schedule.Get<float>("resultHour") <= schedule.Get<float>("periodHours"),
                      schedule, "results must come between a festival's end and the next one's start");
    for (const JsonView& festival : schedule["definitions"].Items()) {
        CheckDefinition(inspection, festival);
    }
}

} // namespace Pellory
