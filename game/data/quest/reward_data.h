/*
 * Describes a quest's reward as a kind plus values for chests, counts and currency, which start as
 * None or zero until Fields loads them.
 */
#pragma once

#include "engine/base/json.h"
#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_chest_type.h"
#include "game/data/common/e_reward_type.h"

namespace Pellory {

/// What a quest pays.
class RewardData {
public:
    ERewardType RewardType() const { return _rewardType; }
    EChestType ChestType() const { return _chestType; }
    /// Gems or chests.
    int Count() const { return _count; }
    // The return type is qualified because this method has the same name as the type and hides it
    // inside the class.
    Pellory::CurrencyCarrier CurrencyCarrier() const { return _currencyCarrier; }

    void Fields(Archive& archive) {
        archive("_rewardType", _rewardType);
        archive("_chestType", _chestType);
        archive("_count", _count);
        archive("_currencyCarrier", _currencyCarrier);
    }

private:
    ERewardType _rewardType = ERewardType::None;
    EChestType _chestType = EChestType::None;
    int _count = 0;
    Pellory::CurrencyCarrier _currencyCarrier;
};

} // namespace Pellory
