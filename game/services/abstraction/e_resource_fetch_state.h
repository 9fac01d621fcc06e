/*
 * Outcomes of a fetch; None is zero, and missing internet and bad data are told apart from other
 * failures.
 */
#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

ORVANE_ENUM(EResourceFetchState, None = 0, Success, Failed, NoInternet, DataError);

} // namespace Pellory
