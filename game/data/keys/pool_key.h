#pragma once

#include "game/data/keys/key_table.h"

// clang-format off
#define PELLORY_POOL_KEYS(KEY, KEY_AS) \
    KEY_AS(ChefPoolKey, "Chef") \
    KEY_AS(WorkerPoolKey, "Worker") \
    KEY_AS(WaiterPoolKey, "Waiter") \
    KEY(HeroPackCard) \
    KEY_AS(DefaultFoodKey, "Food") \
    KEY(CoinBoosterLabel)
// clang-format on

/// Names of the pools that code asks for by name.
namespace Pellory::PoolKey {

PELLORY_KEY_TABLE(PELLORY_POOL_KEYS)

} // namespace Pellory::PoolKey
