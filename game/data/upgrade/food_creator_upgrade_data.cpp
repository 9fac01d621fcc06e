#include "game/data/upgrade/food_creator_upgrade_data.h"

#include "game/data/common/saved_number.h"

namespace Pellory {
namespace {

/// A restaurant may have been retuned since it was saved, but not by this much.
constexpr float MAX_RETUNING = 1000.0f;
/// Prices are worked out level by level, and offline income asks for them before the record has been fitted.
constexpr int MAX_STEPS = 100'000;

void KeepNear(CurrencyCarrier& saved, CurrencyCarrier expected) {
    if (saved > expected * MAX_RETUNING || saved * MAX_RETUNING < expected || saved < CurrencyCarrier(1.0, 0)) {
        Log::Warning("A station's saved amount cannot be {}; using {}", saved.ToString(), expected.ToString());
        saved = expected;
    }
}

} // namespace

void FoodCreatorUpgradeData::Fit(const FoodCreatorUpgradeData& fresh, int maxLevel, int maxStars) {
    SavedNumber::KeepWithin("_upgradeLevel", _upgradeLevel, _deviceCount > 0 ? 1 : 0, maxLevel);
    // The last star comes with the last level.
    SavedNumber::KeepWithin("_starCount", _starCount, 0, std::max(maxStars - (_upgradeLevel < maxLevel ? 1 : 0), 0));
    // Unlocking brings the first station, and a star at most one more.
    SavedNumber::KeepWithin("_deviceCount", _deviceCount, _upgradeLevel > 0 ? 1 : 0, maxStars + 1);
    KeepNear(_lastIncome, fresh._lastIncome);
    KeepNear(_lastUpgradePrice, fresh._lastUpgradePrice);
}

void FoodCreatorUpgradeData::Fields(Archive& archive) {
    SavedNumber::Count(archive, "_upgradeLevel", _upgradeLevel, MAX_STEPS);
    archive("_lastIncome", _lastIncome);
    archive("_lastUpgradePrice", _lastUpgradePrice);
    archive("_foodType", _foodType);
    SavedNumber::Count(archive, "_starCount", _starCount, MAX_STEPS);
    SavedNumber::Count(archive, "_deviceCount", _deviceCount, MAX_STEPS);
}

} // namespace Pellory
