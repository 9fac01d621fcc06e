#pragma once

#include <string_view>

#include "engine/ui/label.h"
#include "game/pellory.h"

namespace Pellory {

class IFestivalService;
class IUserInterfaceService;

/// The header over the rows of one range of ranks below the podium: the range and what each of its players wins.
class LeaderboardRankInfo final : public Behaviour {
public:
    static constexpr std::string_view POOL_NAME = "LeaderboardRankInfo";

    /// An index past the festival's ranges stands for the players who win nothing.
    void SetUI(const IFestivalService& festivalService, const IUserInterfaceService& userInterfaceService,
               int rankIndex, bool holdsPlayer);

private:
    void Configure(const JsonView& settings) override;

    SceneObject* _rankLine = nullptr;
    SceneObject* _rewardLine = nullptr;
    SceneObject* _unranked = nullptr;
    Label* _rankText = nullptr;
    Label* _rewardText = nullptr;
};

} // namespace Pellory
