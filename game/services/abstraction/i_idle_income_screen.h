#pragma once

#include <string_view>

#include "engine/base/date_time.h"
#include "game/pellory.h"

namespace Pellory {

/// The popup that offers what the restaurant earned while the player was away.
class IIdleIncomeScreen {
public:
    static constexpr std::string_view SCREEN_NAME = "IdleIncomeScreen";

    virtual ~IIdleIncomeScreen() = default;

    virtual void SetData(TimeSpan deltaTime, TimeSpan maxTime) = 0;
    virtual void AddTime(TimeSpan addTime, TimeSpan maxTime) = 0;
};

} // namespace Pellory
