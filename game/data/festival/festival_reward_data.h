/*
 * Pairs ranges of ranks with gem rewards in two parallel lists: the range at an index wins the
 * reward at the same index. The lists are passed in and transferred separately, so whoever fills
 * them has to keep their lengths and order in step.
 */
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

/// Ranks counted from 1, both ends included.
class IRankRange {
public:
    virtual ~IRankRange() = default;

    virtual int Min() const = 0;
    virtual int Max() const = 0;
};

class RankRange final : public IRankRange {
public:
    RankRange() = default;
    // `RankRange(4, 10)` covers seven ranks, and a single rank has equal ends. The default of 0 to
    // 0 covers no real rank, as ranks start at 1.
    RankRange(int min, int max) : _min(min), _max(max) {}

    int Min() const override { return _min; }
    int Max() const override { return _max; }

    void Fields(Archive& archive) {
        archive("min", _min);
        archive("max", _max);
    }

private:
    int _min = 0;
    int _max = 0;
};

/// The gems that each range of ranks wins, best ranks first.
class FestivalRewardData {
public:
    FestivalRewardData() = default;
    FestivalRewardData(std::vector<RankRange> rankRanges, std::vector<int> rankRewards)
        : _rankRanges(std::move(rankRanges)), _rankRewards(std::move(rankRewards)) {}

    // Both spans look into the vectors without copying them, so they become invalid when this
    // object goes away or is read again.
    std::span<const RankRange> RankRanges() const { return _rankRanges; }
    std::span<const int> RankRewards() const { return _rankRewards; }
    // Counts the rewards, not the ranges or the ranks that they cover.
    int RewardCount() const { return static_cast<int>(_rankRewards.size()); }

    void Fields(Archive& archive) {
        archive("rankRanges", _rankRanges);
        archive("rankRewards", _rankRewards);
    }

private:
    std::vector<RankRange> _rankRanges;
    std::vector<int> _rankRewards;
};

} // namespace Pellory
