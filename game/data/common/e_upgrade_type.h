/*
 * Lists what an upgrade can do: add people, multiply income or speeds, shorten times or raise all
 * profit.
 */
#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

ORVANE_ENUM(EUpgradeType, None = 0, AddCustomer, AddWaiter, AddChef, MultiplyFoodIncome, MultiplyAllFoodIncome,
            MultiplyCustomerSpeed, MultiplyWaiterSpeed, MultiplyChefSpeed, ReduceOrderTime, ReduceCreateFoodTime,
            AllProfit);

} // namespace Pellory
