#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/geometry.h"
#include "game/data/common/e_food_type.h"
#include "game/data/common/e_gamplay_type.h"

namespace Pellory {

class PlaytestSession;

struct StationState {
    EFoodType food{};
    /// 0 while it is locked.
    int level = 0;
    int stars = 0;
    int devices = 0;

    bool operator==(const StationState&) const = default;
};

/// Where a game stands.
struct GameState {
    static GameState Of(PlaytestSession& session);

    std::int64_t frame = 0;
    DateTime now;
    /// From bottom to top.
    std::vector<std::string> screens;
    EGamplayType mode = EGamplayType::None;
    /// None while no level is loaded.
    std::optional<int> restaurant;
    std::string coins = "0";
    int gems = 0;
    /// Sold in this run.
    int dishes = 0;
    std::vector<StationState> stations;
    /// Where the tutorial's hand points.
    std::optional<Vector2> pointer;
    int errors = 0;
};

} // namespace Pellory
