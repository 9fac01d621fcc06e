/*
 * Outcomes of setting a profile, with None as the zero value.
 */
#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

ORVANE_ENUM(ESetProfileState, None = 0, Success, Failed, NoInternet);

} // namespace Pellory
