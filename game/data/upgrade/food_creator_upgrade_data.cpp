#include "game/data/upgrade/food_creator_upgrade_data.h"

#include "game/data/common/saved_number.h"

namespace Pellory {
namespace {

/// A restaurant may have been retuned since it was saved, but not by this much.
constexpr float MAX_RETUNING = 1000.0f;

void KeepNear(CurrencyCarrier& saved, CurrencyCarrier expected) {
    if (saved > expected * MAX_RETUNING || saved * MAX_RETUNING < expected || saved < CurrencyCarrier(1.0, 0)) {
        Log::Warning("A station's saved amount cannot be {}; using {}", saved.ToString(), expected.ToString());
        saved = expected;
    }
}

} // namespace

void FoodCreatorUpgradeData::Fit(const FoodCreatorUpgradeData& fresh, int maxLevel, int maxStars) {
    SavedNumber::KeepWithin("_upgradeLevel", _upgradeLevel, _deviceCount > 0 ? 1 : 0, maxLevel);
    SavedNumber::KeepWithin("_starCount", _starCount, 0, maxStars);
    // Unlocking brings the first station, and a star at most one more.
    SavedNumber::KeepWithin("_deviceCount", _deviceCount, _upgradeLevel > 0 ? 1 : 0, maxStars + 1);
    KeepNear(_lastIncome, fresh._lastIncome);
    KeepNear(_lastUpgradePrice, fresh._lastUpgradePrice);
}

} // namespace Pellory
