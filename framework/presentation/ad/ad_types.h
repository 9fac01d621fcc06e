/*
 * Enumerates ad outcomes, handler kinds, unit ids and banner positions, with None as zero in all
 * four for "nothing set".
 */
#pragma once

#include "engine/base/enum.h"

namespace Orvane::inline AdDomain {

ORVANE_ENUM(EAdState, None = 0, Success, NoExist, NoInternet, NotLoaded, NotRequest, Failed);
ORVANE_ENUM(EAdHandlerType, None = 0, OtherNetwork, AdNetwork);
ORVANE_ENUM(EUnitAdType, None = 0, AppId, InterstitalId, NativeBannerId, RewardAdId, BannerId);
ORVANE_ENUM(EBannerType, None = 0, Top, Middle, Down);

} // namespace Orvane::inline AdDomain
