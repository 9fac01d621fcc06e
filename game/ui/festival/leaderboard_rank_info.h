#pragma once

#include <string_view>

#include "engine/ui/label.h"
#include "game/pellory.h"

namespace Pellory {

class IFestivalService;
class ILeaderboardService;
class IUserInterfaceService;

/// The row below the podium that names the player's range of ranks and its prize.
class LeaderboardRankInfo final : public Behaviour {
public:
    static constexpr std::string_view POOL_NAME = "LeaderboardRankInfo";

    void SetUI(const ILeaderboardService& leaderboardService, const IFestivalService& festivalService,
               const IUserInterfaceService& userInterfaceService);

private:
    void Configure(const JsonView& settings) override;

    SceneObject* _rankLine = nullptr;
    SceneObject* _rewardLine = nullptr;
    SceneObject* _unranked = nullptr;
    Label* _rankText = nullptr;
    Label* _rewardText = nullptr;
};

} // namespace Pellory
