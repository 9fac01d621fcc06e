/*
 * Numbers the languages from 0 for Fa to 5 for Ar, with None at -1.
 */
#pragma once

#include "engine/base/enum.h"

namespace Orvane::inline LocalizeDomain {

ORVANE_ENUM(ELanguageType, None = -1, Fa = 0, En, Fr, Ge, Tu, Ar);

} // namespace Orvane::inline LocalizeDomain
