#pragma once

#include "engine/base/enum.h"

namespace Orvane::inline UIDomain {

ORVANE_ENUM(ECanvasType, MainCanvas = 0, ScreenCanvas = 1);
/// What happens to the top screen when another opens over it.
ORVANE_ENUM(EPreviousScreenAct, None = 0, Close = 1, Queue = 2, ForceClose = 3);
ORVANE_ENUM(EToastPlace, Up = 0, Mid = 1, Down = 2);

} // namespace Orvane::inline UIDomain
