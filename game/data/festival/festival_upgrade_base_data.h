/*
 * Holds the numbers from which a festival's upgrades can be generated, and transfers them to and
 * from an archive. Nothing is computed here: the code that builds the list has to combine each
 * run's length, first price and factor. The runs for single foods also use arrays that run
 * parallel to `foodTypes`, so adding, removing or moving a food there means doing the same in each
 * of those arrays.
 */
#pragma once

#include <vector>

#include "engine/base/json.h"
#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_food_type.h"

namespace Pellory {

/// The parameters of a festival's upgrade list. Each run has a length, a first price and a factor between prices.
struct FestivalUpgradeBaseData {
    // A length of 0, the default here and in the other runs, stands for a run without items.
    int addCustomerMaxCount = 0;
    // A first price of 100 with a factor of 2 gives 100, 200 and 400 for a run of three.
    float addCustomerPriceMulti = 0;
    CurrencyCarrier addCustomerFirstPrice;

    int addWorkerMaxCount = 0;
    float addWorkerPriceMulti = 0;
    CurrencyCarrier addWorkerFirstPrice;

    int workerSpeedMaxCount = 0;
    float workerSpeedPriceMulti = 0;
    CurrencyCarrier workerSpeedFirstPrice;
    // A single number for the whole run, where the profit run below has a separate value for each
    // item.
    float workerSpeedValue = 0;

    int allProfitMaxCount = 0;
    float allProfitPriceMulti = 0;
    CurrencyCarrier allProfitFirstPrice;
    /// One for each item of the run.
    std::vector<float> allProfitValues;

    /// Every array by food follows this order.
    std::vector<EFoodType> foodTypes;

    // The length and the factor are shared by the foods, and only the first price differs. Three
    // foods with a length of 4 need three first prices but four values.
    int upgradeFoodIncomeMaxCount = 0;
    float upgradeFoodIncomePricesMulti = 0;
    /// By food.
    std::vector<CurrencyCarrier> upgradeFoodIncomeFirstPrices;
    /// One for each item of the run, shared by all foods.
    std::vector<float> upgradeFoodIncomeValue;

    // Laid out like the income run, except that one value serves all its items, so the first
    // prices are its only array to keep in step with `foodTypes`.
    int upgradeFoodSpeedMaxCount = 0;
    float upgradeFoodSpeedPricesMulti = 0;
    /// By food.
    std::vector<CurrencyCarrier> upgradeFoodSpeedFirstPrice;
    float upgradeFoodSpeedValue = 0;

    // The keys carry an underscore that the members lack. A member can be renamed freely, but a
    // changed key no longer matches existing data. Array lengths are not compared here, neither
    // with `foodTypes` nor with the run lengths.
    void Fields(Archive& archive) {
        archive("_addCustomerMaxCount", addCustomerMaxCount);
        archive("_addCustomerPriceMulti", addCustomerPriceMulti);
        archive("_addCustomerFirstPrice", addCustomerFirstPrice);
        archive("_addWorkerMaxCount", addWorkerMaxCount);
        archive("_addWorkerPriceMulti", addWorkerPriceMulti);
        archive("_addWorkerFirstPrice", addWorkerFirstPrice);
        archive("_workerSpeedMaxCount", workerSpeedMaxCount);
        archive("_workerSpeedPriceMulti", workerSpeedPriceMulti);
        archive("_workerSpeedFirstPrice", workerSpeedFirstPrice);
        archive("_workerSpeedValue", workerSpeedValue);
        archive("_allProfitMaxCount", allProfitMaxCount);
        archive("_allProfitPriceMulti", allProfitPriceMulti);
        archive("_allProfitFirstPrice", allProfitFirstPrice);
        archive("_allProfitValues", allProfitValues);
        archive("_foodTypes", foodTypes);
        archive("_upgradeFoodIncomeMaxCount", upgradeFoodIncomeMaxCount);
        archive("_upgradeFoodIncomePricesMulti", upgradeFoodIncomePricesMulti);
        archive("_upgradeFoodIncomeFirstPrices", upgradeFoodIncomeFirstPrices);
        archive("_upgradeFoodIncomeValue", upgradeFoodIncomeValue);
        archive("_upgradeFoodSpeedMaxCount", upgradeFoodSpeedMaxCount);
        archive("_upgradeFoodSpeedPricesMulti", upgradeFoodSpeedPricesMulti);
        archive("_upgradeFoodSpeedFirstPrice", upgradeFoodSpeedFirstPrice);
        archive("_upgradeFoodSpeedValue", upgradeFoodSpeedValue);
    }
};

} // namespace Pellory
