#pragma once

#include <string_view>

#include "engine/base/delegate.h"
#include "game/pellory.h"

namespace Pellory {

class LevelBaseData;
class RetaurantConfiguration;

/// Knows which restaurant is active and drives its life. Indexes count from 0, level numbers from 1.
class ILevelService {
public:
    virtual ~ILevelService() = default;

    virtual int ActiveLevelIndex() const = 0;
    virtual bool IsRateUsSeen() const = 0;
    virtual void SetIsRateUsSeen(bool isSeen) = 0;
    /// The normal restaurant's entry, also during a festival.
    virtual const LevelBaseData& CurrentLevelBaseData() const = 0;
    /// Null in the last restaurant.
    virtual const LevelBaseData* NextLevelBaseData() const = 0;
    /// Null between levels.
    virtual const RetaurantConfiguration* CurrentLevelConfigurationData() const = 0;
    /// Loads a restaurant that is not in the level list.
    virtual void LoadLevel(std::string_view levelName, bool isShowLoading) = 0;
    virtual void OnLevelClosed() = 0;
    /// `onDone` runs when the level exists, before it is set up.
    virtual void LoadActiveLevel(Action<> onDone = {}) = 0;
    virtual const LevelBaseData& GetLevelBaseData(int restaurantIndex) const = 0;
    virtual int LevelCount() const = 0;
    virtual void UnlockNextLevel() = 0;
    virtual void PlayLevelMusic() = 0;
    virtual bool IsLevelGreaterThanOrEqual(int levelNumber) const = 0;
};

} // namespace Pellory
