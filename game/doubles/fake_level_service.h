/*
 * Answers from a single level index given at construction and refuses everything else. The refusal
 * is NotImplemented, which throws NotImplementedError, so a caller that strays into an unexpected
 * question stops there instead of going on with an invented value.
 */
#pragma once

#include "game/doubles/not_implemented.h"
#include "game/services/abstraction/i_level_service.h"

namespace Pellory {

/// A player who stays in one restaurant.
class FakeLevelService final : public ILevelService {
public:
    explicit FakeLevelService(int activeLevelIndex) : _activeLevelIndex(activeLevelIndex) {}

    int ActiveLevelIndex() const override { return _activeLevelIndex; }
    // The index counts from zero and level numbers count from one, hence the added one. With index
    // 4, level 5 passes (5 >= 5) and level 6 does not.
    bool IsLevelGreaterThanOrEqual(int levelNumber) const override { return _activeLevelIndex + 1 >= levelNumber; }

    bool IsRateUsSeen() const override { NotImplemented(); }
    void SetIsRateUsSeen(bool) override { NotImplemented(); }
    const LevelBaseData& CurrentLevelBaseData() const override { NotImplemented(); }
    const LevelBaseData* NextLevelBaseData() const override { NotImplemented(); }
    const RetaurantConfiguration* CurrentLevelConfigurationData() const override { NotImplemented(); }
    void LoadLevel(std::string_view, bool) override { NotImplemented(); }
    void OnLevelClosed() override { NotImplemented(); }
    void LoadActiveLevel(Action<>) override { NotImplemented(); }
    const LevelBaseData& GetLevelBaseData(int) const override { NotImplemented(); }
    int LevelCount() const override { NotImplemented(); }
    void UnlockNextLevel() override { NotImplemented(); }
    void PlayLevelMusic() override { NotImplemented(); }

private:
    int _activeLevelIndex;
};

} // namespace Pellory
