#pragma once

#include <string_view>

#include "game/pellory.h"

namespace Pellory {

// The clips of a figure's body, which staff and investor share with the customers.
inline constexpr std::string_view MOVE_ANIMATION = "CustomerMove";
inline constexpr std::string_view STAY_ANIMATION = "CustomerStay";
inline constexpr std::string_view STAY_LAY_DOWN_ANIMATION = "CustomerStayLayDown";

} // namespace Pellory
