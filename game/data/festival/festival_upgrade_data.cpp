/*
 * Expands a festival's parameters into one priced list of upgrades. GenerateUpgradeItems lets JSON
 * replace the parameters, empties the list, then passes Run descriptions to a single RunWriter,
 * which compounds the price within a run and carries the gem exponent from one premium run to the
 * next. SortItems finally mixes the runs together by price. A food's category chooses its title
 * list, and its rank within the category chooses the stretch of that list. Because saves refer to
 * positions, the counts, the run order and the sort all matter to bought items.
 */
#include "game/data/festival/festival_upgrade_data.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/log.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/festival/festival_upgrade_title_data.h"
#include "game/data/keys/localize_key.h"
#include "game/data/keys/variable_key.h"
#include "game/data/upgrade/upgrade_data_items.h"
#include "game/services/abstraction/i_economy_service.h"
#include "game/services/abstraction/i_level_service.h"

namespace Pellory {
namespace {

// The first premium item costs 1 << 2 = 4 gems, the next 8, then 16.
constexpr int FIRST_GEM_EXPONENT = 2;
// 1 << 30 is the largest power of two that a 32-bit int holds. From the 29th premium item on, the
// gem price stays at 1073741824 instead of overflowing.
constexpr int MAX_GEM_EXPONENT = 30;
// Makes the step between food income prices grow as well. With a factor of 2 and a first price of
// 100, the steps are 2.2 and 2.42, so the prices run 100, 220, 532.4.
constexpr float INCOME_PRICE_ACCELERATION = 1.1f;

/// One run of items of a kind, each dearer than the one before.
struct Run {
    int count = 0;
    // Item 0 costs exactly this; the factor and the acceleration apply from item 1 on.
    CurrencyCarrier firstPrice;
    float priceFactor = 1;
    /// Item k's price factor is multiplied by this to the power of k.
    float priceAcceleration = 1;
    /// Repeated when there are fewer than `count`.
    std::vector<float> values;
    std::string sprite;
    std::string titleKey;
    /// In place of the kind's description, which speaks of a kitchen.
    std::string_view descriptionTerm = {};
    /// Where the run's titles start in its list, so that the foods of one category each have titles of their own.
    std::size_t firstTitle = 0;
    /// Sold for an ad or for gems.
    bool isPremium = false;
};

/// Wraps round; a default for an empty list, so that thin content cannot stop a festival from loading.
template <class List>
typename List::value_type Cycle(const List& list, std::size_t index) {
    // Index 4 in a list of three gives entry 1. The result is a copy, since the default made for
    // an empty list has no element to refer to.
    return list.empty() ? typename List::value_type() : list[index % list.size()];
}

/// Appends runs to a list, doubling the gem price from one premium item to the next.
class RunWriter {
public:
    // Keeps references to the list and the database, so both must outlive the writer.
    RunWriter(std::vector<std::unique_ptr<BaseUpgradeDataItem>>& items, IVariableDatabase& variableDatabase,
              bool useGem)
        : _items(items), _variableDatabase(variableDatabase), _useGem(useGem) {}

    template <class Item>
    void Write(const Run& run) {
        Write<Item>(run, [](Item&) {});
    }

    // `finish` sets what only one kind of item has, such as its food. It runs once per item, after
    // the shared data is set and before the item joins the list.
    template <class Item, class Finish>
    void Write(const Run& run, Finish finish) {
        // A negative count cast to std::size_t would become a huge loop bound. Leaving here also
        // uses up no gem price.
        if (run.count < 1) {
            return;
        }
        const auto* found = _variableDatabase.GetDataObject<FestivalUpgradeTitleData>(run.titleKey);
        // A missing title object becomes an empty one, so the items are still made, with empty
        // titles. The spans used below point into this local copy, which lives until the loop
        // ends.
        const FestivalUpgradeTitleData titles = found ? *found : FestivalUpgradeTitleData();
        CurrencyCarrier price = run.firstPrice;
        for (std::size_t k = 0; k < static_cast<std::size_t>(run.count); ++k) {
            if (k > 0) {
                // `price` carries over from the item before, so the factors compound: at a factor
                // of 3 and no acceleration, 10 becomes 30, then 90.
                price = price * (std::pow(run.priceAcceleration, static_cast<float>(k)) * run.priceFactor);
            }
            // The exponent advances only for premium items, as the other branch never evaluates
            // the increment. Ordinary runs between two premium runs leave the doubling
            // undisturbed.
            const int gemPrice = run.isPremium ? 1 << std::min(_gemExponent++, MAX_GEM_EXPONENT) : 0;
            auto item = std::make_unique<Item>();
            // A premium item gets exactly one of the two flags, the ad flag or the gem flag; an
            // ordinary item gets neither. Both title lists use the same index, so entry n of one
            // must belong to entry n of the other.
            item->SetData(price, Cycle(run.values, k), run.isPremium && !_useGem, run.isPremium && _useGem, gemPrice,
                          run.sprite, Cycle(titles.Titles(), run.firstTitle + k),
                          Cycle(titles.LocalizeTitles(), run.firstTitle + k));
            if (!run.descriptionTerm.empty()) {
                item->SetDescriptionTerm(run.descriptionTerm);
            }
            finish(*item);
            _items.push_back(std::move(item));
        }
    }

private:
    std::vector<std::unique_ptr<BaseUpgradeDataItem>>& _items;
    IVariableDatabase& _variableDatabase;
    bool _useGem;
    // Lives as long as the writer, not the run: if worker speed has three items at 4, 8 and 16
    // gems, total income opens at 32.
    int _gemExponent = FIRST_GEM_EXPONENT;
};

} // namespace

void FestivalUpgradeData::GenerateUpgradeItems(IVariableDatabase& variableDatabase, const ILevelService& levelService,
                                               const IEconomyService& economyService, std::string_view jsonData) {
    using namespace VariableKey;
    // Must come before anything reads `data`, since the ranks and the runs are all sized from the
    // parameters.
    OverrideParameters(jsonData);
    const FestivalUpgradeBaseData& data = _festivalUpgradeData;
    const RetaurantConfiguration* level = levelService.CurrentLevelConfigurationData();
    // Without a current level, all foods count as one category, so they rank 0, 1, 2 and so on in
    // a single title list.
    const auto category = [&](std::size_t food) -> std::string_view {
        return level ? level->GetCategory(data.foodTypes[food]) : "";
    };
    // A food's place among the foods of its category, which share a list of titles.
    std::vector<std::size_t> ranks(data.foodTypes.size());
    for (std::size_t food = 0; food < ranks.size(); ++food) {
        for (std::size_t earlier = 0; earlier < food; ++earlier) {
            // Foods of categories A, B, A, A get the ranks 0, 0, 1, 2.
            ranks[food] += category(earlier) == category(food) ? 1 : 0;
        }
    }

    // Destroys the items of the previous generation, so pointers to them must not be kept across a
    // call.
    _baseUpgradeDataItems.clear();
    // One writer serves all the runs so that the gem price keeps doubling. The choice between ads
    // and gems is read once here and holds until the list is generated again.
    RunWriter writer(_baseUpgradeDataItems, variableDatabase, economyService.UseGemInsteadOfAd());
    writer.Write<AddCustomerData>({.count = data.addCustomerMaxCount,
                                   .firstPrice = data.addCustomerFirstPrice,
                                   .priceFactor = data.addCustomerPriceMulti,
                                   .values = {1},
                                   .sprite = _addCustomerSprite,
                                   .titleKey = std::string(FESTIVAL_UPGRADE_TITLES_DATA_ADD_CUSTOMER)});
    writer.Write<AddWaiterData>({.count = data.addWorkerMaxCount,
                                 .firstPrice = data.addWorkerFirstPrice,
                                 .priceFactor = data.addWorkerPriceMulti,
                                 .values = {1},
                                 .sprite = _addWorkerSprite,
                                 .titleKey = std::string(FESTIVAL_UPGRADE_TITLES_DATA_ADD_WORKER),
                                 .descriptionTerm = LocalizeKey::Farm_Upgrade_AddWaiter_Description});
    writer.Write<MultiplyWaiterSpeedData>({.count = data.workerSpeedMaxCount,
                                           .firstPrice = data.workerSpeedFirstPrice,
                                           .priceFactor = data.workerSpeedPriceMulti,
                                           .values = {data.workerSpeedValue},
                                           .sprite = _addWorkerSpeedSprite,
                                           .titleKey = std::string(FESTIVAL_UPGRADE_TITLES_DATA_MORE_SPEED),
                                           .isPremium = true});
    // One run per food. First prices and sprites wrap round: with two first prices, the third food
    // starts at the first price again. At five items per food, the food of rank 2 takes titles 10
    // to 14 of its category's list.
    for (std::size_t food = 0; food < data.foodTypes.size(); ++food) {
        writer.Write<MultiplyFoodIncomeData>(
            {.count = data.upgradeFoodIncomeMaxCount,
             .firstPrice = Cycle(data.upgradeFoodIncomeFirstPrices, food),
             .priceFactor = data.upgradeFoodIncomePricesMulti,
             .priceAcceleration = INCOME_PRICE_ACCELERATION,
             .values = data.upgradeFoodIncomeValue,
             .sprite = Cycle(_foodIncomeSprite, food),
             .titleKey = std::string(FESTIVAL_UPGRADE_TITLES_DATA_MORE_INCOME).append(category(food)),
             .descriptionTerm = LocalizeKey::Farm_Upgrade_MultiplyFoodIncome_Description,
             .firstTitle = ranks[food] * static_cast<std::size_t>(std::max(data.upgradeFoodIncomeMaxCount, 0))},
            [&](MultiplyFoodIncomeData& item) { item.SetFoodType(data.foodTypes[food]); });
    }
    // The second premium run. Moving it ahead of the worker speed run would change the gem prices
    // of both.
    writer.Write<MultiplyAllFoodIncomeData>(
        {.count = data.allProfitMaxCount,
         .firstPrice = data.allProfitFirstPrice,
         .priceFactor = data.allProfitPriceMulti,
         .values = data.allProfitValues,
         .sprite = _allFoodIncomeSprite,
         .titleKey = std::string(FESTIVAL_UPGRADE_TITLES_DATA_TOTAL_INCOME),
         .descriptionTerm = LocalizeKey::Farm_Upgrade_MultiplyAllFoodIncome_Description,
         .isPremium = true});
    for (std::size_t food = 0; food < data.foodTypes.size(); ++food) {
        writer.Write<ReduceCreateFoodTimeData>(
            {.count = data.upgradeFoodSpeedMaxCount,
             .firstPrice = Cycle(data.upgradeFoodSpeedFirstPrice, food),
             .priceFactor = data.upgradeFoodSpeedPricesMulti,
             .values = {data.upgradeFoodSpeedValue},
             .sprite = Cycle(_foodSpeedSprite, food),
             .titleKey = std::string(FESTIVAL_UPGRADE_TITLES_DATA_FASTER).append(category(food)),
             .firstTitle = ranks[food] * static_cast<std::size_t>(std::max(data.upgradeFoodSpeedMaxCount, 0))},
            [&](ReduceCreateFoodTimeData& item) {
                item.SetFoodType(data.foodTypes[food]);
                // The description shows a whole percentage: 0.15 becomes "15". Rounding keeps a
                // float product just below a whole number from losing one.
                item.SetMoreData(std::to_string(std::lround(data.upgradeFoodSpeedValue * 100.0f)));
            });
    }
    SortItems();
}

// Gives ascending prices but does not keep ties in order. With A and B at price 1 and C at 2, the
// list A, B, C comes out as B, A, C, and a second call turns it back to A, B, C. The number of
// calls per generation therefore matters as much as the algorithm.
void FestivalUpgradeData::SortItems() {
    // Saves record bought items by position, so the order that this exchange sort gives to equal prices must stay.
    for (auto& left : _baseUpgradeDataItems) {
        for (auto& right : _baseUpgradeDataItems) {
            // The comparison is strict, so equal prices are never swapped directly; using <= would
            // change the order of ties.
            if (left->Price() < right->Price()) {
                std::swap(left, right);
            }
        }
    }
}

void FestivalUpgradeData::OverrideParameters(std::string_view jsonData) {
    if (jsonData.empty()) {
        return;
    }
    try {
        // Parsing fills a separate object, so a DataError halfway leaves the present parameters
        // whole. Success replaces them all, without merging.
        FestivalUpgradeBaseData parameters;
        FromJson(jsonData, parameters, "Festival upgrade parameters");
        _festivalUpgradeData = std::move(parameters);
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
    }
}

// The generated list is left out, as GenerateUpgradeItems rebuilds it. The quoted keys are the
// names in the stored data, so renaming a member must not change them.
void FestivalUpgradeData::Fields(Archive& archive) {
    archive("_addCustomerSprite", _addCustomerSprite);
    archive("_addWorkerSprite", _addWorkerSprite);
    archive("_addWorkerSpeedSprite", _addWorkerSpeedSprite);
    archive("_foodIncomeSprite", _foodIncomeSprite);
    archive("_allFoodIncomeSprite", _allFoodIncomeSprite);
    archive("_foodSpeedSprite", _foodSpeedSprite);
    archive.Required("_festivalUpgradeData", _festivalUpgradeData);
}

} // namespace Pellory
