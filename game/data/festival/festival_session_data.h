#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "game/data/festival/festival_reward_data.h"

namespace Pellory {

/// A festival's definition, as the backend publishes it.
struct FestivalSessionData {
    /// A definition of the stored festival replaces it only when this is higher.
    float dataVersion = 0;
    std::string minVersion;
    std::string id;
    std::string name;
    DateTime startDate;
    DateTime endDate;
    DateTime resultDate;
    /// Content keys of the festival's pictures and of its restaurant.
    std::string headBundleName;
    std::string bodyBundleName;
    std::string gemPrize;
    std::string leaderboardId;
    std::optional<FestivalRewardData> rewardData;
    std::string heroName;
    std::string heroEffect;

    void Fields(Archive& archive) {
        archive("dataVersion", dataVersion);
        archive("minVersion", minVersion);
        archive("id", id);
        archive("name", name);
        archive("startDate", startDate);
        archive("endDate", endDate);
        archive("resultDate", resultDate);
        archive("headBundleName", headBundleName);
        archive("bodyBundleName", bodyBundleName);
        archive("gemPrize", gemPrize);
        archive("leaderboardId", leaderboardId);
        archive("rewardData", rewardData);
        archive("heroName", heroName);
        archive("heroEffect", heroEffect);
    }
};

} // namespace Pellory
